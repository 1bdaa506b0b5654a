#pragma once
// How a strong computer player chooses its action: its share of the pot against the ranges its
// opponents' actions show (ai/RangeEstimate.h), set against the real price of staying in, with bet
// sizes from the pot and the stacks, position and the number of opponents, semi-bluffs with
// draws and bluffs as often as the price of the bet justifies, each seat in its own style.
#include <cstdint>

#include "ai/RangeEstimate.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

struct StrongChoice {
  int32_t action = ActionFold;   // ActionFold, ActionCheck, ActionCall, ActionBet or ActionRaise
  int32_t total = 0;             // for a bet or raise: the seat's whole bet of the round after it
};

// The price of staying in: what is to be called over the pot once it is called (0 when nothing is
// owed). potTotal holds every bet of the round, the player's own included.
float CallPrice(int32_t toCall, int32_t potTotal);

// The range each opponent's notes show at `street` (ai/TableOpponents.h): the rounds it raised
// narrow it by how seldom it raises, the rounds it called by how seldom it folds; a seat that has
// not yet acted in the first round is dealt in with the chance that it plays a hand, and after a
// raise in that round only with the chance that it goes on against a raise; so is a seat that
// acted before a raise it still owes (owes: its bet is below the highest). Heads-up (two seats
// left in the game) a raise is read from a wider start and learnt sooner, and a seat that seldom
// gives up to a bet is read as holding any hand where it called or has yet to act, to the end.
OpponentRange RangeOf(const Player& seat, const SeatRecord& record, int32_t street, bool raised, bool owes,
                      bool headsUp = false);

// The decision of the strong seat table.players[index] (== player): highest is the highest bet of
// the round, stake the table's bet size, potTotal the pot with every bet of the round; raiseCapped
// when no more raises are allowed. Presents one frame first (the estimate blocks it), stores the
// equity in player.winEstimate. Moves no chips. A bet or raise in a limit game totals exactly
// the stake or twice the highest bet; in no-limit it is at least twice the highest bet (or the
// stake) and at most the seat's whole stack.
StrongChoice DecideStrongAction(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool raiseCapped,
                                TableState& table, int32_t index, const GameParams& params);
