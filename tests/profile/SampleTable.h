#pragma once
// A table in the middle of a hand with something in every stored field: seats with cards in every
// animation state, the board, the eleven table buttons, side pots. Build it under a ManualClock
// (timers are read back relative to the clock's "now").
#include "tablemodel/TableState.h"

TableState MakeSampleTable();

// A card with a distinct value in every stored field; `variant` picks the animation state.
Card MakeSampleCard(int rank, int suit, int variant);
