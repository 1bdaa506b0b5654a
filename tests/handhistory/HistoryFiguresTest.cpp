// The statistics panel's figures from a profile's hand histories: wins at a showdown and without
// one, the most won and lost in a hand, the biggest pot taken, and each game's hands, the
// player's place and its biggest pot; a hand the reader refuses counts for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "handhistory/HistoryFigures.h"
#include "profile/ProfilePaths.h"
#include "support/HandFixtures.h"
#include "support/TempDir.h"

namespace {

// Heads-up no limit: the player raises and the big blind folds; nothing is shown.
constexpr const char* WonByAFold =
    "PokerStars Hand #1797852207020: Tournament #1797852207009, 1000+0 Hold'em No Limit - Level I (50/100) - "
    "2026/12/21 7:00:00 ET\n"
    "Table '1797852207009 1' 2-max Seat #1 is the button\n"
    "Seat 1: Hero (1000 in chips)\n"
    "Seat 2: Bob (1000 in chips)\n"
    "Hero: posts small blind 50\n"
    "Bob: posts big blind 100\n"
    "*** HOLE CARDS ***\n"
    "Dealt to Hero [Ah Kd]\n"
    "Hero: raises 200 to 300\n"
    "Bob: folds\n"
    "Uncalled bet (200) returned to Hero\n"
    "Hero collected 200 from pot\n"
    "Hero: doesn't show hand\n"
    "*** SUMMARY ***\n"
    "Total pot 200 | Rake 0\n"
    "Seat 1: Hero (button) (small blind) collected (200)\n"
    "Seat 2: Bob (big blind) folded before Flop\n";

std::string Joined(std::initializer_list<const char*> hands) {
  std::string text;
  for (const char* hand : hands) text += std::string(hand) + "\n\n\n";
  return text;
}

TEST(HistoryFiguresTest, WinsLossesAndGamesOfTheHands) {
  // Stud: won 4000 at the showdown from a stack of 2000 (+2000); Hold'em: lost 9000 at the
  // showdown and finished 3rd, in the same tournament; the fold: +100 in a game of its own.
  const std::vector<ReadHand> hands = ReadHandHistory(Joined({StudHand, HoldemHand, WonByAFold}));
  ASSERT_EQ(hands.size(), 3u);
  for (const ReadHand& hand : hands) ASSERT_TRUE(hand.problems.empty()) << hand.number << ": " << hand.problems[0];
  const HistoryFigures figures = HistoryFiguresOf(hands);
  EXPECT_EQ(figures.hands, 3);
  EXPECT_EQ(figures.wonAtShowdown, 1);
  EXPECT_EQ(figures.wonWithoutShowdown, 1);
  EXPECT_EQ(figures.mostWon, 2000);
  EXPECT_EQ(figures.mostLost, 9000);
  EXPECT_EQ(figures.biggestPotWon, 4000);
  ASSERT_EQ(figures.games.size(), 2u);
  EXPECT_EQ(figures.games[0].tournament, 1797852207003);
  EXPECT_EQ(figures.games[0].hands, 2);
  EXPECT_EQ(figures.games[0].place, 3);
  EXPECT_EQ(figures.games[0].biggestPot, 18000);
  EXPECT_EQ(figures.games[1].tournament, 1797852207009);
  EXPECT_EQ(figures.games[1].hands, 1);
  EXPECT_EQ(figures.games[1].place, 0) << "the game goes on";
  EXPECT_EQ(figures.games[1].kind, HoldemKind);
  EXPECT_EQ(figures.games[1].betType, 1);
  EXPECT_EQ(figures.games[1].seats, 2);
}

TEST(HistoryFiguresTest, AHandTheReaderRefusesCountsForNothing) {
  std::string damaged = WonByAFold;
  damaged.replace(damaged.find("collected 200 from"), 18, "collected 900 from");
  const HistoryFigures figures = HistoryFiguresOf(ReadHandHistory(Joined({damaged.c_str(), StudHand})));
  EXPECT_EQ(figures.hands, 1);
  EXPECT_EQ(figures.wonWithoutShowdown, 0);
  EXPECT_EQ(figures.biggestPotWon, 4000);
}

// The day files of the profile in its folder, the oldest day's games first; another profile's
// files are not read.
TEST(HistoryFiguresTest, TheProfilesDayFilesOldestFirst) {
  ScopedTempDir dir;
  const std::string folder = dir.Path() + "/history";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(WriteTestFile(folder + "/" + HandHistoryFileName("Hero", 2026, 12, 22), Joined({WonByAFold})));
  ASSERT_TRUE(WriteTestFile(folder + "/" + HandHistoryFileName("Hero", 2026, 12, 21), Joined({HoldemHand})));
  ASSERT_TRUE(WriteTestFile(folder + "/" + HandHistoryFileName("Anna", 2026, 12, 21), Joined({StudHand})));
  const HistoryFigures figures = HistoryFiguresInFolder(folder, "Hero");
  EXPECT_EQ(figures.hands, 2);
  ASSERT_EQ(figures.games.size(), 2u);
  EXPECT_EQ(figures.games[0].tournament, 1797852207003);
  EXPECT_EQ(figures.games[1].tournament, 1797852207009);
  EXPECT_EQ(HistoryFiguresInFolder(dir.Path() + "/none", "Hero").hands, 0);
}

}  // namespace
