#pragma once
// The one source of game time. Timers read a counter and its frequency through the current
// clock; tests install a ManualClock and move time by hand.
#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  // Counter reading in ticks; never decreases.
  virtual int64_t Counter() = 0;
  // Ticks per second (0 is allowed and treated as 1 by the timers).
  virtual double Frequency() = 0;
  // Milliseconds of the counter, the "tick count" used to seed the random generator.
  uint32_t TickCount() {
    double f = Frequency();
    if (f <= 0) f = 1;
    return uint32_t(uint64_t(double(Counter()) * 1000.0 / f));
  }
};

// The real clock: microseconds, anchored at the wall-clock time of the start of the run and
// advanced by the monotonic clock, so readings keep increasing across runs and reboots (saved
// games carry readings of earlier runs).
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  int64_t Counter() override;
  double Frequency() override { return 1e6; }

 private:
  int64_t anchorMicros_;
  int64_t steadyStartMicros_;
};

// A clock that only moves when told to. Microsecond ticks; starts at 1000 seconds so that a
// timer's constructed start (1.0 s) lies far in the past, as on a real machine.
class ManualClock final : public Clock {
 public:
  int64_t Counter() override { return micros_; }
  double Frequency() override { return 1e6; }
  void Advance(double seconds) { micros_ += int64_t(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5)); }
  void Set(double seconds) { micros_ = int64_t(seconds * 1e6); }
  double Seconds() const { return double(micros_) / 1e6; }

 private:
  int64_t micros_ = 1000 * 1000000LL;
};

// The process-wide clock; a SteadyClock unless replaced. The caller of SetClock keeps ownership
// and must restore the previous clock (or pass nullptr for the steady one) before destroying it.
Clock& GameClock();
void SetClock(Clock* clock);

// Installs a clock for the lifetime of the object and restores the previous one afterwards.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};
