// The chips on the felt as the table moves them: bets into the pot at the collection, the pot out
// to the winners at the award, at every pace of the game.
#include <cmath>

#include "TableFixture.h"
#include "settings/PlayerSettings.h"
#include "tableview/ChipStacks.h"

namespace {

struct ChipsCase {
  const char* name;
  int32_t amount;
  std::vector<ChipStack> stacks;  // value index and count, largest value first
};

class ChipBreaking : public ::testing::TestWithParam<ChipsCase> {};

TEST_P(ChipBreaking, AmountsBreakIntoTheFewestChipsOfTheLargestValues) {
  const ChipsCase& c = GetParam();
  std::vector<ChipStack> stacks = BreakIntoChips(c.amount);
  ASSERT_EQ(stacks.size(), c.stacks.size());
  for (size_t i = 0; i < stacks.size(); ++i) {
    EXPECT_EQ(ChipValues[stacks[i].value], ChipValues[c.stacks[i].value]) << "stack " << i;
    EXPECT_EQ(stacks[i].count, c.stacks[i].count) << "stack " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chips, ChipBreaking,
    ::testing::Values(ChipsCase{"Nothing", 0, {}}, ChipsCase{"ANegativeAmountShowsNothing", -40, {}},
                      ChipsCase{"OneChip", 5, {{1, 1}}},
                      ChipsCase{"APot", 4850, {{5, 4}, {4, 1}, {3, 3}, {2, 2}}},
                      // Only the five largest values are drawn; the change stays in the printed figure.
                      ChipsCase{"SmallChangeIsLeftToTheFigure", 131631, {{8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}}},
                      ChipsCase{"AHighStackIsCut", 1200000, {{8, MaxStackHeight}}}),
    [](const auto& info) { return std::string(info.param.name); });

float Distance(const ChipPile& a, const ChipPile& b) { return std::hypot(a.x - b.x, a.y - b.y); }

const ChipPile* PileOf(const std::vector<ChipPile>& piles, int32_t seat) {
  for (const ChipPile& pile : piles)
    if (pile.seat == seat) return &pile;
  return nullptr;
}

int32_t PotAtRest(const ChipView& view) {
  const ChipPile* pot = PileOf(view.resting, 0);
  return pot ? pot->amount : 0;
}

class ChipMotionTest : public TableTest {
 protected:
  ~ChipMotionTest() override { SetCurrentSettings(PlayerSettings{}); }
  void UseSpeed(GameSpeed speed) {
    PlayerSettings settings;
    settings.speed = speed;
    SetCurrentSettings(settings);
  }
};

class ChipSlides : public ChipMotionTest, public ::testing::WithParamInterface<GameSpeed> {};

TEST_P(ChipSlides, BetsSlideIntoThePotInTheTimeOfThePace) {
  UseSpeed(GetParam());
  const double slide = ChipSlideSeconds * TimeScale(GetParam());
  MakeTable(HoldemKind, 4);
  TableState& table = game->table;
  table.pot.Add(table.players[3].seat, 100);
  table.pot.CloseAll();
  const int32_t bets[] = {40, 80, 0, 80};
  std::vector<ChipPile> places;
  for (size_t i = 0; i < 4; ++i) {
    table.players[i].bet = bets[i];
    places.push_back(BetPile(table.players[i], bets[i]));
  }
  ChipView view = game->chips.Layout(table);
  EXPECT_EQ(view.resting.size(), 4u) << "three bets and the pot at rest";
  EXPECT_TRUE(view.moving.empty());

  game->CollectBets();
  view = game->chips.Layout(table);
  ASSERT_EQ(view.moving.size(), 3u) << "a seat without a bet sends nothing";
  EXPECT_EQ(PotAtRest(view), 100) << "the bets are not in the pot before they arrive";
  for (size_t i : {0u, 1u, 3u}) {
    const ChipPile* pile = PileOf(view.moving, table.players[i].seat);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->amount, bets[i]);
    EXPECT_LT(Distance(*pile, places[i]), 1) << "it leaves from the bet's place";
  }

  const ChipPile pot = PotPile(0);
  float before = Distance(view.moving[0], pot);
  clock.Advance(slide * 0.5);
  view = game->chips.Layout(table);
  ASSERT_EQ(view.moving.size(), 3u);
  EXPECT_LT(Distance(view.moving[0], pot), before * 0.7f);
  EXPECT_GT(Distance(view.moving[0], pot), 1);
  clock.Advance(slide * 0.4);
  EXPECT_EQ(game->chips.Layout(table).moving.size(), 3u) << "still on the way just before the pace's time";
  clock.Advance(slide * 0.2);
  view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty());
  EXPECT_EQ(PotAtRest(view), 300);
  EXPECT_EQ(view.resting.size(), 1u) << "only the pot is left";
}

INSTANTIATE_TEST_SUITE_P(Paces, ChipSlides, ::testing::Values(GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest),
                         [](const auto& info) { return std::string(GameSpeedName(info.param)); });

// Two tied seats split the pot: the shares leave for their winners once the whole showdown is
// revealed and the last bets have arrived in the pot, so while one winner is still turning his
// cards both shares wait.
TEST_F(ChipMotionTest, ASplitPotSlidesToEachWinnerOnceHisWinIsShown) {
  MakeTable(HoldemKind, 3);
  TableState& table = game->table;
  Player& first = table.players[0];
  Player& second = table.players[1];
  Player& folded = table.players[2];
  folded.folded = true;
  for (Player* seat : {&first, &second, &folded}) table.pot.Add(seat->seat, 100);
  table.pot.CloseAll();
  first.bet = second.bet = 50;  // the last round's bets, collected at the showdown
  game->CollectBets();
  game->AwardPots();
  ASSERT_TRUE(first.winner && second.winner);
  Card hidden;
  hidden.rank = 9;
  hidden.suit = 2;
  hidden.animState = CardTurning;
  second.cardsShown = true;
  second.cards.push_back(hidden);
  for (Player* seat : {&first, &second}) seat->showdownTimer.Start(1.0);

  ChipView view = game->chips.Layout(table);
  EXPECT_EQ(view.moving.size(), 2u) << "only the collected bets move";
  EXPECT_EQ(PotAtRest(view), 300);
  clock.Advance(1.1);
  view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty()) << "both shares wait for the second winner's card";
  EXPECT_EQ(PotAtRest(view), 400);

  second.cards[0].faceUp = true;
  second.cards[0].animState = CardIdle;
  clock.Advance(0.1);
  view = game->chips.Layout(table);
  ASSERT_EQ(view.moving.size(), 2u);
  EXPECT_EQ(PotAtRest(view), 0);
  const ChipPile* toFirst = PileOf(view.moving, first.seat);
  const ChipPile* toSecond = PileOf(view.moving, second.seat);
  ASSERT_NE(toFirst, nullptr);
  ASSERT_NE(toSecond, nullptr);
  EXPECT_EQ(toFirst->amount, 200);
  EXPECT_EQ(toSecond->amount, 200);
  EXPECT_LT(Distance(*toFirst, PotPile(0)), 1) << "leaving from the pot";

  clock.Advance(ChipSlideSeconds + 0.01);
  view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty()) << "both arrived";
}

// Chips put in slide from the seat's window to the bet's place; a table continued from a saved
// game shows the bets it holds at rest.
TEST_F(ChipMotionTest, ABetSlidesFromTheSeatToItsPlace) {
  MakeTable(HoldemKind, 3);
  TableState& table = game->table;
  Player& seat = table.players[1];
  seat.bet = 20;
  ChipView view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty()) << "what the table holds when first drawn lies at rest";
  ASSERT_NE(PileOf(view.resting, seat.seat), nullptr);

  seat.bet = 60;  // a raise of 40 more
  view = game->chips.Layout(table);
  ASSERT_EQ(view.moving.size(), 1u);
  EXPECT_EQ(view.moving[0].amount, 40);
  EXPECT_LT(Distance(view.moving[0], WinnerPile(seat, 40)), 1) << "from the seat's window";
  const ChipPile* resting = PileOf(view.resting, seat.seat);
  ASSERT_NE(resting, nullptr);
  EXPECT_EQ(resting->amount, 20) << "the chips on their way are not at the bet's place yet";

  clock.Advance(ChipBetSeconds * 1.1);
  view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty());
  resting = PileOf(view.resting, seat.seat);
  ASSERT_NE(resting, nullptr);
  EXPECT_EQ(resting->amount, 60);

  seat.bet = 100;
  game->chips.Layout(table);
  game->CollectBets();  // before the raise has arrived: all of the bet goes to the pot at once
  view = game->chips.Layout(table);
  ASSERT_EQ(view.moving.size(), 1u);
  EXPECT_EQ(view.moving[0].amount, 100);
  EXPECT_EQ(PileOf(view.resting, seat.seat), nullptr);
}

TEST_F(ChipMotionTest, AHurryLandsEveryChipAndANewHandForgetsSharesNotPaidOut) {
  MakeTable(HoldemKind, 2);
  TableState& table = game->table;
  table.players[0].bet = 60;
  table.players[1].bet = 60;
  game->CollectBets();
  ASSERT_FALSE(game->chips.Layout(table).moving.empty());
  game->SkipAnimations();
  ChipView view = game->chips.Layout(table);
  EXPECT_TRUE(view.moving.empty());
  EXPECT_EQ(PotAtRest(view), 120);

  table.players[1].folded = true;
  game->AwardPots();
  table.players[0].showdownTimer.Start(5);
  EXPECT_EQ(PotAtRest(game->chips.Layout(table)), 120) << "the share waits in the pot";
  table.pot.Reset();
  view = game->chips.Layout(table);
  EXPECT_EQ(PotAtRest(view), 0);
  table.players[0].showdownTimer.Expire();
  EXPECT_TRUE(game->chips.Layout(table).moving.empty()) << "no share of the last hand leaves later";
}

}  // namespace
