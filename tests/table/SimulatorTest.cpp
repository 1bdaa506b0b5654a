/*
 * Plays whole games through the table simulator and checks the totals it reports. The tests that
 * play games work in a temporary directory, pass on each failure text of the report and compare
 * wins plus losses with the number of games asked for. The simulation setup and the profile store
 * outlive a call, so the tests put them back at their end.
 */
#include <gtest/gtest.h>

#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "table/TableSimulator.h"

namespace {

TEST(SimulatorTest, WholeGamesOfEveryVariantKeepTheTableRules) {
  ScopedTempDir dir(MemoryTempParent());
  const SimulationReport report = SimulateGames(300, 42);
  // ADD_FAILURE does not stop the test, so one run lists all reported failures and still checks
  // the totals.
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.games, 300);
  EXPECT_EQ(report.humanWins + report.humanLosses, 300);
  EXPECT_GT(report.hands, report.games);
  ResetProfileStore();
}

// A short run of the resume mode: every collection continues the game from its stored bytes.
TEST(SimulatorTest, GamesContinuedFromTheirBytesAtEveryCollectionPlayOnUnchanged) {
  ScopedTempDir dir;
  const SimulationReport report = SimulateResumedGames(60, 5);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.humanWins + report.humanLosses, 60);
  // For 60 games this takes at least 61 resumes, so games played straight through cannot pass.
  EXPECT_GT(report.resumes, report.games);
  ResetProfileStore();
}

// Every scripted human against strong and mixed tables: the table's rules hold, and a mixed game
// is played on to one winner among the computer seats or the copying human.
TEST(SimulatorTest, StrongAndMixedTablesKeepTheRules) {
  ScopedTempDir dir(MemoryTempParent());
  struct Case {
    HumanStrategy human;
    OpponentMix opponents;
  };
  for (Case c : {Case{HumanStrategy::AlwaysCall, OpponentMix::Strong}, Case{HumanStrategy::AlwaysRaise, OpponentMix::Strong},
                 Case{HumanStrategy::MinimumRaise, OpponentMix::Strong},
                 Case{HumanStrategy::TightAggressive, OpponentMix::Strong}, Case{HumanStrategy::Copy, OpponentMix::Mixed},
                 Case{HumanStrategy::Random, OpponentMix::Mixed}}) {
    SCOPED_TRACE(HumanStrategyName(c.human));
    SimulationSetup setup;
    setup.human = c.human;
    setup.opponents = c.opponents;
    SetSimulationSetup(setup);
    const SimulationReport report = SimulateGames(18, 9);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.humanWins + report.humanLosses, 18);
    if (c.opponents == OpponentMix::Mixed) {
      EXPECT_GT(report.strongSeats, 0);
      // With Copy each of the 18 games must end as a strong or a classic win; Random is held to
      // wins plus losses alone.
      if (c.human == HumanStrategy::Copy) {
        EXPECT_EQ(report.strongWins + report.classicWins, 18);
      }
    }
  }
  // The loop leaves Random against Mixed in force, which later simulations in the same process
  // would inherit.
  SetSimulationSetup(SimulationSetup{});
  ResetProfileStore();
}

TEST(SimulatorTest, StrategyNamesReadBack) {
  for (HumanStrategy strategy : {HumanStrategy::Random, HumanStrategy::AlwaysCall, HumanStrategy::AlwaysRaise,
                                 HumanStrategy::MinimumRaise, HumanStrategy::TightAggressive, HumanStrategy::Copy})
    EXPECT_EQ(HumanStrategyFromName(HumanStrategyName(strategy)), strategy);
  EXPECT_EQ(HumanStrategyFromName("strong"), std::nullopt);
  // Case counts: the capitalised name is not accepted.
  EXPECT_EQ(HumanStrategyFromName("Random"), std::nullopt);
}

}  // namespace
