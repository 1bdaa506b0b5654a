// The real program: a profile with the money for one more game loses it and is bankrupt; the
// profile panel says so and offers a fresh start, which pays $5000 and counts as a restart in the
// games record; the next games are a run of their own on the statistics panel's chart.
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

TEST(BankruptcyEndToEndTest, ABankruptProfileStartsAgainAndTheChartShowsBothRuns) {
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
    Profile vera = store.currentProfile;
    vera.money = 1000;  // one game's start money left
    StoreCurrentProfile(vera, store);
    SaveProfile(store);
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
  // One game from the new game panel back to the menu; `won` empties every other stack, else the
  // player's own.
  auto playAGame = [&](bool won) {
    ASSERT_NE(menu(), nullptr);
    ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(menu()->NewGamePanel()));
    click(*menu()->NewGamePanel(), "Start");
    ASSERT_NE(table(), nullptr) << "the table";
    for (Player& seat : table()->table.players)
      if (seat.IsHuman() != won) seat.money = 0;
    for (int i = 0; i < 600 && table()->table.result == GameRunning; ++i) game.Frames(1);
    ASSERT_EQ(table()->table.result, won ? GameWon : GameLost);
    click(*table(), "Menu");
    game.Frames(2);
  };

  playAGame(false);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(TheProfileStore().currentProfile.money, 0);
  // Bankrupt: the profile panel is open, New Game refused, and the fresh start on offer.
  ProfileMenu* profiles = menu()->ProfilePanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(profiles));
  EXPECT_FALSE(menu()->Buttons.IsEnabled("NewGame"));
  ASSERT_TRUE(profiles->Buttons.Button("StartAgain").visible);
  click(*profiles, "StartAgain");

  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(TheProfileStore().currentProfile.money, 5000);
  EXPECT_EQ(TheProfileStore().profiles[0].money, 5000) << "the list's entry too";
  EXPECT_EQ(TheProfileStore().currentProfile.gamesPlayed, 1) << "the statistics stay";
  EXPECT_EQ(menu()->OpenPanel(), static_cast<Screen*>(menu()->NewGamePanel())) << "a new game can start";
  EXPECT_FALSE(menu()->ProfilePanel()->Buttons.Button("StartAgain").visible) << "not bankrupt any more";
  playAGame(true);   // $5000 - 1000 + 8 x 1000
  playAGame(false);  // $12000 - 1000

  // The record: the lost game, the restart, the two games of the new run.
  const GamesRecord onDisk = ReadGamesRecord(GamesRecordPathOf("Vera"));
  ASSERT_EQ(onDisk.games.size(), 3u);
  EXPECT_EQ(onDisk.games[0].moneyAfter, 0);
  EXPECT_EQ(onDisk.games[1].moneyAfter, 12000);
  EXPECT_EQ(onDisk.games[2].moneyAfter, 11000);
  ASSERT_EQ(onDisk.restarts.size(), 1u);
  EXPECT_EQ(onDisk.restarts[0].afterGames, 1);
  EXPECT_EQ(onDisk.restarts[0].money, 5000);
  EXPECT_EQ(onDisk.skippedLines, 0);

  click(*menu(), "Profile");
  click(*menu()->ProfilePanel(), "Statistics");
  StatisticsMenu* panel = menu()->StatisticsPanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(panel));
  ASSERT_EQ(panel->Record().restarts, onDisk.restarts);

  // The chart: no line from the bankrupt game to the new run's first game, a dashed line down
  // between them, and the new run's line from the starting money to its first game.
  FrameImage frame = game.CaptureFrame();
  auto count = [&](float x, float y, int half, bool (*is)(uint32_t)) {
    int n = 0;
    for (int py = int(y) - half; py <= int(y) + half; ++py)
      for (int px = int(x) - half; px <= int(x) + half; ++px) n += is(frame.At(px, py));
    return n;
  };
  auto red = [](uint32_t c) { return (c & 255) > 200 && ((c >> 8) & 255) < 130; };
  auto green = [](uint32_t c) { return ((c >> 8) & 255) > 180 && (c & 255) < 170; };
  auto gold = [](uint32_t c) { return (c & 255) > 200 && ((c >> 8) & 255) > 150 && ((c >> 16) & 255) < 110; };
  auto runLine = [](uint32_t c) { return (c & 255) > 120 && ((c >> 8) & 255) > 120 && ((c >> 16) & 255) > 120; };
  const float x0 = panel->MarkX(0), y0 = panel->MarkY(0), x1 = panel->MarkX(1), y1 = panel->MarkY(1);
  EXPECT_EQ(y0, StatisticsMenu::PlotBottom) << "the bankrupt game at $0";
  EXPECT_GT(count(x0, y0, 2, red), 6);
  EXPECT_GT(count(x1, y1, 2, green), 6);
  EXPECT_GT(count(panel->MarkX(2), panel->MarkY(2), 2, red), 6);
  // A quarter of the way from the bankrupt game up to the next: a line joining the runs would pass
  // there, and nothing does.
  EXPECT_EQ(count(x0 + (x1 - x0) * 0.25f, y0 + (y1 - y0) * 0.25f, 2, gold), 0) << "no line across the runs";
  int dashes = 0;
  for (float y = StatisticsMenu::PlotTop + 20; y < StatisticsMenu::PlotBottom - 20; y += 1)
    dashes += runLine(frame.At(int((x0 + x1) / 2), int(y)));
  EXPECT_GT(dashes, 20) << "the fresh start's line down";
  // The new run's line: from the starting money on the line down to the run's first game.
  const ChartAxis axis = RoundAxis(0, 12000, 5);
  const float startY = StatisticsMenu::PlotBottom -
                       (StatisticsMenu::PlotBottom - StatisticsMenu::PlotTop) * 5000.0f / float(axis.high - axis.low);
  const float fromX = (x0 + x1) / 2;
  EXPECT_GT(count(fromX + (x1 - fromX) / 2, startY + (y1 - startY) / 2, 2, gold), 2) << "the new run from $5000";
  if (HasFailure()) frame.SavePng(::testing::TempDir() + "bankruptcy-chart.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
