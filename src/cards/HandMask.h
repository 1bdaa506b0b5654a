#pragma once
// A set of cards as the evaluator sees it: four 16-bit suit words in one 64-bit word, the card of
// rank r and suit s at bit 16 x s + r (bits 2 to 14 of each word are used).
#include <cstdint>
#include <vector>

#include "cards/Card.h"

struct HandMask {
  int32_t count = 0;   // number of cards that went into the mask
  uint64_t bits = 0;

  // Adds a real card (rank 2 to 14, suit 0 to 3); anything else is ignored.
  void Add(const Card& card) {
    if (!IsRealCard(card)) return;
    bits |= uint64_t(1) << (16 * card.suit + card.rank);
    ++count;
  }
};

// The bit of one card in HandMask::bits.
constexpr uint64_t CardBit(int rank, int suit) { return uint64_t(1) << (16 * suit + rank); }

// The mask of every card of both lists; count is the number of real cards among them. A card that
// is not real (a blank or a taken card) is left out with one log line.
HandMask MakeHandMask(const std::vector<Card>& first, const std::vector<Card>& second);
