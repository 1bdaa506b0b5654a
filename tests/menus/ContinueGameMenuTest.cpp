#include "menus/ContinueGameMenu.h"

#include <filesystem>

#include "MainMenuFixture.h"
#include "profile/ProfilePaths.h"

namespace {

using ContinueGameMenuTest = MenuTest;

TEST_F(ContinueGameMenuTest, ShowsTheSavedGamesParameters) {
  GameParams& params = TheProfileStore().params;
  params.kind = StudKind;
  params.betType = 1;
  params.playersIndex = 3;
  params.startMoneyIndex = 1;
  params.betSizeIndex = 2;
  ContinueGameMenu panel;
  ButtonPanel& b = panel.Buttons;
  EXPECT_EQ(b.Button("BetType1").caption, TheTextTable().GetText("NewGameOptionsBetTypeNoLimit"));
  EXPECT_EQ(b.Button("GameParam.startmoney1").caption, "   10000   ");
  EXPECT_EQ(b.Button("BetSize2").caption, "  100  ");
  EXPECT_EQ(b.Button("NumPlayers5").caption, " 5 ");
  EXPECT_EQ(b.Button("Rules0").caption, TheTextTable().GetText("NewGameOptionsRulesHouse"));
  EXPECT_EQ(b.buttons.count("BetType0"), 0u);
  EXPECT_EQ(b.buttons.size(), 6u);
}

TEST_F(ContinueGameMenuTest, ShowsACardRoomPotLimitGame) {
  GameParams& params = TheProfileStore().params;
  params.betType = PotLimitBetting;
  params.rules = TableRules::CardRoom;
  ContinueGameMenu panel;
  ButtonPanel& b = panel.Buttons;
  EXPECT_EQ(b.Button("BetType2").caption, TheTextTable().GetText("NewGameOptionsBetTypePotLimit"));
  EXPECT_EQ(b.Button("Rules1").caption, TheTextTable().GetText("NewGameOptionsRulesCardRoom"));
  EXPECT_EQ(b.buttons.count("BetType1") + b.buttons.count("Rules0"), 0u);
}

TEST_F(ContinueGameMenuTest, StartOnlyAsksForTheTable) {
  TheProfileStore().savedGame = true;
  ContinueGameMenu panel;
  std::string file = ProfileFilePath("Alice");
  ASSERT_TRUE(std::filesystem::remove(file));

  panel.Buttons.Press("BetType0");
  panel.Update();
  EXPECT_FALSE(Requests().startTable);
  panel.Buttons.Press("Start");
  panel.Update();
  EXPECT_TRUE(Requests().startTable);
  EXPECT_TRUE(TheProfileStore().savedGame);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
