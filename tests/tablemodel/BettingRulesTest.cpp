#include "tablemodel/BettingRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RaiseCase {
  const char* name;
  TableRules rules;
  int32_t betType;
  int32_t phase;               // 3 the first round, 5 the first of the big bets
  int32_t raises;
  int32_t fullRaise;
  int32_t pot;
  std::vector<int32_t> bets;   // the seats' bets; the seat to act is the last
  int32_t stack;               // the acting seat's money and bet
  bool mayRaise;
  int32_t minTotal, maxTotal, fullTotal;
};

TableState TableOf(const RaiseCase& c) {
  TableState table;
  table.stake = 10;
  table.phase = c.phase;
  table.raises = c.raises;
  table.round.fullRaise = c.fullRaise;
  table.pot.total = c.pot;
  for (size_t i = 0; i < c.bets.size(); ++i) {
    Player seat;
    seat.seat = int32_t(i) + 2;
    seat.bet = c.bets[i];
    seat.money = 1000;
    table.players.push_back(seat);
  }
  table.players.back().money = c.stack - c.bets.back();
  return table;
}

class LegalRaiseTable : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(LegalRaiseTable, GivesTheBoundsOfTheSeatToAct) {
  const RaiseCase& c = GetParam();
  GameParams params;
  params.rules = c.rules;
  params.betType = c.betType;
  const TableState table = TableOf(c);
  const RaiseLimits limits = LegalRaise(table, int32_t(c.bets.size()) - 1, params);
  EXPECT_EQ(limits.mayRaise, c.mayRaise);
  EXPECT_EQ(limits.minTotal, c.minTotal);
  EXPECT_EQ(limits.maxTotal, c.maxTotal);
  EXPECT_EQ(limits.fullTotal, c.fullTotal);
}

constexpr TableRules House = TableRules::House;
constexpr TableRules CardRoom = TableRules::CardRoom;

INSTANTIATE_TEST_SUITE_P(
    Rules, LegalRaiseTable,
    ::testing::Values(
        // House: a raise doubles the highest bet; pot-limit caps it at the pot after calling.
        RaiseCase{"HouseNoLimit", House, NoLimitBetting, 3, 0, 0, 0, {5, 20, 0}, 500, true, 40, 500, 40},
        RaiseCase{"HouseLimit", House, LimitBetting, 5, 2, 0, 0, {20, 0}, 500, true, 40, 40, 40},
        RaiseCase{"HouseLimitCapped", House, LimitBetting, 5, 4, 0, 0, {160, 80}, 500, false, 0, 0, 0},
        RaiseCase{"HousePotLimit", House, PotLimitBetting, 4, 0, 0, 30, {10, 20, 0}, 500, true, 40, 100, 40},
        // Card room limit: one unit, the stake and two stakes from the turn on; four bets a round.
        RaiseCase{"CardRoomLimitBeforeTheFlop", CardRoom, LimitBetting, 3, 1, 0, 0, {5, 10, 0}, 500, true, 20, 20, 20},
        RaiseCase{"CardRoomLimitTurnBet", CardRoom, LimitBetting, 5, 0, 0, 60, {0, 0}, 500, true, 20, 20, 20},
        RaiseCase{"CardRoomLimitTurnRaise", CardRoom, LimitBetting, 5, 1, 0, 60, {20, 0}, 500, true, 40, 40, 40},
        RaiseCase{"CardRoomLimitCapped", CardRoom, LimitBetting, 3, 4, 0, 0, {40, 30}, 500, false, 0, 0, 0},
        // Card room no-limit: at least the last full raise, up to the stack.
        RaiseCase{"CardRoomNoLimitOverARaise", CardRoom, NoLimitBetting, 3, 2, 40, 0, {10, 50, 0}, 500, true, 90, 500, 90},
        RaiseCase{"CardRoomNoLimitShortStack", CardRoom, NoLimitBetting, 3, 2, 40, 0, {10, 50, 0}, 70, true, 70, 70, 90},
        RaiseCase{"CardRoomNoLimitCallOnly", CardRoom, NoLimitBetting, 3, 2, 40, 0, {10, 50, 0}, 50, false, 0, 0, 0},
        // Card room pot-limit before the flop: blinds 5 and 10, the dealer may raise to 35.
        RaiseCase{"CardRoomPotLimitBlinds", CardRoom, PotLimitBetting, 3, 1, 0, 0, {5, 10, 0}, 500, true, 20, 35, 20},
        // A Stud bring-in of 5 is completed to the small bet, and a pot-limit game lets it be more.
        RaiseCase{"CardRoomStudCompletion", CardRoom, PotLimitBetting, 3, 0, 0, 6, {5, 0}, 500, true, 10, 21, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A seat that has acted may raise again only once the bets rose by a full raise since.
TEST(LegalRaiseTest, ASeatThatActedIsReopenedOnlyByAFullRaise) {
  GameParams params;
  params.rules = CardRoom;
  params.betType = NoLimitBetting;
  TableState table = TableOf({"", CardRoom, NoLimitBetting, 3, 2, 10, 0, {25, 20, 20}, 500, true, 0, 0, 0});
  table.players[2].seat = 4;
  table.round.MarkActed(4, 20);
  EXPECT_FALSE(LegalRaise(table, 2, params).mayRaise) << "an all-in 5 over the raise of 10";
  table.players[0].bet = 30;
  EXPECT_TRUE(LegalRaise(table, 2, params).mayRaise) << "10 over its bet: a full raise";
  EXPECT_TRUE(SeatToAct(table, 2));
  table.players[0].bet = 20;
  EXPECT_FALSE(SeatToAct(table, 2)) << "acted and matched: closed";
}

}  // namespace
