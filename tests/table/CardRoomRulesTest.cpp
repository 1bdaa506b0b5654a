// The card-room rules at the table: every seat, the human's included, plays a script of what it
// wants to do, and the table decides what it may: a raise the rules do not offer becomes a call.
#include <algorithm>
#include <deque>

#include "TableFixture.h"
#include "ai/PlayerAct.h"
#include "table/HoldemGame.h"
#include "table/SevenCardStudGame.h"
#include "tablemodel/BettingRules.h"

namespace {

struct Wish {
  int32_t code = ActionCall;
  int32_t total = 0;  // for a bet or raise: the total the seat asks for (the table keeps it legal)
};

struct Turn {
  int32_t seat;
  int32_t index;
  int32_t phase;
  bool capped;   // the table offered no raise
  int32_t result;
  int32_t bet;   // the seat's bet afterwards
};

std::deque<Wish> Script;
Wish DefaultWish;
std::vector<Turn> Turns;

int32_t HighestOf(const TableState& table) {
  int32_t highest = 0;
  for (const Player& seat : table.players) highest = std::max(highest, seat.bet);
  return highest;
}

// The computers' turns come with the cap code when no raise is offered; the human's turn with
// the code of his button, which the table has made a call when no raise is offered.
int32_t ScriptedWish(Player& player, int32_t, int32_t stake, int32_t, bool isHuman, int32_t code, int32_t inHand,
                     bool hurried, TableState& table, int32_t index, const GameParams& params) {
  Wish wish = DefaultWish;
  if (!Script.empty()) {
    wish = Script.front();
    Script.pop_front();
  }
  const bool capped = isHuman ? code != ActionRaise && code != ActionBet : code == RaiseCapCode;
  const bool raising = (wish.code == ActionRaise || wish.code == ActionBet) && !capped;
  const int32_t code2 = raising ? (HighestOf(table) > 0 ? ActionRaise : ActionBet) : wish.code == ActionFold ? ActionFold : ActionCall;
  const int32_t given = raising ? wish.total : HighestOf(table);
  const int32_t phase = table.phase;
  const int32_t result =
      DefaultTableAction()(player, given, stake, 0, true, code2, inHand, hurried, table, index, params);
  Turns.push_back({player.seat, index, phase, capped, result, player.bet});
  return result;
}

class CardRoomTest : public TableTest {
 protected:
  CardRoomTest() : wishes(ScriptedWish) {
    Script.clear();
    DefaultWish = Wish{};
    Turns.clear();
    params.rules = TableRules::CardRoom;
  }
  TheGame& Make(GameKind kind, int players, int32_t betType) { return MakeTable(kind, players, betType); }
  // One frame; the human presses Raise whenever it is offered, so that his script decides.
  void Step() {
    if (game->Buttons.IsEnabled("Call")) game->Buttons.Press(game->Buttons.IsEnabled("Raise") ? "Raise" : "Call");
    clock.Advance(0.3);
    game->Update();
  }
  bool StepUntil(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }
  void Deal() {
    ASSERT_TRUE(StepUntil([&] { return game->Buttons.Button("Deal").visible; }));
    game->Buttons.Press("Deal");
    ASSERT_TRUE(StepUntil([&] { return game->table.bettingOpen; }));
  }
  bool FinishRound() {
    return StepUntil([&] { return !game->table.bettingOpen; });
  }
  std::vector<int32_t> Indices() const {
    std::vector<int32_t> order;
    for (const Turn& turn : Turns) order.push_back(turn.index);
    return order;
  }
  ScopedTableAction wishes;
};

// Limit: a bet or raise is one unit, the stake on the first two rounds and two stakes after, and
// the big blind is the first of the round's four bets.
TEST_F(CardRoomTest, LimitBetsAreOneUnitOfTheRoundAndFourARound) {
  Make(HoldemKind, 4, LimitBetting);
  DefaultWish = {ActionRaise, 1000000};
  Deal();
  const int32_t stake = game->table.stake;
  ASSERT_TRUE(FinishRound());
  std::vector<int32_t> raisedTo;
  for (const Turn& turn : Turns)
    if (turn.result == ActionRaise || turn.result == ActionBet) raisedTo.push_back(turn.bet);
  EXPECT_EQ(raisedTo, (std::vector<int32_t>{2 * stake, 3 * stake, 4 * stake}));
  // The flop still bets the small bet, the turn the big one.
  for (int32_t phase : {HoldemGame::Turn, HoldemGame::River}) {
    ASSERT_TRUE(StepUntil([&] { return game->table.bettingOpen && game->table.phase == phase; }));
    Turns.clear();
    ASSERT_TRUE(FinishRound());
    ASSERT_FALSE(Turns.empty());
    const int32_t unit = phase == HoldemGame::Turn ? stake : 2 * stake;
    raisedTo.clear();
    for (const Turn& turn : Turns)
      if (turn.result == ActionRaise || turn.result == ActionBet) raisedTo.push_back(turn.bet);
    EXPECT_EQ(raisedTo, (std::vector<int32_t>{unit, 2 * unit, 3 * unit, 4 * unit})) << "phase " << phase;
  }
}

// Heads-up the dealer posts the small blind, acts first before the flop and last after it.
TEST_F(CardRoomTest, HeadsUpTheDealerPostsTheSmallBlindAndActsFirst) {
  Make(HoldemKind, 2, NoLimitBetting);
  Deal();
  const TableState& table = game->table;
  const Player& dealer = table.players[1];
  EXPECT_TRUE(dealer.dealer);
  EXPECT_TRUE(dealer.smallBlind);
  EXPECT_EQ(dealer.bet, table.stake / 2);
  EXPECT_EQ(table.players[0].bet, table.stake);
  ASSERT_TRUE(FinishRound());
  EXPECT_EQ(Indices(), (std::vector<int32_t>{1, 0}));
  // A walk: the dealer's small blind is in the pot.
  ASSERT_TRUE(StepUntil([&] { return table.bettingOpen && table.phase == HoldemGame::Turn; }));
  Turns.clear();
  ASSERT_TRUE(FinishRound());
  EXPECT_EQ(Indices(), (std::vector<int32_t>{0, 1}));
}

struct ShortAllInCase {
  const char* name;
  int32_t betType;
};

class ShortAllIn : public CardRoomTest, public ::testing::WithParamInterface<ShortAllInCase> {};

// The dealer raises to two big blinds, the small blind goes all-in for less than a full raise over
// it, the big blind (not yet acted) may still re-raise but calls: the dealer may only call.
TEST_P(ShortAllIn, DoesNotReopenTheBettingToASeatThatActed) {
  Make(HoldemKind, 3, GetParam().betType);
  Deal();
  TableState& table = game->table;
  const int32_t stake = table.stake;
  Player& small = table.players[0];
  small.money = 2 * stake + stake / 2 - small.bet;  // all-in to 2.5 big blinds: 0.5 over the raise
  Script = {{ActionRaise, 2 * stake}, {ActionRaise, 1000000}, {ActionCall, 0}, {ActionRaise, 1000000}};
  ASSERT_TRUE(FinishRound());
  ASSERT_EQ(Turns.size(), 4u);
  EXPECT_EQ(Turns[0].bet, 2 * stake);
  EXPECT_EQ(Turns[1].result, ActionAllIn);
  EXPECT_FALSE(Turns[2].capped) << "the big blind had not acted";
  EXPECT_EQ(Turns[3].index, 2);
  EXPECT_TRUE(Turns[3].capped) << "the dealer faced less than a full raise";
  EXPECT_EQ(Turns[3].bet, small.bet);
}

INSTANTIATE_TEST_SUITE_P(CardRoom, ShortAllIn,
                         ::testing::Values(ShortAllInCase{"NoLimit", NoLimitBetting},
                                           ShortAllInCase{"PotLimit", PotLimitBetting}),
                         [](const auto& info) { return std::string(info.param.name); });

// A seat that bet and was only called, once by a short all-in call, does not act again.
TEST_F(CardRoomTest, ASeatWhoseActionIsClosedNeverActsAgain) {
  Make(HoldemKind, 3, NoLimitBetting);
  Deal();
  TableState& table = game->table;
  const int32_t stake = table.stake;
  table.players[0].money = 3 * stake - table.players[0].bet;  // calls all-in for 3 of the 4 big blinds
  Script = {{ActionRaise, 4 * stake}, {ActionCall, 0}, {ActionCall, 0}, {ActionRaise, 1000000}};
  ASSERT_TRUE(FinishRound());
  EXPECT_EQ(Indices(), (std::vector<int32_t>{2, 0, 1}));
}

// Every opponent left is all-in: the last seat with chips may call or fold, never bet or raise.
TEST_F(CardRoomTest, NoBetOrRaiseWhenEveryOpponentIsAllIn) {
  Make(HoldemKind, 3, NoLimitBetting);
  Deal();
  TableState& table = game->table;
  const int32_t stake = table.stake;
  table.players[2].money = 5 * stake;
  table.players[0].money = 5 * stake - table.players[0].bet;
  table.players[1].money = 50 * stake;
  Script = {{ActionRaise, 1000000}, {ActionCall, 0}, {ActionRaise, 1000000}};
  ASSERT_TRUE(FinishRound());
  ASSERT_EQ(Turns.size(), 3u);
  EXPECT_EQ(Turns[0].result, ActionAllIn);
  EXPECT_EQ(Turns[1].result, ActionAllIn);
  EXPECT_TRUE(Turns[2].capped);
  EXPECT_EQ(Turns[2].bet, 5 * stake);
  EXPECT_FALSE(LegalRaise(table, 1, game->Params()).mayRaise);
}

// Stud: antes of a fifth of the small bet, a bring-in of half of it; a bring-in only called does
// not act again, one that was completed may raise.
TEST_F(CardRoomTest, StudAntesAndABringInThatOnlyCalledDoesNotActAgain) {
  Make(StudKind, 3, LimitBetting);
  ASSERT_TRUE(StepUntil([&] { return game->Buttons.Button("Deal").visible; }));
  game->Buttons.Press("Deal");
  ASSERT_TRUE(StepUntil([&] { return game->table.phase == SevenCardStudGame::BringIn; }));
  const int32_t stake = game->table.stake;
  for (const Player& seat : game->table.players) EXPECT_EQ(seat.bet, std::max(1, stake / 5));
  ASSERT_TRUE(StepUntil([&] { return game->table.bettingOpen; }));
  const Player& bringIn = game->table.players.back();
  const int32_t bringInSeat = bringIn.seat;
  EXPECT_EQ(bringIn.bet, std::max(1, stake / 2));
  EXPECT_EQ(game->table.pot.total, 3 * std::max(1, stake / 5));
  ASSERT_TRUE(FinishRound());
  EXPECT_EQ(Turns.size(), 2u);
  for (const Turn& turn : Turns) EXPECT_NE(turn.seat, bringInSeat);

  // Completed to the small bet: the bring-in acts again and may raise.
  ASSERT_TRUE(StepUntil([&] { return game->Buttons.Button("Deal").visible; }));
  game->Buttons.Press("Deal");
  ASSERT_TRUE(StepUntil([&] { return game->table.bettingOpen && game->table.phase == SevenCardStudGame::FourthStreet; }));
  Turns.clear();
  Script = {{ActionRaise, stake}, {ActionCall, 0}, {ActionRaise, 1000000}};
  const int32_t completedBy = game->table.players[0].seat;
  ASSERT_TRUE(FinishRound());
  ASSERT_GE(Turns.size(), 3u);
  EXPECT_EQ(Turns[0].seat, completedBy);
  EXPECT_EQ(Turns[0].bet, stake);
  EXPECT_FALSE(Turns[2].capped);
  EXPECT_EQ(Turns[2].bet, 2 * stake);
}

}  // namespace
