#include "ai/Decision.h"

#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
  float q;
  float m;
  int32_t action;
};

TEST(DecisionTest, ThresholdTable) {
  // The price with nothing to match is 0.5, so these are the band edges exactly as a turn
  // computes them.
  const float lowEdge = 0.4f / PotOddsRatio(0, 0, 0);
  const float topEdge = 0.65f / PotOddsRatio(0, 0, 0);
  const ChoiceCase cases[] = {
      {0.79f, 94.9f, ActionFold},   {0.79f, 95.0f, ActionRaise},  {-1.0f, 0.0f, ActionFold},
      {lowEdge, 79.9f, ActionFold}, {lowEdge, 80.0f, ActionCall}, {lowEdge, 84.9f, ActionCall},
      {lowEdge, 85.0f, ActionRaise}, {0.99f, 84.9f, ActionCall},  {0.99f, 79.9f, ActionFold},
      {1.0f, 59.9f, ActionCall},    {1.0f, 60.0f, ActionRaise},   {1.29f, 59.9f, ActionCall},
      {topEdge, 29.9f, ActionCall}, {topEdge, 30.0f, ActionRaise}, {9.0f, 100.0f, ActionRaise},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(ChooseAction(c.q, c.m), c.action) << "q " << c.q << " m " << c.m;
}

TEST(DecisionTest, PotOddsRatio) {
  EXPECT_EQ(PotOddsRatio(0, 500, 0), 0.5f);       // nothing to match
  EXPECT_EQ(PotOddsRatio(50, 0, 50), 0.5f);       // the price sums to 0
  EXPECT_EQ(PotOddsRatio(50, 100, 0), 50.0f / 150.0f);
  EXPECT_EQ(PotOddsRatio(100, 300, 20), 100.0f / 380.0f);
}

}  // namespace
