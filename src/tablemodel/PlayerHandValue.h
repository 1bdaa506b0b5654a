#pragma once
// The value of a seat's hand at the showdown and in the seat display: its own cards with the
// community cards it holds copies of. In Omaha one pair of own cards is taken with the whole
// board and the best five of those count, so a hand uses at most two own cards.
#include "cards/HandValue.h"
#include "cards/PlayerHand.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

// Larger is better; 0 for a seat without cards. An Omaha hand is made by `rule`.
HandValue PlayerHandValue(const Player& seat, GameKind kind, OmahaHandRule rule = OmahaHandRule::House);

// The Omaha hand rule of the game's rules: the card room's exactly two and three, or the house's.
OmahaHandRule OmahaRuleOf(const GameParams& params);
