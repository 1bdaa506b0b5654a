#pragma once
// The one evaluator behind every showdown, strength estimate and hand description.
//
// EvaluateHand reduces a set of cards to its HandValue (cards/HandValue.h) by trying, from the
// strongest down, straight flush, four of a kind, full house, flush, straight, three of a kind,
// two pairs, one pair and highest card; the first category present decides, and its kickers are
// always the highest cards outside the made combination. Each category also needs at least that
// many cards counted in `count` (5, 4, 5, 5, 5, 3, 4, 2, 1). The ace counts high, and low only in
// straights (ace to five). An empty mask is worth 0.
//
// It allocates nothing, is safe to call from any thread, and is table-driven for up to seven
// cards (about 600 KB of tables, built on the first call in about 20 ms; larger sets and masks
// whose count is below their number of cards follow the rules step by step). Bits outside ranks
// 2 to 14 are ignored.
#include "cards/HandMask.h"
#include "cards/HandValue.h"

HandValue EvaluateHand(const HandMask& mask);

// Builds the evaluator's tables now rather than on the first evaluation.
void PrepareHandEvaluator();
