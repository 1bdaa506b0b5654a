#pragma once
// A stopwatch in seconds with a duration, a pause and an expiry test; every animation, delay and
// pacing of the game uses one. Time is read through GameClock(), so tests can drive it by hand.
//
// A constructed timer has start 1.0 on the counter's scale: it reports a huge elapsed time and
// counts as expired until it is started.
class ByteWriter;
class ByteReader;

class Timer {
 public:
  Timer();

  void Start(double duration);     // clears the pause, start = now, duration = argument
  void Restart();                  // clears the pause, start = now, duration kept
  double Elapsed();                // seconds since start, minus time spent paused
  bool Expired();                  // Elapsed() strictly greater than the duration
  void SetPaused(bool pause);      // freezes or resumes; a repeat of the same state does nothing

  double Duration() const { return duration; }
  bool IsPaused() const { return paused; }

  // True when the timer, polled from now on, runs out within `seconds`: every reading is finite,
  // the duration lies in 0 to `seconds` and the time run so far is not negative. A timer read
  // from a damaged file can fail this and then never expire.
  bool EndsWithin(double seconds) const;
  // Runs the timer out at once: not paused, duration 0, started one second ago.
  void Expire();

  // The 40-byte stored form: start, duration, pausedElapsed (doubles), paused (one byte and seven
  // of padding), frequency (double). A start read back that lies in the future of this run's clock
  // is taken as now, so a timer restored from another run can never freeze.
  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);
  static constexpr int StoredSize = 40;

  double start;
  double duration;
  double pausedElapsed;
  bool paused;
  double frequency;

 private:
  double Now() const;
};
