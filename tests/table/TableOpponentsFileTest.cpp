// The computer players of a game in progress, kept in a file beside the profile's saved game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ai/TableNotes.h"
#include "base/Files.h"
#include "base/Random.h"
#include "profile/ProfilePaths.h"
#include "table/TableProfile.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "profile/SampleTable.h"
#include "support/TempDir.h"
#include "table/TableOpponentsFile.h"

namespace {

class TableOpponentsFileTest : public ::testing::Test {
 protected:
  TableOpponentsFileTest() {
    ResetProfileStore();
    CreateProfile("Tester");
    for (int k = 0; k < 6; ++k) {
      Player seat;
      seat.seat = k == 0 ? HumanSeat : k + 4;
      table.players.push_back(seat);
    }
  }
  ~TableOpponentsFileTest() override {
    SetOpponentMixForNewGames(std::nullopt);
    SetCurrentSettings(PlayerSettings{});
    TheTableOpponents().Clear();
    ResetProfileStore();
  }
  std::string FileText() const {
    std::ifstream in(OpponentsFilePath("Tester"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ScopedTempDir dir;
  TableState table;
};

TEST_F(TableOpponentsFileTest, ANewGameKeepsItsPlayersForTheContinuedGame) {
  PlayerSettings settings;
  settings.opponents = OpponentLevel::Strong;
  SetCurrentSettings(settings);
  SeedRandom(3);
  const uint32_t before = RandomState();
  DealOpponentsForNewGame(table);
  EXPECT_EQ(RandomState(), before);
  EXPECT_EQ(OpponentsFilePath("Tester"), "Data/Profiles/Tester.opponents");
  EXPECT_NE(FileText().find("opponents = strong"), std::string::npos) << FileText();
  SeatRecord dealt[MaxSeatNumber + 1];
  for (int32_t seat = 0; seat <= MaxSeatNumber; ++seat) dealt[seat] = TheTableOpponents().Record(seat);

  TheTableOpponents().Clear();
  LoadOpponentsOfSavedGame(table);
  for (const Player& seat : table.players) {
    EXPECT_EQ(TheTableOpponents().IsStrong(seat.seat), !seat.IsHuman()) << seat.seat;
    EXPECT_EQ(TheTableOpponents().Record(seat.seat).style, dealt[seat.seat].style) << seat.seat;
  }
}

TEST_F(TableOpponentsFileTest, WithoutTheFileOrItsLineASeatIsClassic) {
  SetOpponentMixForNewGames(OpponentMix::Strong);
  DealOpponentsForNewGame(table);
  // The file of a game from before the choice existed, and one edited by hand.
  std::remove(OpponentsFilePath("Tester").c_str());
  LoadOpponentsOfSavedGame(table);
  EXPECT_FALSE(TheTableOpponents().AnyStrong());

  ASSERT_TRUE(WriteTestFile(OpponentsFilePath("Tester"),
                            "opponents = strong\nseat5 = strong loose\nseat6 = strong wild\nseat7 = classic\n"
                            "seat8 = 42\nseat9 = strong\n"));
  LoadOpponentsOfSavedGame(table);
  EXPECT_TRUE(TheTableOpponents().IsStrong(5));
  EXPECT_EQ(TheTableOpponents().Record(5).style, StrongStyle::Loose);
  EXPECT_FALSE(TheTableOpponents().IsStrong(6)) << "an unknown style";
  EXPECT_FALSE(TheTableOpponents().IsStrong(7));
  EXPECT_FALSE(TheTableOpponents().IsStrong(8));
  EXPECT_TRUE(TheTableOpponents().IsStrong(9)) << "a strong seat without a style plays the balanced one";
}

TEST_F(TableOpponentsFileTest, AClassicGameSaysSo) {
  SetOpponentMixForNewGames(OpponentMix::Strong);
  DealOpponentsForNewGame(table);
  SetOpponentMixForNewGames(std::nullopt);
  DealOpponentsForNewGame(table);
  EXPECT_NE(FileText().find("opponents = classic"), std::string::npos);
  LoadOpponentsOfSavedGame(table);
  EXPECT_FALSE(TheTableOpponents().AnyStrong()) << "the file of the last game counts";
}

// A few hands' worth of notes: seat 3 raises before the flop and bets the flop, seat 4 calls and
// folds to the bet, and the hand in progress has a raise by seat 4 noted.
void TakeNotes(TableOpponents& opponents) {
  for (int hand = 0; hand < 3; ++hand) {
    opponents.NewHand();
    opponents.Note(3, 0, ActionRaise, 10, true);
    opponents.Note(4, 0, ActionCall, 20, false);
    opponents.Note(3, 1, ActionBet, 0, true);
    opponents.Note(4, 1, ActionFold, 30, false);
  }
  opponents.NewHand();
  opponents.Note(4, 0, ActionRaise, 10, true);
  opponents.NextRandom();
}

std::string Notes() { return TableNotesText(TheTableOpponents()); }

TEST_F(TableOpponentsFileTest, TheNotesAreSavedWithTheTableAndComeBackOnContinue) {
  table = MakeSampleTable();
  SetOpponentMixForNewGames(OpponentMix::Strong);
  DealOpponentsForNewGame(table);
  TakeNotes(TheTableOpponents());
  const std::string taken = Notes();
  ASSERT_NE(taken.find("notes4 = 3:1"), std::string::npos) << taken;
  SaveTableInProgress(table);
  ASSERT_FALSE(LastSaveFailed());
  EXPECT_TRUE(FileExists(GameSideFilePath("Tester", "notes")));

  // The next start of the game: the store and the players read afresh from disk.
  TheTableOpponents().Clear();
  TheTableOpponents().Seed(1);
  LoadProfile();
  ASSERT_TRUE(TheProfileStore().savedGame);
  LoadOpponentsOfSavedGame(table);
  EXPECT_EQ(Notes(), taken);
  EXPECT_TRUE(TheTableOpponents().IsStrong(3)) << "the levels still come from their own file";
  EXPECT_EQ(TheTableOpponents().Record(3).raisedHands, 3);
}

TEST_F(TableOpponentsFileTest, DamagedNotesMeanFreshNotesNeverARefusedGame) {
  table = MakeSampleTable();
  SetOpponentMixForNewGames(OpponentMix::Strong);
  DealOpponentsForNewGame(table);
  TakeNotes(TheTableOpponents());
  SaveTableInProgress(table);
  ASSERT_TRUE(WriteTestFile(GameSideFilePath("Tester", "notes"), "random = 0123456789abcdef\nnotes3 = rubbish\n"));
  LoadProfile();
  ASSERT_TRUE(TheProfileStore().savedGame);
  LoadOpponentsOfSavedGame(table);
  EXPECT_TRUE(TheTableOpponents().IsStrong(3));
  EXPECT_EQ(TheTableOpponents().Record(3).hands, 0);
  EXPECT_EQ(TheTableOpponents().Record(4).hands, 0) << "no seat keeps a part of a damaged file";
  EXPECT_NE(TheTableOpponents().GeneratorState(), 0x0123456789abcdefull);
}

// Lines that must not read, each in an otherwise sound file.
TEST(TableNotesTest, ALineThatDoesNotFitTheNotesRefusesTheWholeFile) {
  const std::string sound = "random = 00000000000000ff\n";
  const std::string good = "0:0 0:0 0:0 0:0 0:0 0 0 0 4 2 1 5 0 4 2 1 1";
  struct Case {
    const char* why;
    std::string text;
  } cases[] = {
      {"no generator", "notes3 = " + good + "\n"},
      {"a short generator", "random = ff\nnotes3 = " + good + "\n"},
      {"a generator with a tail", "random = 00000000000000ffz\n"},
      {"an action past Reraised", sound + "notes3 = 5:0 0:0 0:0 0:0 0:0 0 0 0 4 2 1 5 0 4 2 1 1\n"},
      {"a flag of 2", sound + "notes3 = 0:2 0:0 0:0 0:0 0:0 0 0 0 4 2 1 5 0 4 2 1 1\n"},
      {"played above hands", sound + "notes3 = 0:0 0:0 0:0 0:0 0:0 0 0 0 4 5 1 5 0 4 2 1 1\n"},
      {"folds above the bets faced", sound + "notes3 = 0:0 0:0 0:0 0:0 0:0 0 0 0 4 2 1 5 0 4 5 1 1\n"},
      {"a negative count", sound + "notes3 = 0:0 0:0 0:0 0:0 0:0 0 0 0 -4 2 1 5 0 4 2 1 1\n"},
      {"a count past 10^9", sound + "notes3 = 0:0 0:0 0:0 0:0 0:0 0 0 0 4000000000 2 1 5 0 4 2 1 1\n"},
      {"a missing count", sound + "notes3 = 0:0 0:0 0:0 0:0 0:0 0 0 0 4 2 1 5 0 4 2 1\n"},
      {"a word too many", sound + "notes3 = " + good + " 7\n"},
  };
  for (const Case& c : cases) {
    TableOpponents opponents;
    opponents.Note(4, 0, ActionCall, 10, false);
    const std::string before = TableNotesText(opponents);
    std::string problem;
    EXPECT_FALSE(ReadTableNotes(c.text, opponents, problem)) << c.why;
    EXPECT_FALSE(problem.empty()) << c.why;
    EXPECT_EQ(TableNotesText(opponents), before) << c.why << ": nothing of it is taken";
  }
  TableOpponents opponents;
  std::string problem;
  EXPECT_TRUE(ReadTableNotes(sound + "notes3 = " + good + "\n", opponents, problem)) << problem;
  EXPECT_EQ(opponents.Record(3).facedBets, 4);
  EXPECT_EQ(opponents.GeneratorState(), 0xffu);
}

}  // namespace
