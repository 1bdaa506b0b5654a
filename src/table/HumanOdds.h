#pragma once
// The player's chance to win the hand, shown beside his seat when he asks for it: the estimate a
// computer seat makes of its own chance (ai/WinEstimate.h), made for the player's seat against
// the seats still in the hand. Its trials draw from a generator of its own, so looking at the
// odds never changes a computer's decision nor a card the game deals.
#include <cstdint>
#include <optional>
#include <vector>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

class HumanOdds {
 public:
  // `seed` is the state the odds' own generator starts every estimate from, so the same cards
  // against the same seats always give the same figure.
  explicit HumanOdds(uint32_t seed = 1) : seed_(seed) {}

  // The chance now, 0 to 1: the share of the trials the player's hand wins, ties counting as
  // wins. Estimated again only when the table has moved on since the last call (a new street, a
  // new action of any seat), otherwise the last figure. nullopt while the player is not in a
  // hand: between hands, before his cards are dealt, once he has folded.
  std::optional<float> Chance(const TableState& table, const GameParams& params);

  int64_t Estimates() const { return estimates_; }  // estimates made so far

 private:
  uint32_t seed_;
  std::vector<int32_t> lastState_;
  std::optional<float> lastChance_;
  int64_t estimates_ = 0;
};
