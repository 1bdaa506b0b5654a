#pragma once
// What a seat may bet: the smallest and largest legal total of a bet or raise for the seat to act,
// under the table's rules and betting structure (tablemodel/GameParams.h). The table's controls,
// the computer players and the engine all take their bounds from here.
//
// House rules (the game's own): a raise doubles the highest bet, an opening bet is one stake; a
// limit game allows four bets and raises a round, a no-limit game any total up to the stack.
// Card-room rules: a limit game bets one unit of the round's size (the stake on the first two
// rounds, two stakes after) and allows four bets a round, the big blind counting as the first; a
// highest bet below one unit (a Stud bring-in, a short blind, a short all-in) is completed to the
// unit. In no-limit and pot-limit a raise adds at least the last full bet or raise (the stake
// when none was made), and the first bet over a Stud bring-in completes to the stake. A seat that
// has acted may raise again only when the bets since rose by a full raise, and nobody bets or
// raises when every opponent left in the hand is all-in. Under either rules pot-limit caps a
// total at the highest bet plus the pot after calling, or the smallest bet when that is more.
#include <cstdint>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

struct RaiseLimits {
  int32_t highest = 0;   // the total to match
  int32_t toCall = 0;    // chips the seat adds to call: the difference, or all it has when less
  int32_t stack = 0;     // the seat's money and bet: the most it can have in front of it
  bool mayRaise = false; // a bet or raise is offered at all
  bool opening = false;  // nobody has bet in this round: the seat would bet, not raise
  // The legal totals of the seat's bet after a bet or raise, minTotal <= maxTotal. A seat whose
  // stack does not reach the smallest total may still go all-in: both are then the stack. A
  // limit game's total is fixed (minTotal == maxTotal). 0 when no raise is offered.
  int32_t minTotal = 0;
  int32_t maxTotal = 0;
  // The smallest total that is a full bet or raise, whatever the stack: an all-in below it is
  // short and, under the card-room rules, does not reopen the betting. 0 when no raise is offered.
  int32_t fullTotal = 0;
  // The pot-limit largest total (the highest bet plus the pot after calling, within the stack),
  // whatever the structure: what a "Pot" preset offers.
  int32_t potTotal = 0;
};

// The bounds for the seat at `index` of table.players (the seat to act); all zero for an index
// outside the seats.
RaiseLimits LegalRaise(const TableState& table, int32_t index, const GameParams& params);

// The largest total of a pot-limit bet or raise of the seat at `index`: the highest bet plus every
// chip in the middle (pots and bets) after the seat has called. Not limited by its stack.
int64_t PotLimitTotal(const TableState& table, int32_t index);

// The size of one bet in a card-room limit game in the current round: the stake on the first two
// betting rounds (before the flop and on the flop; third and fourth street), two stakes after.
int32_t LimitBetUnit(const TableState& table, const GameParams& params);

// The card-room Seven Card Stud forced bets: the ante is a fifth of the small bet (the stake), the
// bring-in half of it; each at least 1 chip.
int32_t CardRoomAnte(int32_t stake);
int32_t CardRoomBringIn(int32_t stake);

// Card-room rules: whether the seat at `index` still has to act in this round: it is in the hand
// with chips behind, and it has not acted yet or the highest bet is above its own. A seat that has
// acted and matches the highest bet has closed its action.
bool SeatToAct(const TableState& table, int32_t index);

// After the seat at `index` acted with `limits` (taken before it acted) and `highestBefore`: its
// mark in the round record, and when its bet was a full bet or raise,
// the size of it as the round's full raise. True for a full bet or raise (at least
// limits.fullTotal), false for a short all-in, a call, a check or a fold.
bool NoteCardRoomAction(TableState& table, int32_t index, const RaiseLimits& limits, int32_t highestBefore);
