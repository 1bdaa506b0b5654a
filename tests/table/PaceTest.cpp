// The game speed: every wait of the hand flow and the betting, every card flight and turn and the
// thinking pauses last their normal length times the speed's scale; a click on the bare table
// still ends the waits at once.
#include <cmath>

#include "TableFixture.h"
#include "ai/PlayerAct.h"
#include "cards/CardAnimation.h"
#include "simulation/TableSimulator.h"
#include "support/ScopedSpeed.h"
#include "table/HoldemGame.h"

namespace {

constexpr GameSpeed Speeds[] = {GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest};

using PaceTest = TableTest;

TEST_F(PaceTest, TheFlowsWaitsScaleWithTheSpeed) {
  for (GameSpeed speed : Speeds) {
    ScopedSpeed pace(speed);
    const double scale = TimeScale(speed);
    MakeTable(HoldemKind, 2);
    DealHand();
    EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 2.0 * scale) << GameSpeedName(speed) << ": after the own cards";
    ASSERT_TRUE(RunUntil([&] { return game->table.phase == HoldemGame::Turn && game->table.bettingOpen; }));
    EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 4.0 * scale) << GameSpeedName(speed) << ": after the flop";
    ASSERT_TRUE(RunUntil([&] { return !game->table.bettingOpen; }));
    EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 1.0 * scale) << GameSpeedName(speed) << ": after a round";
  }
}

TEST_F(PaceTest, ThinkingPausesScaleAndAHurryStillEndsThem) {
  for (GameSpeed speed : Speeds) {
    ScopedSpeed pace(speed);
    const double scale = TimeScale(speed);
    for (bool hurried : {false, true}) {
      Player seat;
      TableState table;
      PlayerAct(seat, 0, 10, 0, true, ActionCheck, 0, hurried, table, 0, GameParams{});
      EXPECT_DOUBLE_EQ(seat.thinkTimer.Duration(), (hurried ? 0.2 : 1.0) * scale) << GameSpeedName(speed);
    }
    MakeTable(HoldemKind, 4);
    DealHand();
    // A click on the bare table: the flow's wait and the cards' delays end in this frame.
    ASSERT_GT(game->stepTimer.Duration(), 0);
    game->hurry = true;
    game->SkipAnimations();
    game->Update();
    EXPECT_EQ(game->stepTimer.Duration(), 0) << GameSpeedName(speed) << ": the wait ended without the clock moving";
  }
}

// A card dealt with a delay waits, flies and turns over in the scaled times.
TEST_F(PaceTest, CardFlightsAndTurnsScaleWithTheSpeed) {
  for (GameSpeed speed : Speeds) {
    ScopedSpeed pace(speed);
    const double scale = TimeScale(speed);
    Card card;
    card.rank = 14;
    card.suit = 1;
    StartDeal(card, Float3{100, 0, 0}, Float3{1, 1, 1}, true, 0.3);
    auto at = [&](double seconds) {
      clock.Advance(seconds);
      card.UpdateAnimation();
    };
    at(0.3 * scale - 0.001);
    EXPECT_EQ(card.position.x, 0) << GameSpeedName(speed) << ": still on the pile during its delay";
    at(0.002);  // the delay is over: the flight starts now
    at(0.25 * scale);
    EXPECT_NEAR(card.position.x, 50, 1) << GameSpeedName(speed) << ": half way after a quarter of a normal second";
    at(0.25 * scale + 0.001);
    EXPECT_EQ(card.animState, CardTurning) << GameSpeedName(speed) << ": landed";
    at(0.001);
    at(0.5 * scale + 0.001);
    EXPECT_TRUE(card.faceUp) << GameSpeedName(speed) << ": turned over";
  }
}

// Measured on the game clock with the table's own computers, eight seats, each variant.
TEST(PaceMeasureTest, FastAtMostHalfAndFastestAtMostAQuarterOfNormal) {
  ScopedTempDir dir;
  PaceReport reports[3];
  for (int i = 0; i < 3; ++i) {
    ScopedSpeed pace(Speeds[i]);
    reports[i] = MeasurePace(2, 2026);
    ASSERT_EQ(reports[i].overall.hands, 6) << GameSpeedName(Speeds[i]);
  }
  const PaceFigures& normal = reports[0].overall;
  EXPECT_GT(normal.decisionSeconds, 2.0) << "the deal and the computers before the human take time";
  EXPECT_GT(normal.handSeconds, normal.decisionSeconds);
  const double bounds[3] = {1.0, 0.5, 0.25};
  for (int i = 1; i < 3; ++i) {
    EXPECT_LE(reports[i].overall.handSeconds, bounds[i] * normal.handSeconds) << GameSpeedName(Speeds[i]);
    EXPECT_LE(reports[i].overall.decisionSeconds, bounds[i] * normal.decisionSeconds) << GameSpeedName(Speeds[i]);
  }
}

}  // namespace
