#pragma once
// The working deck of a strength estimate: the cards of a reference deck as evaluator bits, with a
// taken flag per place. Each trial stands for a fresh copy of the reference deck, and every card
// dealt in it comes from the same place of the list as Deck::TakeRandom would choose on such a
// copy, from the same numbers of the game's generator consumed in the same order. So an estimate
// gives the same result either way, while a trial costs no copy of 200-byte cards and allocates
// nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "cards/Card.h"
#include "cards/Deck.h"

class SimulationDeck {
 public:
  static constexpr uint32_t Capacity = 64;

  // The cards of `deck` in its order, at most the first 64 (a built deck has 52). A card already
  // taken there (rank TakenRank) counts as taken; any other card that is not real stays in as a
  // place with no bits, the blank it would give when drawn.
  explicit SimulationDeck(const Deck& deck);

  // As Deck::RemoveCards on the reference list: for each card, last to first, the first place
  // with the same rank and suit is erased; stops at the first card that is not found.
  void RemoveCards(const std::vector<Card>& toRemove);

  // Deals `trials` trials of `perTrial` cards each, every trial from a fresh copy of the reference
  // list: out[t x perTrial + k] is the CardBit of the k-th Deck::TakeRandom draw of trial t, 0 for
  // a draw that found nothing left (RanOut() is true from then on) or a place that is not real.
  void DealTrials(uint64_t* out, uint32_t perTrial, uint32_t trials);

  uint32_t Size() const { return size; }
  bool RanOut() const { return ranOut; }

 private:
  void SetSize(uint32_t newSize);
  uint64_t TakeByScan();
  void DealTrialExactly(uint64_t* out, uint32_t perTrial, RandomSequence& random);

  std::array<uint64_t, Capacity> bits{};
  std::array<int32_t, Capacity> ranks{};
  std::array<int32_t, Capacity> suits{};
  uint64_t takenInReference = 0;
  uint64_t taken = 0;       // the places taken in the current trial, kept up to date for the scan
  uint32_t size = 0;
  uint32_t limit = 0;       // generator values at or above it are redrawn
  uint32_t modFactor = 0;   // for the remainder by size without a division
  bool ranOut = false;
};
