#include <gtest/gtest.h>

#include <vector>

#include "base/Clock.h"
#include "tablemodel/Pot.h"

namespace {

struct Contribution {
  int32_t seat;
  int32_t amount;
};

struct PotCase {
  const char* name;
  std::vector<int32_t> capsFirst;        // side pots opened before the chips come in
  std::vector<Contribution> chips;
  std::vector<SidePot> expected;         // amount, closed, cap, contributors
  // Then, still in the same round: side pots opened by later all-ins, and the round's bets.
  std::vector<int32_t> capsLater = {};
  std::vector<Contribution> chipsLater = {};
};

class PotCases : public ::testing::TestWithParam<PotCase> {
 protected:
  ManualClock clock;
  ScopedClock scope{clock};
};

TEST_P(PotCases, FillsTheSidePotsByCap) {
  const PotCase& c = GetParam();
  Pot pot;
  for (int32_t cap : c.capsFirst) pot.AddSidePot(cap);
  int32_t sum = 0;
  for (const Contribution& chip : c.chips) {
    pot.Add(chip.seat, chip.amount);
    sum += chip.amount;
  }
  for (int32_t cap : c.capsLater) pot.AddSidePot(cap);
  for (const Contribution& chip : c.chipsLater) {
    pot.Add(chip.seat, chip.amount);
    sum += chip.amount;
  }
  EXPECT_EQ(pot.total, sum);
  EXPECT_EQ(pot.Unawarded(), sum);
  EXPECT_EQ(pot.sidePots, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pot, PotCases,
    ::testing::Values(
        PotCase{"OneAllInForLessThanTwoBets", {100}, {{3, 100}, {4, 300}, {5, 300}},
                {{300, false, 100, {3, 4, 5}}, {400, false, 0, {4, 5}}}},
        // Seat 3 all-in for 100, seat 4 for 250, seat 5 bets 400: seat 4 can win 150 from
        // seat 5 beyond the first pot, and seat 5's last 150 are only its own.
        PotCase{"ThreeWayAllInWithTwoCaps", {250, 100}, {{3, 100}, {4, 250}, {5, 400}},
                {{300, false, 100, {3, 4, 5}}, {300, false, 250, {4, 5}}, {150, false, 0, {5}}}},
        PotCase{"FoldedChipsOpenAnUncappedPot", {}, {{6, 50}}, {{50, false, 0, {6}}}},
        PotCase{"EqualCapsKeepTheirOrder", {100, 100}, {{3, 100}, {4, 100}},
                {{200, false, 100, {3, 4}}, {0, false, 100, {}}}},
        PotCase{"NoChipsNoContributor", {}, {{3, 0}}, {}},
        // The small blind folds its 5, the big blind goes all-in for 30, seat 5 bets 40: the
        // folded 5 belong to the pot the big blind can win.
        PotCase{"FoldedChipsBeforeAnAllInAreSlicedByItsCap", {}, {{3, 5}}, {{65, false, 30, {3, 4, 5}}, {10, false, 0, {5}}},
                {30}, {{4, 30}, {5, 40}}},
        PotCase{"TwoFoldsAcrossTheCapOfALaterAllIn", {}, {{3, 5}, {6, 25}},
                {{65, false, 20, {3, 6, 4, 5}}, {25, false, 0, {6, 5}}}, {20}, {{4, 20}, {5, 40}}},
        // Seat 4 all-in for 100 before anyone folds, seat 5 for 50 after seat 3 folded 80.
        PotCase{"AFoldBetweenTwoAllIns", {100}, {{3, 80}},
                {{200, false, 50, {3, 5, 4, 6}}, {130, false, 100, {3, 4, 6}}, {50, false, 0, {6}}}, {50},
                {{5, 50}, {4, 100}, {6, 150}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PotTest, ClosedPotsTakeNoMoreChips) {
  ManualClock clock;
  ScopedClock scope(clock);
  Pot pot;
  pot.Add(3, 40);
  pot.CloseAll();
  pot.Add(4, 60);
  ASSERT_EQ(pot.sidePots.size(), 2u);
  EXPECT_EQ(pot.sidePots[0].amount, 40);
  EXPECT_TRUE(pot.sidePots[0].closed);
  EXPECT_EQ(pot.sidePots[1].amount, 60);
  EXPECT_EQ(pot.total, 100);
}

TEST(PotTest, AnAllInOfALaterRoundLeavesTheEarlierRoundsAlone) {
  ManualClock clock;
  ScopedClock scope(clock);
  Pot pot;
  pot.Add(3, 40);
  pot.CloseAll();
  pot.Add(5, 10);
  pot.AddSidePot(5);
  pot.Add(4, 5);
  EXPECT_EQ(pot.sidePots, (std::vector<SidePot>{{10, false, 5, {5, 4}}, {40, true, 0, {3}}, {5, false, 0, {5}}}));
  EXPECT_EQ(pot.total, 55);
}

TEST(PotTest, TakeLastPaysFromTheLastPotAndKeepsTheTotal) {
  ManualClock clock;
  ScopedClock scope(clock);
  Pot pot;
  pot.AddSidePot(100);
  pot.Add(3, 100);
  pot.Add(4, 300);
  std::vector<int32_t> contributors;
  EXPECT_EQ(pot.TakeLast(contributors), 200);
  EXPECT_EQ(contributors, (std::vector<int32_t>{4}));
  EXPECT_EQ(pot.TakeLast(contributors), 200);
  EXPECT_EQ(contributors, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(pot.TakeLast(contributors), -1);
  EXPECT_TRUE(pot.awarding);
  EXPECT_EQ(pot.total, 400);
  pot.Reset();
  EXPECT_EQ(pot.total, 0);
  EXPECT_FALSE(pot.awarding);
}

}  // namespace
