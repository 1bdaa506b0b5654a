#pragma once
// Omaha: the Hold'em flow with four own cards per seat, of which exactly two are played with the
// community cards at the showdown (the seats' card count and the hand value follow the game kind).
#include "table/HoldemGame.h"

class OmahaGame : public HoldemGame {};
