#pragma once
// A computer player's strength estimate: the share of random completions of the deal in which its
// hand ends up at least as good as the best of its opponents' (a tie counts as a win). Every
// estimate is stored in the player's winEstimate as well as returned, a value from 0 to 1.
//
// The trials use the game's one generator: each estimate first shuffles a reference deck as
// Deck::Build does (Deck::ShuffledOrder) and then draws from copies of it card by card as Deck::TakeRandom does, so
// the same seed always gives the same estimate and leaves the generator in the same state. The
// estimate allocates nothing inside its trials.
#include <cstdint>
#include <vector>

#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

constexpr int EstimateTrials = 1000;

// Texas Hold'em or Omaha, by params.kind. inHandCount counts the players still in the hand (not
// folded, all-in or not), this one included; there are inHandCount - 1 opponents, none when it is
// below 2. Each trial deals every
// opponent two hole cards, then completes the board to seven cards in all with the player's own
// (none are drawn once the player holds seven or more with the board). The player plays his own
// cards, in Omaha the best pair of them for the board he sees, chosen once before the trials.
// A won trial counts 1, in Omaha 0.8, so with no opponents the estimate is 1 (about 0.8 in Omaha).
float EstimateWinChance(Player& player, int32_t inHandCount, const GameParams& params);

// Seven Card Stud. players is the table's list of seats, index the player's place in it; the
// player's cards are his cards in the order dealt (two down, four up, one down). Every other
// seat not folded is an opponent whose up cards (places 3 to 6 of its list) are known and left out
// of the deck. Each trial deals every opponent's hidden cards (places 1, 2 and 7), the player's
// seventh card if he lacks it, and then the streets still to come, one card per place shared by
// all hands. A won trial counts 1.
float EstimateWinChanceStud(Player& player, const std::vector<Player>& players, int32_t index);
