#include "base/ByteStream.h"
#include "base/Clock.h"
#include "base/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class TimerTest : public ::testing::Test {
 protected:
  ManualClock clock;
  ScopedClock scoped{clock};
};

TEST_F(TimerTest, NeverStartedTimerIsExpired) {
  Timer t;
  EXPECT_TRUE(t.Expired());
  EXPECT_GT(t.Elapsed(), 900.0);
}

TEST_F(TimerTest, ExpiresStrictlyAfterItsDuration) {
  Timer t;
  t.Start(0.25);
  EXPECT_FALSE(t.Expired());
  clock.Advance(0.25);
  EXPECT_FALSE(t.Expired()) << "at exactly the duration the timer is still running";
  clock.Advance(0.000001);
  EXPECT_TRUE(t.Expired());
}

TEST_F(TimerTest, RestartKeepsTheDuration) {
  Timer t;
  t.Start(1.0);
  clock.Advance(2.0);
  t.Restart();
  EXPECT_DOUBLE_EQ(t.Duration(), 1.0);
  EXPECT_FALSE(t.Expired());
}

TEST_F(TimerTest, PausedTimeDoesNotCount) {
  Timer t;
  t.Start(10);
  clock.Advance(1.0);
  t.SetPaused(true);
  clock.Advance(2.0);
  EXPECT_NEAR(t.Elapsed(), 1.0, 1e-9) << "a paused timer reports its frozen reading";
  t.SetPaused(false);
  clock.Advance(0.5);
  EXPECT_NEAR(t.Elapsed(), 1.5, 1e-9) << "3.5 s since Start, 2 s of them paused";
}

TEST_F(TimerTest, PausingTwiceKeepsTheFirstReading) {
  Timer t;
  t.Start(10);
  clock.Advance(1.0);
  t.SetPaused(true);
  clock.Advance(1.0);
  t.SetPaused(true);
  EXPECT_NEAR(t.Elapsed(), 1.0, 1e-9);
  t.SetPaused(false);
  EXPECT_NEAR(t.Elapsed(), 1.0, 1e-9);
}

TEST_F(TimerTest, StartClearsThePause) {
  Timer t;
  t.Start(10);
  t.SetPaused(true);
  t.Start(1);
  EXPECT_FALSE(t.IsPaused());
  clock.Advance(1.5);
  EXPECT_TRUE(t.Expired());
}

TEST_F(TimerTest, StoredFormIsFortyBytesAndRoundTrips) {
  Timer t;
  t.Start(0.75);
  clock.Advance(0.25);
  t.SetPaused(true);
  ByteWriter out;
  t.Write(out);
  ASSERT_EQ(out.Size(), size_t(Timer::StoredSize));
  EXPECT_EQ(out.Data()[24], 1) << "paused flag at offset 24";

  ByteReader in(out.Data());
  Timer back;
  back.Read(in);
  EXPECT_FALSE(in.Failed());
  EXPECT_DOUBLE_EQ(back.start, t.start);
  EXPECT_DOUBLE_EQ(back.duration, 0.75);
  EXPECT_TRUE(back.paused);
  EXPECT_NEAR(back.Elapsed(), 0.25, 1e-9);
}

TEST_F(TimerTest, RestoredStartInTheFutureIsTakenAsNow) {
  // A saved game written on a machine whose counter ran ahead (another run, before a reboot).
  Timer t;
  clock.Advance(5000);
  t.Start(1.0);
  ByteWriter out;
  t.Write(out);
  clock.Set(2000);
  ByteReader in(out.Data());
  Timer back;
  back.Read(in);
  EXPECT_NEAR(back.Elapsed(), 0.0, 1e-9);
  clock.Advance(1.5);
  EXPECT_TRUE(back.Expired()) << "the timer must not stay frozen until the old reading is reached";
}

// Timers as a damaged file can leave them: those that could not run out within a minute fail
// the test, and Expire makes any of them expired at once.
TEST_F(TimerTest, OnlyTimersThatRunOutInTimeEndWithin) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double start, duration, pausedElapsed;
    bool paused;
    bool endsWithin;
  } cases[] = {
      {"running, 10 s to go", 995, 15, 0, false, true},
      {"long past", 1, 0, 0, false, true},
      {"paused half way", 990, 0.5, 0.25, true, true},
      {"duration 1e30", 1000, 1e30, 0, false, false},
      {"negative duration", 1000, -1, 0, false, false},
      {"paused at -1e12", 1000, 0, -1e12, true, false},
      {"infinite duration", 1000, inf, 0, false, false},
      {"start at minus infinity", -inf, 0, 0, false, false},
      {"NaN paused time", 1000, 0, std::nan(""), true, false},
  };
  for (const Case& c : cases) {
    Timer t;
    t.start = c.start;
    t.duration = c.duration;
    t.pausedElapsed = c.pausedElapsed;
    t.paused = c.paused;
    EXPECT_EQ(t.EndsWithin(60), c.endsWithin) << c.what;
    t.Expire();
    EXPECT_TRUE(t.Expired()) << c.what;
    EXPECT_TRUE(t.EndsWithin(60)) << c.what;
    t.SetPaused(true);
    t.SetPaused(false);
    EXPECT_GT(t.Elapsed(), 0.5) << c.what << ": a move measured by it ends at once";
  }
}

TEST(SteadyClockTest, ReadingsKeepIncreasingAcrossRuns) {
  // Two clocks made one after the other stand for two runs of the game.
  SteadyClock first;
  int64_t a = first.Counter();
  SteadyClock second;
  // The wall clock may be slewed by a few microseconds between the two anchors.
  EXPECT_GE(second.Counter(), a - 1000);
  EXPECT_GT(a, int64_t(1.5e15)) << "anchored at wall-clock time in microseconds";
}

}  // namespace
