#pragma once
// Omaha: the Hold'em flow with four own cards per seat; at the showdown one pair of them joins the
// whole board, so at most two own cards play (the seats' card count and the hand value follow the
// game kind).
#include "table/HoldemGame.h"

class OmahaGame : public HoldemGame {};
