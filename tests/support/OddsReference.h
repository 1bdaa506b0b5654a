#pragma once
// An independent count of a player's win chance, to hold the game's count (ai/WinChance.h)
// against: the unseen cards dealt out the plain way, by brute force over every deal or by many
// random deals from the standard library's generator, each seat scored with the evaluator's
// masks by the rules as the showdown pays them. A tie with t opponents counts 1 / (t + 1).
#include <cstdint>
#include <string>
#include <vector>

#include "cards/OmahaHandRule.h"
#include "tablemodel/GameParams.h"

namespace oddstest {

struct RefSpot {
  GameKind kind = HoldemKind;
  OmahaHandRule rule = OmahaHandRule::House;
  std::string hand, board, dead;    // "Ah Kd"
  std::vector<std::string> up;      // one entry per opponent with shown cards (Stud: his up cards)
  int opponents = 1;
  bool sharedLastCard = false;      // Stud: the last card comes as one community card
};

// Every deal counted (only for small spots: at most a few million deals).
double ExactChance(const RefSpot& spot);
// `deals` random deals.
double SampledChance(const RefSpot& spot, int deals, uint64_t seed = 2027);

}  // namespace oddstest
