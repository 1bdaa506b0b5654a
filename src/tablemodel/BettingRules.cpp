/*
 * Works out the legal bet and raise totals for one seat and records what a finished action means
 * for the rest of the round. LegalRaise fills in the facts both rule sets share, then hands over
 * to the house or the card-room limits. Under card-room rules the answer depends on the round
 * record, which NoteCardRoomAction updates after an action, using the limits taken before it.
 */
#include "tablemodel/BettingRules.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int32_t BetsPerRound = 4;
// The first betting round of the big bets: the turn in the board games, fifth street in Stud
// (both flows number the round by the phase they will deal next).
constexpr int32_t FirstBigBetPhase = 5;

int32_t Highest(const TableState& table) {
  int32_t highest = 0;
  for (const Player& seat : table.players) highest = std::max(highest, seat.bet);
  return highest;
}

bool OpponentCanBet(const TableState& table, int32_t index) {
  for (size_t i = 0; i < table.players.size(); ++i)
    if (int32_t(i) != index && table.players[i].IsActive()) return true;
  return false;
}

// Sums are made in 64 bits and cut to the range here, so doubling a large bet cannot overflow. The
// stack must not be negative, because std::clamp needs ordered bounds.
int32_t Within(int64_t total, int32_t stack) { return int32_t(std::clamp<int64_t>(total, 0, stack)); }

// The game's own sizes: the first bet one stake, a raise to twice the highest bet.
void HouseLimits(const TableState& table, const GameParams& params, RaiseLimits& limits) {
  limits.mayRaise = params.betType != LimitBetting || table.raises < BetsPerRound;
  // With a highest bet of 40 the least raise is to 80; a seat with 60 in all gets a fullTotal of
  // 80 but a minTotal of 60, its all-in.
  const int64_t least = limits.highest > 0 ? 2 * int64_t(limits.highest) : std::min(table.stake, limits.stack);
  limits.fullTotal = Within(least, std::numeric_limits<int32_t>::max());
  limits.minTotal = Within(least, limits.stack);
  limits.maxTotal = params.betType == LimitBetting ? limits.minTotal
                    : params.betType == PotLimitBetting ? std::max(limits.minTotal, limits.potTotal)
                                                        : limits.stack;
}

void CardRoomLimits(const TableState& table, int32_t index, const GameParams& params, RaiseLimits& limits) {
  const Player& seat = table.players[size_t(index)];
  const bool limit = params.betType == LimitBetting;
  // The stake is the floor because a completion can record less: going from 10 to a stake of 20
  // notes a full raise of 10, yet the next raise must still add 20.
  const int32_t unit = limit ? LimitBetUnit(table, params) : std::max(table.round.fullRaise, table.stake);
  const int32_t acted = table.round.ActedAt(seat.seat);
  // The mark is the highest bet at the time the seat acted. Having acted at 100 with a unit of
  // 100, it may not raise again after a short all-in to 150, but may once the bet reaches 200.
  const bool reopened = acted == RoundRecord::NotActed || int64_t(limits.highest) - acted >= unit;
  limits.mayRaise = limits.stack > limits.highest && OpponentCanBet(table, index) && reopened &&
                    (!limit || table.raises < BetsPerRound);
  if (!limits.mayRaise) return;
  // Below one full bet (a Stud bring-in, a short blind or a short all-in bet) the next bet completes
  // it: in a limit game always, in no-limit and pot-limit while no full bet was made.
  const bool completes = limit ? limits.highest < unit : table.raises == 0 && limits.highest < table.stake;
  const int64_t least = completes ? (limit ? unit : table.stake) : int64_t(limits.highest) + unit;
  limits.fullTotal = Within(least, std::numeric_limits<int32_t>::max());
  limits.minTotal = Within(least, limits.stack);
  limits.maxTotal = limit ? limits.minTotal
                    : params.betType == PotLimitBetting ? std::max(limits.minTotal, limits.potTotal)
                                                        : limits.stack;
}

}  // namespace

int64_t PotLimitTotal(const TableState& table, int32_t index) {
  if (index < 0 || size_t(index) >= table.players.size()) return 0;
  const int32_t highest = Highest(table);
  // With 100 in the pot, a highest bet of 50 and the seat's own bet of 10, the middle is 100 + 60
  // + 40 to call = 200, and the total is 250.
  int64_t middle = table.pot.total;
  for (const Player& seat : table.players) middle += seat.bet;
  middle += highest - table.players[size_t(index)].bet;
  return highest + middle;
}

int32_t LimitBetUnit(const TableState& table, const GameParams& params) {
  if (!CardRoomRules(params)) return table.stake;
  return table.phase >= FirstBigBetPhase ? 2 * table.stake : table.stake;
}

int32_t CardRoomAnte(int32_t stake) { return std::max(1, stake / 5); }
int32_t CardRoomBringIn(int32_t stake) { return std::max(1, stake / 2); }

RaiseLimits LegalRaise(const TableState& table, int32_t index, const GameParams& params) {
  RaiseLimits limits;
  if (index < 0 || size_t(index) >= table.players.size()) return limits;
  const Player& seat = table.players[size_t(index)];
  limits.highest = Highest(table);
  limits.stack = seat.money + seat.bet;
  limits.toCall = std::clamp(limits.highest - seat.bet, 0, seat.money);
  limits.opening = limits.highest == 0;
  limits.potTotal = Within(PotLimitTotal(table, index), limits.stack);
  if (CardRoomRules(params))
    CardRoomLimits(table, index, params, limits);
  else
    HouseLimits(table, params, limits);
  // HouseLimits fills in the totals even when the round's bets are used up, so they are cleared
  // here for both rule sets.
  if (!limits.mayRaise) limits.minTotal = limits.maxTotal = limits.fullTotal = 0;
  return limits;
}

bool SeatToAct(const TableState& table, int32_t index) {
  if (index < 0 || size_t(index) >= table.players.size()) return false;
  const Player& seat = table.players[size_t(index)];
  if (!seat.IsActive()) return false;
  return table.round.ActedAt(seat.seat) == RoundRecord::NotActed || seat.bet < Highest(table);
}

bool NoteCardRoomAction(TableState& table, int32_t index, const RaiseLimits& limits, int32_t highestBefore) {
  if (index < 0 || size_t(index) >= table.players.size()) return false;
  const Player& seat = table.players[size_t(index)];
  // Reads the table after the seat's chips have moved, so the mark includes its own bet. A full
  // raise from 40 to 100 then records 60; a short all-in leaves the earlier full raise in force.
  table.round.MarkActed(seat.seat, Highest(table));
  const bool full = limits.mayRaise && seat.bet > highestBefore && seat.bet >= limits.fullTotal;
  if (full) table.round.fullRaise = seat.bet - highestBefore;
  return full;
}
