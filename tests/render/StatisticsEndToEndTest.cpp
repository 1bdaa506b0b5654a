// The real program: two games started from the new game panel and ended at the table, one won
// and one lost (the stacks emptied, so that the table's own end of game pays and records them),
// then the profile panel's "Statistics" opens the panel with both games on its chart.
#include "gfx/TextureManager.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsEndToEndTest, TwoGamesPlayedAreOnTheStatisticsPanelsChart) {
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto click = [&](Screen& screen, const char* name) {
    const ScreenButton& b = screen.Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(2);
  };
  auto menu = []() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); };
  auto table = []() { return dynamic_cast<TheGame*>(CurrentScreen.get()); };

  // One game from the new game panel to the menu again; `won` empties every other stack, else
  // the player's own.
  auto playAGame = [&](bool won) {
    ASSERT_NE(menu(), nullptr);
    click(*menu()->NewGamePanel(), "Start");
    ASSERT_NE(table(), nullptr) << "the table";
    for (Player& seat : table()->table.players)
      if (seat.IsHuman() != won) seat.money = 0;
    for (int i = 0; i < 600 && table()->table.result == GameRunning; ++i) game.Frames(1);
    ASSERT_EQ(table()->table.result, won ? GameWon : GameLost);
    click(*table(), "Menu");
    game.Frames(2);
  };
  playAGame(true);
  playAGame(false);
  ASSERT_NE(menu(), nullptr);

  click(*menu(), "Profile");
  click(*menu()->ProfilePanel(), "Statistics");
  StatisticsMenu* panel = menu()->StatisticsPanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(panel));
  // Both games, as the table ended them: 8 players at $1000, won ($5000 - 1000 + 8 x 1000), lost.
  ASSERT_EQ(panel->Record().games.size(), 2u);
  EXPECT_TRUE(panel->Record().games[0].won);
  EXPECT_FALSE(panel->Record().games[1].won);
  EXPECT_EQ(panel->Record().games[0].moneyAfter, 12000);
  EXPECT_EQ(panel->Record().games[1].moneyAfter, 11000);
  EXPECT_EQ(panel->Figures().overall.wins, 1);
  EXPECT_EQ(ReadGamesRecord(GamesRecordPathOf("Vera")).games, panel->Record().games) << "read from the disk";

  // The chart: the won game's green mark on the left, the lost one's red mark on the right, the
  // line between them.
  FrameImage frame = game.CaptureFrame();
  auto count = [&](float x, float y, bool (*is)(uint32_t)) {
    int n = 0;
    for (int py = int(y) - 2; py <= int(y) + 2; ++py)
      for (int px = int(x) - 2; px <= int(x) + 2; ++px) n += is(frame.At(px, py));
    return n;
  };
  auto green = [](uint32_t c) { return ((c >> 8) & 255) > 180 && (c & 255) < 170; };
  auto red = [](uint32_t c) { return (c & 255) > 200 && ((c >> 8) & 255) < 130; };
  auto gold = [](uint32_t c) { return (c & 255) > 200 && ((c >> 8) & 255) > 150 && ((c >> 16) & 255) < 110; };
  EXPECT_EQ(panel->MarkX(0), StatisticsMenu::PlotLeft);
  EXPECT_EQ(panel->MarkY(0), StatisticsMenu::PlotTop) << "the most money at the top";
  EXPECT_EQ(panel->MarkX(1), StatisticsMenu::PlotRight);
  EXPECT_GT(count(panel->MarkX(0), panel->MarkY(0), green), 6);
  EXPECT_GT(count(panel->MarkX(1), panel->MarkY(1), red), 6);
  EXPECT_GT(count((panel->MarkX(0) + panel->MarkX(1)) / 2, (panel->MarkY(0) + panel->MarkY(1)) / 2, gold), 2);
  if (HasFailure()) frame.SavePng(::testing::TempDir() + "statistics-panel.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
