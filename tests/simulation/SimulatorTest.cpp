#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "handhistory/PotsWon.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "simulation/TableSimulator.h"
#include "support/TempDir.h"

namespace {

// The sanitizer build looks for memory faults, which shorter runs find as well (twice round every
// game, betting and table size); the normal build plays the full runs for the rules.
constexpr int64_t Games(int64_t full, int64_t sanitized) { return POKER_TESTS_SANITIZED ? sanitized : full; }

TEST(SimulatorTest, WholeGamesOfEveryVariantKeepTheTableRules) {
  ScopedTempDir dir(MemoryTempParent());
  const int64_t games = Games(300, 84);
  const SimulationReport report = SimulateGames(games, 42);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.games, games);
  EXPECT_EQ(report.humanWins + report.humanLosses, games);
  EXPECT_GT(report.hands, report.games);
  ResetProfileStore();
}

// A short run of the resume mode: every save (each action, deal and collection) continues the
// game from its stored bytes. Folds before an all-in in the same round need the round's folded
// chips from beside the profile file, or a pot is left that nobody in the hand can win.
TEST(SimulatorTest, GamesContinuedFromTheirBytesAtEverySavePlayOnUnchanged) {
  ScopedTempDir dir(MemoryTempParent());
  const int64_t games = Games(60, 42);
  const SimulationReport report = SimulateResumedGames(games, 5);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_EQ(report.humanWins + report.humanLosses, games);
  EXPECT_GT(report.resumesAfterAction, report.games);
  EXPECT_GT(report.resumesAfterDeal, report.games);
  EXPECT_GT(report.resumesAfterCollection, report.games);
  ResetProfileStore();
}

// Continued at every save, strong players go on with the notes they had taken of the others and
// their own generator where it was, so a continued game plays against the read the player left.
TEST(SimulatorTest, ContinuedGamesKeepTheStrongPlayersNotes) {
  ScopedTempDir dir(MemoryTempParent());
  SimulationSetup setup;
  setup.opponents = OpponentMix::Mixed;
  SetSimulationSetup(setup);
  const int64_t games = Games(18, 6);
  const SimulationReport report = SimulateResumedGames(games, 11);
  SetSimulationSetup(SimulationSetup{});
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_GT(report.strongSeats, 0);
  EXPECT_GT(report.resumesAfterAction, report.games);
  ResetProfileStore();
}

// The betting judge watches every action: under the card-room rules no seat acts again once its
// action is closed, no short all-in reopens the betting, nobody bets into opponents who are all
// all-in, bets have their legal sizes; pot-limit never goes above the pot. Each structure the house
// rules have not played above, every kind and table size (42 games go round them), played on and
// continued from the files at every save.
TEST(SimulatorTest, CardRoomAndPotLimitGamesKeepTheirRules) {
  ScopedTempDir dir(MemoryTempParent());
  struct Case {
    TableRules rules;
    int32_t betType;
  };
  for (Case c : {Case{TableRules::House, PotLimitBetting}, Case{TableRules::CardRoom, LimitBetting},
                 Case{TableRules::CardRoom, NoLimitBetting}, Case{TableRules::CardRoom, PotLimitBetting}}) {
    SCOPED_TRACE(std::to_string(int(c.rules)) + " rules, betting " + std::to_string(c.betType));
    SimulationSetup setup;
    setup.rules = c.rules;
    setup.betType = c.betType;
    SetSimulationSetup(setup);
    for (bool resume : {false, true}) {
      const int64_t games = resume ? Games(21, 6) : Games(42, 12);
      const SimulationReport report = resume ? SimulateResumedGames(games, 13) : SimulateGames(games, 13);
      for (const std::string& failure : report.failures) ADD_FAILURE() << (resume ? "resumed: " : "") << failure;
      EXPECT_EQ(report.humanWins + report.humanLosses, games);
    }
  }
  SetSimulationSetup(SimulationSetup{});
  ResetProfileStore();
}

// With a history folder the record of the games goes there beside their hands, one line a game
// with the game's own parameters and outcome; without one no record is written at all.
TEST(SimulatorTest, AHistoryFolderGetsTheRecordOfEveryGame) {
  ScopedTempDir dir(MemoryTempParent());
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  const SimulationReport report = SimulateGames(24, 7);
  SetSimulationHistoryFolder("");
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;

  const GamesRecord record = ReadGamesRecord(folder + "/" + GamesRecordFileName("Hero"));
  EXPECT_EQ(record.skippedLines, 0);
  ASSERT_EQ(int64_t(record.games.size()), report.games);
  int64_t wins = 0, hands = 0;
  for (size_t g = 0; g < record.games.size(); ++g) {
    const GameParams params = SimulatedParams(int64_t(g), 7);
    const FinishedGame& game = record.games[g];
    EXPECT_EQ(game.kind, params.kind) << "game " << g;
    EXPECT_EQ(game.betType, params.betType) << "game " << g;
    EXPECT_EQ(game.seats, PlayerCount(params)) << "game " << g;
    EXPECT_EQ(game.startMoney, StartMoney(params)) << "game " << g;
    wins += game.won;
    hands += game.hands;
  }
  EXPECT_EQ(wins, report.humanWins);
  EXPECT_EQ(hands, report.hands);
  // The statistics read the pots he won from the hands the same run wrote.
  EXPECT_GT(BiggestPotWonInFolder(folder, "Hero"), 0);

  SimulateGames(3, 7);
  EXPECT_EQ(ReadGamesRecord(folder + "/" + GamesRecordFileName("Hero")).games.size(), record.games.size());
  for (const auto& entry : std::filesystem::directory_iterator(ProfileDirectory()))
    EXPECT_NE(entry.path().extension(), ".games") << entry.path() << " without a history folder";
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
    const int64_t games = Games(18, 6);
    const SimulationReport report = SimulateGames(games, 9);
    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.humanWins + report.humanLosses, games);
    if (c.opponents == OpponentMix::Mixed) {
      EXPECT_GT(report.strongSeats, 0);
      if (c.human == HumanStrategy::Copy) {
        EXPECT_EQ(report.strongWins + report.classicWins, games);
      }
    }
  }
  SetSimulationSetup(SimulationSetup{});
  ResetProfileStore();
}

TEST(SimulatorTest, StrategyNamesReadBack) {
  for (HumanStrategy strategy : {HumanStrategy::Random, HumanStrategy::AlwaysCall, HumanStrategy::AlwaysRaise,
                                 HumanStrategy::MinimumRaise, HumanStrategy::TightAggressive, HumanStrategy::Copy})
    EXPECT_EQ(HumanStrategyFromName(HumanStrategyName(strategy)), strategy);
  EXPECT_EQ(HumanStrategyFromName("strong"), std::nullopt);
  EXPECT_EQ(HumanStrategyFromName("Random"), std::nullopt);
}

}  // namespace
