// A game against strong opponents through the real program under the virtual X server: the player
// picks them on the new game panel, and a hand of each variant is played to its end.
#include "ai/TableOpponents.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/GameDriver.h"
#include "table/TableOpponentsFile.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

void ClickButton(GameDriver& game, Screen& screen, const std::string& name) {
  const ScreenButton& b = screen.Buttons.Button(name);
  game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
  game.Frames(2);
}

MainMenu* Menu() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); }
TheGame* Table() { return dynamic_cast<TheGame*>(CurrentScreen.get()); }

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Variant {
  const char* gameButton;
  const char* betButton;
  GameKind kind;
};

class StrongOpponentsEndToEndTest : public ::testing::TestWithParam<Variant> {};

TEST_P(StrongOpponentsEndToEndTest, AHandAgainstStrongPlayers) {
  const Variant variant = GetParam();
  SetCurrentSettings(PlayerSettings{});
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  ASSERT_TRUE(Menu() && Menu()->NameDialogOpen());
  game.Type("Ann");
  game.Frames(2);
  ClickButton(game, *Menu()->NameDialog(), "YES");
  MakeGameMenu* panel = Menu()->NewGamePanel();
  ASSERT_EQ(Menu()->OpenPanel(), static_cast<Screen*>(panel));
  for (const char* button : {variant.gameButton, variant.betButton, "NumPlayers3", "Opponents1"})
    ClickButton(game, *panel, button);
  EXPECT_EQ(panel->OpponentChoice(), 1);
  ClickButton(game, *panel, "Start");
  game.Frames(2);
  ASSERT_NE(Table(), nullptr);
  TheGame& table = *Table();
  EXPECT_EQ(table.Params().kind, variant.kind);
  EXPECT_EQ(CurrentSettings().opponents, OpponentLevel::Strong);
  EXPECT_NE(FileText("settings.ini").find("opponents = strong"), std::string::npos);
  EXPECT_NE(FileText(OpponentsFilePath("Ann")).find("opponents = strong"), std::string::npos);
  ASSERT_EQ(table.table.players.size(), 5u);
  for (const Player& seat : table.table.players) EXPECT_EQ(TheTableOpponents().IsStrong(seat.seat), !seat.IsHuman());

  int32_t chips = table.table.pot.Unawarded();
  for (const Player& seat : table.table.players) chips += seat.money + seat.bet;
  for (int k = 0; k < 2000 && !(table.Buttons.IsEnabled("Deal") && table.Buttons.Button("Deal").visible); ++k)
    game.Frames(1);
  ClickButton(game, table, "Deal");
  ASSERT_NE(table.table.phase, 0) << "the hand was dealt";
  bool computerActed = false;
  int i = 0;
  for (; i < 20000 && table.table.phase != 0; ++i) {
    if (table.Buttons.IsEnabled("Call") && table.Buttons.Button("Call").visible) ClickButton(game, table, "Call");
    for (const Player& seat : table.table.players)
      computerActed = computerActed || (!seat.IsHuman() && seat.action != ActionNone);
    game.Frames(1);
  }
  ASSERT_EQ(table.table.phase, 0) << "the hand ended";
  EXPECT_TRUE(computerActed);
  int32_t after = table.table.pot.Unawarded();
  for (const Player& seat : table.table.players) after += seat.money + seat.bet;
  EXPECT_EQ(after, chips) << "no chip created or lost";
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  SetCurrentSettings(PlayerSettings{});
}

INSTANTIATE_TEST_SUITE_P(Variants, StrongOpponentsEndToEndTest,
                         ::testing::Values(Variant{"Game1", "BetType1", OmahaKind},
                                           Variant{"Game2", "BetType0", HoldemKind},
                                           Variant{"Game3", "BetType1", StudKind}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.kind == OmahaKind  ? "OmahaNoLimit"
                                              : info.param.kind == HoldemKind ? "HoldemLimit"
                                                                              : "StudNoLimit");
                         });

}  // namespace
