#include "base/Clock.h"

#include <chrono>

namespace {
Clock* CurrentClock = nullptr;

int64_t MicrosOf(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock()
    : anchorMicros_(std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count()),
      steadyStartMicros_(MicrosOf(std::chrono::steady_clock::now())) {}

int64_t SteadyClock::Counter() {
  return anchorMicros_ + (MicrosOf(std::chrono::steady_clock::now()) - steadyStartMicros_);
}

Clock& GameClock() {
  static SteadyClock steady;
  return CurrentClock ? *CurrentClock : steady;
}

void SetClock(Clock* clock) { CurrentClock = clock; }

ScopedClock::ScopedClock(Clock& clock) : previous_(CurrentClock) { CurrentClock = &clock; }
ScopedClock::~ScopedClock() { CurrentClock = previous_; }
