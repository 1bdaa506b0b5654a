/*
 * Checks the random range, both ends included, and the angle and percentage helpers.
 */
#include "gfx/Numeric.h"

#include <gtest/gtest.h>

#include "base/Random.h"

namespace {

TEST(NumericTest, RandomUpToReachesItsMaximum) {
  // Find a seed whose first value is the generator's largest.
  uint32_t seed = 0;
  // Ends only when some seed yields the largest value first.
  for (;; ++seed) {
    SeedRandom(seed);
    if (NextRandom() == RandomMax) break;
  }
  // The search consumed that value, so seed again.
  SeedRandom(seed);
  EXPECT_EQ(RandomUpTo(10), 10.0f);
}

TEST(NumericTest, RandomUpToStaysInRange) {
  SeedRandom(12345);
  for (int i = 0; i < 2000; ++i) {
    float v = RandomUpTo(3.5f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 3.5f);
  }
}

TEST(NumericTest, DegToRadUsesTheGameConstant) {
  EXPECT_FLOAT_EQ(DegToRad(180), 3.14f);
  EXPECT_FLOAT_EQ(PercentOf(250, 40), 100);
}

}  // namespace
