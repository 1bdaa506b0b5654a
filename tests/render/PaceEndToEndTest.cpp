// The real program plays a hand at each game speed read from settings.ini: the player deals and
// calls by clicks, the hand reaches the showdown with no chip lost, and on the game clock the fast
// speed takes at most half the normal time and the fastest at most a quarter, to the player's
// first decision and for the whole hand.
#include "ai/PlayerAct.h"
#include "app/ScreenFactory.h"
#include "base/Random.h"
#include "gfx/TextureManager.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/GameDriver.h"
#include "support/ScopedSpeed.h"
#include "support/TempDir.h"
#include "table/TableActions.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Computer seats that always call or check, with the table's own thinking pause, so that every
// hand runs to the river alike at every speed.
int32_t ComputersCall(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                      int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (!isHuman) return PlayerAct(player, highest, stake, 0, true, ActionCall, 0, hurried, table, index, params);
  return PlayerAct(player, highest, stake, potTotal, isHuman, code, activeCount, hurried, table, index, params);
}

std::unique_ptr<Screen> MakeHoldemTable() {
  if (TheProfileStore().profiles.empty()) CreateProfile("Tester");
  GameParams params;
  params.kind = HoldemKind;
  params.playersIndex = 1;
  TheProfileStore().params = params;
  return MakeTableScreen(HoldemKind);
}

struct HandTimes {
  double toDecision = 0;
  double wholeHand = 0;
};

HandTimes PlayAHandAt(const char* speedName) {
  HandTimes times;
  ScopedTableAction calling(ComputersCall);
  GameDriver game;
  // Pictures registered under an earlier test's context would be bound unfilled in this one.
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  EXPECT_TRUE(WriteTestFile("settings.ini", std::string("speed = ") + speedName + "\n"));
  Screens().mainMenu = MakeHoldemTable;
  EXPECT_EQ(game.Start(), 0);
  SeedRandom(20261221);
  game.Frames(1);
  auto table = []() { return dynamic_cast<TheGame*>(CurrentScreen.get()); };
  auto shown = [&](const char* name) {
    ScreenButton& b = table()->Buttons.Button(name);
    return b.visible && !b.disabled;
  };
  auto click = [&](const char* name) {
    const ScreenButton& b = table()->Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(1);
  };
  auto runUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && table(); ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return false;
  };
  if (!table()) {
    ADD_FAILURE() << "no table";
    return times;
  }
  EXPECT_EQ(GameSpeedName(CurrentSettings().speed), std::string(speedName)) << "read at the start";
  auto chips = [&]() {
    int sum = table()->table.pot.Unawarded();
    for (const Player& seat : table()->table.players) sum += seat.money + seat.bet;
    return sum;
  };
  const int before = chips();
  EXPECT_TRUE(runUntil([&] { return shown("Deal"); }));
  const double dealt = game.clock.Seconds();
  click("Deal");
  bool decided = false;
  EXPECT_TRUE(runUntil([&] {
    if (shown("Call")) {
      if (!decided) times.toDecision = game.clock.Seconds() - dealt;
      decided = true;
      click("Call");
    }
    return table()->table.phase == 0 && shown("Deal");
  }));
  times.wholeHand = game.clock.Seconds() - dealt;
  EXPECT_TRUE(decided);
  EXPECT_EQ(table()->table.board.cards.size(), 5u) << speedName << ": the hand went to the river";
  EXPECT_EQ(chips(), before) << speedName << ": no chip created or lost";
  game.CaptureFrame().SavePng(::testing::TempDir() + "pace-" + speedName + ".png");
  RequestStop(true);
  game.Finish();
  Screens() = DefaultScreenFactory();
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  return times;
}

TEST(PaceEndToEndTest, AHandAtEachSpeed) {
  ScopedSpeed restore(GameSpeed::Normal);
  const HandTimes normal = PlayAHandAt("normal");
  const HandTimes fast = PlayAHandAt("fast");
  const HandTimes fastest = PlayAHandAt("fastest");
  std::printf("to the first decision: %.2f / %.2f / %.2f s; the hand: %.2f / %.2f / %.2f s\n", normal.toDecision,
              fast.toDecision, fastest.toDecision, normal.wholeHand, fast.wholeHand, fastest.wholeHand);
  EXPECT_GT(normal.toDecision, 2.0) << "the normal pace waits as the table's timings say";
  EXPECT_LE(fast.toDecision, 0.5 * normal.toDecision);
  EXPECT_LE(fastest.toDecision, 0.25 * normal.toDecision);
  EXPECT_LE(fast.wholeHand, 0.5 * normal.wholeHand);
  EXPECT_LE(fastest.wholeHand, 0.25 * normal.wholeHand);
}

}  // namespace
