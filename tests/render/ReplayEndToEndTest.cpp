// The real program from end to end: two games played at the table, a hand each, one won and one
// lost; the statistics panel finds both games, its list of hands both hands; the last hand opens
// on the replay table and the Right arrow steps it through to the showdown, where every seat's
// chips and every card shown are those of the hand history on disk.
#include "ai/PlayerAct.h"
#include "gfx/TextureManager.h"
#include "handhistory/HandHistoryReader.h"
#include "menus/HandListMenu.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "support/GameDriver.h"
#include "support/HistoryFolder.h"
#include "support/TempDir.h"
#include "table/TableActions.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The computer seats call or check whatever they hold, so that the hand is shown down.
int32_t ComputersCall(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                      int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (!isHuman) return PlayerAct(player, highest, stake, 0, true, ActionCall, 0, hurried, table, index, params);
  return PlayerAct(player, highest, stake, potTotal, isHuman, code, activeCount, hurried, table, index, params);
}

bool SameIdentity(const Card& a, const Card& b) { return a.rank == b.rank && a.suit == b.suit; }

TEST(ReplayEndToEndTest, TheLastHandOfTwoGamesReplaysToTheShowdownOfItsHistory) {
  ScopedTableAction calling(ComputersCall);
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  ASSERT_TRUE(WriteTestFile("settings.ini", "speed = fastest\n"));
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto menu = []() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); };
  auto table = []() { return dynamic_cast<TheGame*>(CurrentScreen.get()); };
  auto replayScreen = []() { return dynamic_cast<ReplayScreen*>(CurrentScreen.get()); };
  auto click = [&](Screen& screen, const char* name) {
    const ScreenButton& b = screen.Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(2);
  };
  auto key = [&](SDL_Keycode code) {
    game.PressKey(code);
    game.Frames(2);
  };
  auto shown = [&](const char* name) {
    ScreenButton& b = table()->Buttons.Button(name);
    return b.visible && !b.disabled;
  };
  auto runUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 30000 && table(); ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return false;
  };

  // A hand dealt and called down to its end; then `won` empties every other stack, else the
  // player's own, and the table ends the game.
  auto playAGame = [&](bool won) {
    ASSERT_NE(menu(), nullptr);
    click(*menu()->NewGamePanel(), "Start");
    ASSERT_NE(table(), nullptr) << "the table";
    ASSERT_TRUE(runUntil([&] { return shown("Deal"); }));
    click(*table(), "Deal");
    ASSERT_TRUE(runUntil([&] {
      if (shown("Call")) click(*table(), "Call");
      return table()->table.phase == 0 && shown("Deal");
    }));
    for (Player& seat : table()->table.players)
      if (seat.IsHuman() != won) seat.money = 0;
    ASSERT_TRUE(runUntil([&] { return table()->table.result != GameRunning; }));
    click(*table(), "Menu");
    game.Frames(2);
  };
  playAGame(true);
  playAGame(false);
  ASSERT_NE(menu(), nullptr);

  click(*menu(), "Profile");
  click(*menu()->ProfilePanel(), "Statistics");
  ASSERT_EQ(menu()->StatisticsPanel()->Record().games.size(), 2u) << "both games on the panel";
  key(SDLK_r);
  HandListMenu* list = menu()->HandListPanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(list));
  ASSERT_EQ(list->Hands().size(), 2u) << "a hand of each game";
  EXPECT_NE(list->Hands()[0].hand.tournament, list->Hands()[1].hand.tournament);

  // The history on disk, read on its own: the newest hand is the lost game's.
  const std::vector<ReadHand> written = ReadHistoryFolder(HandHistoryDirectory());
  ASSERT_EQ(written.size(), 2u);
  const ReadHand& last = written.back();
  ASSERT_TRUE(last.problems.empty()) << last.problems.front();
  EXPECT_EQ(list->Hands()[0].hand.number, last.number);

  EXPECT_EQ(list->Selected(), 0);
  key(SDLK_RETURN);
  game.Frames(2);
  ASSERT_NE(replayScreen(), nullptr) << "the replay table";
  HandReplay& replay = *replayScreen()->Replay();
  // Paused at the first step: the steps are the player's own from here.
  EXPECT_FALSE(replayScreen()->Playing());
  EXPECT_EQ(replay.Position(), 0u);
  for (size_t n = 0; n < replay.StepCount() + 5 && !replay.AtEnd(); ++n) key(SDLK_RIGHT);
  ASSERT_TRUE(replay.AtEnd());
  game.Frames(120);

  // The showdown as the history has it: the seats, their chips, the cards shown, the board.
  const TableState& shownTable = replay.table;
  ASSERT_EQ(shownTable.players.size(), last.seats.size());
  EXPECT_EQ(shownTable.players[0].name, "Vera");
  size_t cardsShown = 0;
  for (size_t k = 0; k < last.seats.size(); ++k) {
    const Player& seat = shownTable.players[k];
    EXPECT_EQ(seat.money, last.seats[k].endChips) << last.seats[k].name;
    if (!last.seats[k].shown) continue;
    ++cardsShown;
    EXPECT_TRUE(seat.cardsShown) << last.seats[k].name;
    ASSERT_EQ(seat.cards.size(), last.seats[k].cards.size()) << last.seats[k].name;
    for (size_t c = 0; c < seat.cards.size(); ++c) {
      EXPECT_TRUE(SameIdentity(seat.cards[c], last.seats[k].cards[c])) << last.seats[k].name;
      EXPECT_TRUE(seat.cards[c].faceUp) << last.seats[k].name;
    }
  }
  EXPECT_GE(cardsShown, 2u) << "the hand was shown down";
  ASSERT_EQ(shownTable.board.cards.size(), last.board.size());
  for (size_t c = 0; c < last.board.size(); ++c) EXPECT_TRUE(SameIdentity(shownTable.board.cards[c], last.board[c]));
  if (HasFailure()) game.CaptureFrame().SavePng(::testing::TempDir() + "replay-showdown.png");

  // Escape goes back to the list, at the hand watched.
  key(SDLK_ESCAPE);
  game.Frames(3);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->OpenPanel(), static_cast<Screen*>(menu()->HandListPanel()));
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
