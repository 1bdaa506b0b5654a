#include <gtest/gtest.h>

#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "table/TableSimulator.h"

namespace {

TEST(SimulatorTest, WholeGamesOfEveryVariantKeepTheTableRules) {
  ScopedTempDir dir(MemoryTempParent());
  const SimulationReport report = SimulateGames(300, 42);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.games, 300);
  EXPECT_EQ(report.humanWins + report.humanLosses, 300);
  EXPECT_GT(report.hands, report.games);
  ResetProfileStore();
}

// A short run of the resume mode: every save (each action, deal and collection) continues the
// game from its stored bytes. Folds before an all-in in the same round need the round's folded
// chips from beside the profile file, or a pot is left that nobody in the hand can win.
TEST(SimulatorTest, GamesContinuedFromTheirBytesAtEverySavePlayOnUnchanged) {
  ScopedTempDir dir(MemoryTempParent());
  const SimulationReport report = SimulateResumedGames(60, 5);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.humanWins + report.humanLosses, 60);
  EXPECT_GT(report.resumesAfterAction, report.games);
  EXPECT_GT(report.resumesAfterDeal, report.games);
  EXPECT_GT(report.resumesAfterCollection, report.games);
  ResetProfileStore();
}

}  // namespace
