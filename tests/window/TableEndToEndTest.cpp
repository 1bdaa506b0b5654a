// The real program at a real table under the virtual X server: the player deals, calls, raises
// with the raise controls and the keys, by mouse clicks and key presses at logical positions.
#include "app/ScreenFactory.h"
#include "base/Random.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ai/PlayerAct.h"
#include "table/TableActions.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

GameParams TableParams;

// Computer seats that always stay in (call or check), so a hand reliably reaches its last street.
int32_t ComputersStayIn(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                        int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (!isHuman) {
    player.thinking = true;
    player.thinkTimer.Start(hurried ? 0.2 : 1.0);
    return PlayerAct(player, highest, stake, 0, true, ActionCall, 0, false, table, index, params);
  }
  return PlayerAct(player, highest, stake, potTotal, isHuman, code, activeCount, hurried, table, index, params);
}

std::unique_ptr<Screen> MakeChosenTable() {
  if (TheProfileStore().profiles.empty()) CreateProfile("Tester");
  TheProfileStore().params = TableParams;
  return MakeTableScreen(TableParams.kind);
}

class TableEndToEndTest : public ::testing::Test {
 protected:
  void StartTable(GameKind kind, int betType, int playersIndex) {
    TableParams = GameParams{};
    TableParams.kind = kind;
    TableParams.betType = betType;
    TableParams.playersIndex = playersIndex;
    Screens().mainMenu = MakeChosenTable;
    ASSERT_EQ(game.Start(), 0);
    SeedRandom(20261220);
    game.Frames(1);
    ASSERT_NE(Table(), nullptr);
    startTotal = ChipsOnTable();
  }
  void TearDown() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (Table()) game.CaptureFrame().SavePng(::testing::TempDir() + info->name() + ".png");
    RequestStop(true);
    game.Finish();
    Screens() = DefaultScreenFactory();
  }

  TheGame* Table() { return dynamic_cast<TheGame*>(CurrentScreen.get()); }
  Player& Human() {
    for (Player& seat : Table()->table.players)
      if (seat.IsHuman()) return seat;
    return Table()->table.players.front();
  }
  int ChipsOnTable() {
    const TableState& t = Table()->table;
    int sum = t.pot.Unawarded();
    for (const Player& seat : t.players) sum += seat.money + seat.bet;
    return sum;
  }
  bool Shown(const std::string& button) {
    ScreenButton& b = Table()->Buttons.Button(button);
    return b.visible && !b.disabled;
  }
  // Runs frames until the condition holds; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && Table(); ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return Table() && done();
  }
  void ClickButton(const std::string& name) {
    const ScreenButton& b = Table()->Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(1);
  }
  void Deal() {
    ASSERT_TRUE(RunUntil([&] { return Shown("Deal"); }));
    ClickButton("Deal");
    ASSERT_EQ(Table()->table.phase, 1);
  }

  GameDriver game;
  int startTotal = 0;
};

TEST_F(TableEndToEndTest, HoldemHandPlayedToTheShowdownWithCall) {
  StartTable(HoldemKind, 0, 2);
  Deal();
  // The player calls (or checks) whenever it is his turn, until the hand is over.
  bool handOver = RunUntil([&] {
    if (Shown("Call")) ClickButton("Call");
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(ChipsOnTable(), startTotal) << "no chip created or lost";
  for (const Player& seat : Table()->table.players) {
    EXPECT_GE(seat.money, 0);
    EXPECT_EQ(seat.bet, 0);
  }
  bool someWinner = false;
  for (const Player& seat : Table()->table.players) someWinner = someWinner || seat.winner;
  EXPECT_TRUE(someWinner) << "the pot went to a seat";
}

TEST_F(TableEndToEndTest, NoLimitRaiseWithTheRaiseControls) {
  StartTable(HoldemKind, 1, 0);
  Deal();
  ASSERT_TRUE(RunUntil([&] { return Shown("Raise"); }));
  const int stake = Table()->table.stake;
  const int before = Table()->raiseAmount;
  ClickButton("RaisePlus2");
  EXPECT_EQ(Table()->raiseAmount, before * 2) << "x2 doubles the chosen raise";
  ClickButton("RaisePlus");
  EXPECT_EQ(Table()->raiseAmount, before * 2 + stake) << "+ adds one initial stake";
  const int chosen = Table()->raiseAmount;
  const int moneyBefore = Human().money + Human().bet;
  ClickButton("Raise");
  EXPECT_EQ(Human().bet, chosen) << "the raise puts the chosen total in";
  EXPECT_EQ(Human().money, moneyBefore - chosen);
  bool handOver = RunUntil([&] {
    if (Shown("Call")) ClickButton("Call");
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

TEST_F(TableEndToEndTest, StudHandToSeventhStreetWithTheKeyboard) {
  ScopedTableAction staying(ComputersStayIn);
  StartTable(StudKind, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Shown("Deal"); }));
  game.PressKey(SDLK_SPACE);  // Space deals between hands
  game.Frames(1);
  ASSERT_EQ(Table()->table.phase, 1);
  size_t mostCards = 0;
  bool handOver = RunUntil([&] {
    if (Shown("Call")) {
      game.PressKey(SDLK_SPACE);  // and calls during the player's turn
      game.Frames(1);
    }
    mostCards = std::max(mostCards, Human().cards.size());
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(mostCards, 7u) << "the player stayed in to seventh street";
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

}  // namespace
