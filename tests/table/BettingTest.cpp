#include <algorithm>

#include "TableFixture.h"
#include "table/HoldemGame.h"

namespace {

std::vector<int32_t> ActingIndices() {
  std::vector<int32_t> order;
  for (const ActRecord& act : TableTest::acts) order.push_back(act.index);
  return order;
}

struct OrderCase {
  int players;
  std::vector<int32_t> firstRound;  // indices in turn order when everybody calls
};

class FirstRoundOrder : public TableTest, public ::testing::WithParamInterface<OrderCase> {};

// Heads-up the dealer acts first and the big blind last; with more seats the big blind still
// gets his option after everyone has called.
TEST_P(FirstRoundOrder, EverybodyCallsAndTheBigBlindChecksLast) {
  MakeTable(HoldemKind, GetParam().players);
  DealHand();
  const TableState& table = game->table;
  const bool headsUp = GetParam().players == 2;
  const Player& bigBlind = table.players[headsUp ? 0 : 1];
  EXPECT_TRUE(bigBlind.bigBlind);
  EXPECT_EQ(bigBlind.bet, table.stake);
  EXPECT_EQ(table.players[headsUp ? 1 : 0].bet, headsUp ? 0 : table.stake / 2);
  EXPECT_TRUE(table.players.back().dealer);
  ASSERT_TRUE(RunUntil([&] { return !table.bettingOpen; }));
  EXPECT_EQ(ActingIndices(), GetParam().firstRound);
  EXPECT_EQ(acts.back().result, ActionCheck);
  for (const Player& seat : table.players) EXPECT_EQ(seat.bet, table.stake);
}

INSTANTIATE_TEST_SUITE_P(Holdem, FirstRoundOrder,
                         ::testing::Values(OrderCase{2, {1, 0}}, OrderCase{3, {2, 0, 1}},
                                           OrderCase{4, {2, 3, 0, 1}}));

using BettingTest = TableTest;

TEST_F(BettingTest, AFoldAfterBettingPutsTheChipsIntoThePot) {
  MakeTable(HoldemKind, 3);
  TableState& table = game->table;
  int computer = HumanSeat == table.players[0].seat ? 1 : 0;
  table.players[size_t(computer)].bet = 50;
  table.current = computer;
  computerCodes = {ActionFold};
  game->ComputerTurn(100);
  const Player& folded = table.players[size_t(computer)];
  EXPECT_TRUE(folded.folded);
  EXPECT_EQ(folded.bet, 0);
  EXPECT_EQ(table.pot.total, 50);
  ASSERT_FALSE(table.pot.sidePots.empty());
  EXPECT_EQ(table.pot.sidePots.back().contributors, (std::vector<int32_t>{folded.seat}));
  EXPECT_EQ(table.current, computer + 1);
}

TEST_F(BettingTest, TheRoundEndsAtOnceWhenAllButOneAreAllIn) {
  MakeTable(HoldemKind, 3);
  DealHand();
  TableState& table = game->table;
  for (size_t i = 0; i < 2; ++i) {
    table.players[i].money += table.players[i].bet;
    table.players[i].bet = 0;
    table.players[i].PostTo(table.players[i].money);
    table.pot.AddSidePot(table.players[i].bet);
  }
  table.players[2].PostTo(table.players[2].money);
  table.players[2].action = ActionCall;
  ASSERT_TRUE(game->NoMoreBetting());
  ASSERT_TRUE(RunUntil([&] { return table.phase == HoldemGame::BetweenHands; }));
  EXPECT_TRUE(acts.empty());
  EXPECT_EQ(table.board.cards.size(), 5u);
}

TEST_F(BettingTest, LimitRaisesStopAtFourForComputerAndHuman) {
  MakeTable(HoldemKind, 4, 0, 11);
  computerDefault = ActionRaise;
  humanButton = "Raise";
  DealHand();
  bool humanSawDisabledRaise = false;
  ASSERT_TRUE(RunUntil([&] {
    const TableState& table = game->table;
    if (game->Buttons.IsEnabled("Call") && table.raises >= 4) humanSawDisabledRaise = !game->Buttons.IsEnabled("Raise");
    if (humanSawDisabledRaise) humanButton = "Call";
    return !table.bettingOpen;
  }));
  int raisesSeen = 0;
  for (const ActRecord& act : acts) {
    if (!act.isHuman) {
      EXPECT_EQ(act.code, act.raises >= 4 ? 4 : 0);
    }
    if (act.result == ActionRaise || act.result == ActionBet) ++raisesSeen;
  }
  // In Hold'em the blinds are not counted: four raises follow them.
  EXPECT_EQ(raisesSeen, 4);
  EXPECT_TRUE(humanSawDisabledRaise);
}

struct StakeCase {
  int32_t maxRaises;
  int32_t betSizeIndex;
  std::vector<int32_t> stakes;  // of hands 1, 2, 3, ...
};

class StakeGrowth : public TableTest, public ::testing::WithParamInterface<StakeCase> {};

TEST_P(StakeGrowth, DoublesAfterMaxRaisesHands) {
  params.maxRaises = GetParam().maxRaises;
  params.betSizeIndex = GetParam().betSizeIndex;
  MakeTable(HoldemKind, 2);
  std::vector<int32_t> stakes;
  for (size_t hand = 0; hand < GetParam().stakes.size(); ++hand) {
    game->GrowStake();
    stakes.push_back(game->table.stake);
  }
  EXPECT_EQ(stakes, GetParam().stakes);
}

INSTANTIATE_TEST_SUITE_P(Table, StakeGrowth,
                         ::testing::Values(StakeCase{5, 0, {10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 40}},
                                           StakeCase{8, 1, {50, 50, 50, 50, 50, 50, 50, 50, 100}}));

TEST_F(BettingTest, ClampKeepsTheRaiseBetweenTwiceTheBetAndTheStack) {
  MakeTable(HoldemKind, 2, 1);
  TableState& table = game->table;
  table.current = IndexOfSeat(HumanSeat);
  Player& human = Human();
  human.money = 300;
  human.bet = 20;
  table.players[size_t(1 - table.current)].bet = 60;
  game->raiseAmount = 1000;
  game->ClampRaiseAmount();
  EXPECT_EQ(game->raiseAmount, 320);
  human.money = 50;
  game->ClampRaiseAmount();
  EXPECT_EQ(game->raiseAmount, 70) << "a stack short of the smallest raise can still go all-in";
}

// The human's raise controls, pressed one after the other on his turn, then "Raise".
struct HumanBetCase {
  const char* name;
  int32_t money;                      // the human's stack, nothing bet yet
  int32_t highest;                    // the bet of the seat after him; 0 opens the round
  std::vector<const char*> commands;  // raise controls before "Raise"
  int32_t bet;                        // the human's bet afterwards
  int32_t action;
  std::vector<std::string> played;    // the sounds of the action
  int32_t betType = 1;                // no limit unless told
};

class HumanBets : public TableTest, public ::testing::WithParamInterface<HumanBetCase> {
 protected:
  // The amount on the Raise button's caption.
  int32_t RaiseCaptionAmount() {
    const std::string& caption = game->Buttons.Button("Raise").caption;
    const size_t dollar = caption.rfind('$');
    return dollar == std::string::npos ? -1 : std::stoi(caption.substr(dollar + 1));
  }
};

// What goes in is what the caption shows, and a bet that opens the round is a bet, not a raise.
TEST_P(HumanBets, TheRaiseControlsKeepTheBetWithinItsBounds) {
  const HumanBetCase& c = GetParam();
  MakeTable(HoldemKind, 3, c.betType);
  TableState& table = game->table;
  table.stake = 10;
  table.current = IndexOfSeat(HumanSeat);
  Player& human = Human();
  human.money = c.money;
  Player& next = table.players[size_t((table.current + 1) % int(table.players.size()))];
  next.bet = c.highest;
  for (const char* command : c.commands) {
    game->lastCommand = command;
    ASSERT_TRUE(game->HumanTurn(c.highest));
  }
  // A frame without a command shows the amount the last control made.
  game->lastCommand.clear();
  ASSERT_TRUE(game->HumanTurn(c.highest));
  const int32_t shown = RaiseCaptionAmount();
  sounds.Clear();
  game->lastCommand = "Raise";
  ASSERT_TRUE(game->HumanTurn(c.highest));
  EXPECT_EQ(human.bet, c.bet);
  EXPECT_EQ(shown, c.bet) << "the caption promised other chips";
  EXPECT_EQ(human.money, c.money - c.bet);
  EXPECT_EQ(human.action, c.action);
  EXPECT_EQ(sounds.Played(), c.played);
  if (c.action == ActionAllIn) {
    ASSERT_FALSE(table.pot.sidePots.empty());
    EXPECT_EQ(table.pot.sidePots.front().cap, c.money);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Betting, HumanBets,
    ::testing::Values(
        // An odd stack (the small blind is 5) goes in whole.
        HumanBetCase{"AllInWithAnOddStack", 995, 10, {"Allin"}, 995, ActionAllIn, {"raise.wav", "allin.wav"}},
        HumanBetCase{"AllInAfterDoublingPastTheStack", 995, 10, {"RaisePlus2", "RaisePlus2", "Allin"}, 995, ActionAllIn,
                     {"raise.wav", "allin.wav"}},
        HumanBetCase{"AllInForLessThanTwiceTheBet", 995, 600, {"Allin"}, 995, ActionAllIn, {"raise.wav", "allin.wav"}},
        // Halving lands on a whole stake: 20, 40, 80, 90, then half of it down to 40.
        HumanBetCase{"HalvingLandsOnAWholeStake", 1000, 10, {"RaisePlus2", "RaisePlus2", "RaisePlus", "RaiseMinus2"},
                     40, ActionRaise, {"raise.wav"}},
        // The presets, facing 20 with nothing in the middle: the pot after calling is 40.
        HumanBetCase{"MinimumAfterDoubling", 1000, 20, {"RaisePlus2", "RaiseMin"}, 40, ActionRaise, {"raise.wav"}},
        HumanBetCase{"HalfThePot", 1000, 20, {"RaiseHalfPot"}, 40, ActionRaise, {"raise.wav"}},
        HumanBetCase{"ThreeQuartersOfThePot", 1000, 20, {"RaiseThreeQuartersPot"}, 50, ActionRaise, {"raise.wav"}},
        HumanBetCase{"ThePot", 1000, 20, {"RaisePot"}, 60, ActionRaise, {"raise.wav"}},
        HumanBetCase{"ThePotPastTheStackIsAllIn", 45, 20, {"RaisePot"}, 45, ActionAllIn, {"raise.wav", "allin.wav"}},
        // With nothing bet in the round the bet is at least the stake, and it is a bet.
        HumanBetCase{"HalvedOpeningBetStopsAtTheStake", 1000, 0, {"RaiseMinus2"}, 10, ActionBet, {"bet.wav"}},
        HumanBetCase{"LoweredOpeningBetStopsAtTheStake", 1000, 0, {"RaiseMinus", "RaiseMinus"}, 10, ActionBet,
                     {"bet.wav"}},
        HumanBetCase{"OpeningBetOfAStackBelowTheStake", 6, 0, {"RaiseMinus2"}, 6, ActionAllIn, {"bet.wav", "allin.wav"}},
        // 10, 20, 40, 50, then halved to 25 and down to a whole stake.
        HumanBetCase{"HalvedOpeningBetLandsOnAWholeStake", 1000, 0,
                     {"RaisePlus2", "RaisePlus2", "RaisePlus", "RaiseMinus2"}, 20, ActionBet, {"bet.wav"}},
        // With nothing in the pot a pot-sized bet is the smallest bet.
        HumanBetCase{"PotBetOfAnEmptyPot", 1000, 0, {"RaisePot"}, 10, ActionBet, {"bet.wav"}},
        HumanBetCase{"OpeningBetOfAnOddStack", 995, 0, {"Allin"}, 995, ActionAllIn, {"bet.wav", "allin.wav"}},
        // A raise stays at least twice the highest bet.
        HumanBetCase{"HalvedRaiseStopsAtTwiceTheBet", 1000, 20, {"RaiseMinus2", "RaiseMinus2"}, 40, ActionRaise,
                     {"raise.wav"}},
        // In a limit game the controls do nothing: a bet is one stake, a raise doubles.
        HumanBetCase{"LimitOpeningBetIsOneStake", 1000, 0, {"RaisePlus2"}, 10, ActionBet, {"bet.wav"}, 0},
        HumanBetCase{"LimitRaiseDoubles", 1000, 30, {"RaiseMinus"}, 60, ActionRaise, {"raise.wav"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
