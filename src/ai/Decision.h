#pragma once
// How a computer player chooses fold, call or raise on its turn: its estimated chance of winning
// set against the price of staying in, and a random draw against a small table of thresholds, so
// that strong hands are sometimes only called and weak hands sometimes raised.
#include <cstdint>

#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

// The price of staying in: highest / (potTotal + highest - bet), where highest is the amount to
// match, potTotal the pot with every bet of the round and bet the player's own bet. 0.5 when
// nothing is to be matched (highest 0) or the sum is 0.
float PotOddsRatio(int32_t highest, int32_t potTotal, int32_t bet);

// The threshold table. q is the estimate divided by the price, m a draw from 0 to 100.
//   q below 0.8:        raise when m >= 95, else fold
//   q 0.8 to below 1.0: raise when m >= 85, call when m >= 80, else fold
//   q 1.0 to below 1.3: raise when m >= 60, else call
//   q 1.3 or more:      raise when m >= 30, else call
// Returns ActionFold, ActionCall or ActionRaise.
int32_t ChooseAction(float q, float m);

// A computer player's whole choice for its turn: presents one frame of the current screen (the
// estimate blocks the frame), estimates its chance (the Stud estimate over table.players and index
// in Seven Card Stud, otherwise over inHandCount players), draws m = RandomUpTo(100) and consults
// the table. A player whose stack after matching highest is below four stakes folds with an
// estimate below 0.5; a fold with nothing owed is a check. Returns ActionFold, ActionCheck,
// ActionCall or ActionRaise; moves no chips.
int32_t DecideAction(Player& player, int32_t highest, int32_t stake, int32_t potTotal, int32_t inHandCount,
                     TableState& table, int32_t index, const GameParams& params);
