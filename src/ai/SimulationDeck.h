#pragma once
// The working deck of a strength estimate: the cards of a reference deck as card numbers, with a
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
  // A card's number is the number of its bit in HandMask::bits (16 x suit + rank); NoCard stands
  // for a draw that gives no card.
  static constexpr uint8_t NoCard = 63;
  static constexpr uint64_t BitOf(uint8_t number) { return number == NoCard ? 0 : uint64_t(1) << number; }
  static constexpr uint8_t NoPlace = Capacity;

  // The cards of `deck` in its order, at most the first 64 (a built deck has 52). A card already
  // taken there (rank TakenRank) counts as taken; any other card that is not real stays in as a
  // place with no card, the blank it would give when drawn.
  explicit SimulationDeck(const Deck& deck);
  // The same for the cards of a deck in the order given (Deck::ShuffledOrder).
  explicit SimulationDeck(const std::array<CardIdentity, DeckSize>& order);

  // As Deck::RemoveCards on the reference list: for each card, last to first, the first place
  // with the same rank and suit is erased; stops at the first card that is not found.
  void RemoveCards(const std::vector<Card>& toRemove);

  // Deals `trials` trials of `perTrial` cards each, every trial from a fresh copy of the reference
  // list: out[t x perTrial + k] is the place in that list of the k-th Deck::TakeRandom draw of
  // trial t, NoPlace for a draw that found nothing left (RanOut() is true from then on). The
  // generator is left as those draws leave it.
  void DealPlaces(uint8_t* out, uint32_t perTrial, uint32_t trials);
  // The same deal with each card as its CardBit, 0 for no card.
  void DealTrials(uint64_t* out, uint32_t perTrial, uint32_t trials);

  // The number of the card at a place (NoPlace included), NoCard if it holds no real card.
  uint8_t NumberAt(uint8_t place) const { return numbers[place]; }

  uint32_t Size() const { return size; }
  bool RanOut() const { return ranOut; }

 private:
  void SetPlace(uint32_t place, int32_t rank, int32_t suit);
  void SetSize(uint32_t newSize);
  uint8_t TakeByScan();
  void DealTrialExactly(uint8_t* out, uint32_t perTrial, RandomSequence& random);

  std::array<uint8_t, Capacity + 1> numbers{};   // NoPlace holds NoCard
  std::array<int32_t, Capacity> ranks{};
  std::array<int32_t, Capacity> suits{};
  uint64_t takenInReference = 0;
  uint64_t taken = 0;       // the places taken in the current trial, kept up to date for the scan
  uint32_t size = 0;
  uint32_t limit = 0;       // generator values at or above it are redrawn
  uint32_t modFactor = 0;   // for the remainder by size without a division
  bool ranOut = false;
};
