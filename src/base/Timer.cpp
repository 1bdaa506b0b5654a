#include "base/Timer.h"

#include <cmath>

#include "base/ByteStream.h"
#include "base/Clock.h"

Timer::Timer() : start(1.0), duration(0.0), pausedElapsed(0.0), paused(false) {
  frequency = GameClock().Frequency();
  if (frequency == 0) frequency = 1.0;
}

double Timer::Now() const { return double(GameClock().Counter()) / frequency; }

void Timer::Start(double newDuration) {
  paused = false;
  start = Now();
  duration = newDuration;
}

void Timer::Restart() {
  paused = false;
  start = Now();
}

double Timer::Elapsed() {
  double now = Now();
  if (paused) start = now - pausedElapsed;
  return now - start;
}

bool Timer::Expired() { return Elapsed() > duration; }

void Timer::SetPaused(bool pause) {
  if (pause == paused) return;
  paused = pause;
  if (pause)
    pausedElapsed = Now() - start;
  else
    start = Now() - pausedElapsed;
}

bool Timer::EndsWithin(double seconds) const {
  if (!std::isfinite(start) || !std::isfinite(duration) || !std::isfinite(pausedElapsed)) return false;
  const double run = paused ? pausedElapsed : Now() - start;
  return std::isfinite(run) && run >= 0 && duration >= 0 && duration <= seconds;
}

void Timer::Expire() {
  paused = false;
  pausedElapsed = 0;
  duration = 0;
  start = Now() - 1.0;
}

void Timer::Write(ByteWriter& out) const {
  out.F64(start);
  out.F64(duration);
  out.F64(pausedElapsed);
  out.Bool(paused);
  out.Zeros(7);
  out.F64(frequency);
}

void Timer::Read(ByteReader& in) {
  start = in.F64();
  duration = in.F64();
  pausedElapsed = in.F64();
  paused = in.Bool();
  in.Skip(7);
  double storedFrequency = in.F64();
  // The counter of this run decides what "now" is; a reading stored with another frequency is
  // converted to seconds already, so only the frequency of this clock matters from here on.
  (void)storedFrequency;
  frequency = GameClock().Frequency();
  if (frequency == 0) frequency = 1.0;
  double now = Now();
  if (!(start <= now)) start = now;  // also catches NaN from a damaged file
  if (!(pausedElapsed == pausedElapsed)) pausedElapsed = 0;
  if (!(duration == duration)) duration = 0;
}
