// The computer players of a game in progress, kept in a file beside the profile's saved game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Random.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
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

}  // namespace
