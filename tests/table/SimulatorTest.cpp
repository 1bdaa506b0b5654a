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

// A short run of the resume mode: every collection continues the game from its stored bytes.
TEST(SimulatorTest, GamesContinuedFromTheirBytesAtEveryCollectionPlayOnUnchanged) {
  ScopedTempDir dir;
  const SimulationReport report = SimulateResumedGames(60, 5);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.humanWins + report.humanLosses, 60);
  EXPECT_GT(report.resumes, report.games);
  ResetProfileStore();
}

}  // namespace
