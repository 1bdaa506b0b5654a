#pragma once
// The value of a seat's hand at the showdown and in the seat display: its own cards with the
// community cards it holds copies of. In Omaha exactly two own cards are played.
#include "cards/HandValue.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

// Larger is better; 0 for a seat without cards.
HandValue PlayerHandValue(const Player& seat, GameKind kind);
