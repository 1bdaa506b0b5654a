#pragma once
// The strength estimates written the plain way, with a copied deck of whole cards per trial and
// Deck::TakeRandom for every draw, to check the game's fast estimates against; and a table dealt
// from a seeded deck.
#include <cstdint>
#include <vector>

#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

namespace aitest {

float ReferenceEstimate(const Player& player, int32_t activeCount, bool omaha);
float ReferenceEstimateStud(const Player& player, const std::vector<Player>& players, int32_t index);

// `seats` players (the first is the human), each dealt `ownCards` cards from a deck shuffled with
// `seed`, then `boardCards` community cards copied to every seat's boardCards. Stacks of 1000.
TableState DealtTable(int seats, int ownCards, int boardCards, uint32_t seed);

}  // namespace aitest
