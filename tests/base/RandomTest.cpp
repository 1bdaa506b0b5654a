#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

// The local generators give NextRandom's numbers from any state, and hand back a state from which
// NextRandom goes on with the same sequence: seeds at both ends of the range and in between.
TEST(RandomTest, LocalGeneratorsDrawAsNextRandom) {
  for (uint32_t seed : {0u, 1u, 2026u, 0x80000000u, 0xFFFFFFFFu}) {
    SeedRandom(seed);
    int expected[40];
    for (int& value : expected) value = NextRandom();
    const int expectedNext = NextRandom();

    RandomSequence sequence(seed);
    RandomLookahead lookahead(seed);
    for (int k = 0; k < 40; ++k) {
      EXPECT_EQ(sequence.Next(), expected[k]) << "seed " << seed << ", number " << k;
      EXPECT_EQ(lookahead.Next(), expected[k]) << "seed " << seed << ", number " << k;
    }
    EXPECT_EQ(lookahead.State(), sequence.State()) << seed;
    SetRandomState(lookahead.State());
    EXPECT_EQ(NextRandom(), expectedNext) << seed;
    EXPECT_EQ(RandomLookahead(seed).State(), seed);
  }
}

// A jump of n steps lands where n single steps do, for runs of every length that matters: none,
// one, the powers of two and their neighbours that the squaring passes through, and long ones.
TEST(RandomTest, JumpOfStepsMatchesSingleSteps) {
  for (uint32_t seed : {0u, 2026u, 0xFFFFFFFFu}) {
    uint32_t state = seed;
    for (uint64_t steps = 0; steps <= 5000; ++steps) {
      if (steps < 40 || steps % 997 == 0 || steps == 4096) {
        EXPECT_EQ(RandomSequence::JumpOf(steps).From(seed), state) << "seed " << seed << ", steps " << steps;
      }
      state = RandomSequence::Step(state);
    }
  }
}

}  // namespace
