#include "cards/BestFive.h"

#include <bit>

#include "cards/HandEvaluator.h"
#include "cards/PlayerHand.h"

namespace {

std::vector<uint64_t> RealBits(const std::vector<Card>& cards, size_t limit) {
  std::vector<uint64_t> bits;
  for (const Card& card : cards) {
    if (bits.size() >= limit) break;
    if (!IsRealCard(card)) continue;
    const uint64_t bit = CardBit(card.rank, card.suit);
    bool seen = false;
    for (uint64_t b : bits) seen = seen || b == bit;
    if (!seen) bits.push_back(bit);
  }
  return bits;
}

HandMask MaskOfBits(uint64_t bits) {
  HandMask mask;
  mask.bits = bits;
  mask.count = std::popcount(bits);
  return mask;
}

// The best five drawn from `pool` with exactly `fromFirst` of them among its first `firstCount`
// cards (-1: any number), reaching `target` when one does; 0 when none reaches it.
struct Search {
  const std::vector<uint64_t>& pool;
  size_t firstCount;
  int fromFirst;
  HandValue target;
  uint64_t ownBits;
  uint64_t best = 0;
  int bestOwn = -1;

  void Run(size_t next, int chosen, uint64_t bits) {
    if (chosen == 5) {
      if (fromFirst >= 0 && std::popcount(bits & FirstBits()) != fromFirst) return;
      if (EvaluateHand(MaskOfBits(bits)) != target) return;
      const int own = std::popcount(bits & ownBits);
      if (own > bestOwn) {
        bestOwn = own;
        best = bits;
      }
      return;
    }
    for (size_t i = next; i + size_t(5 - chosen) <= pool.size(); ++i) Run(i + 1, chosen + 1, bits | pool[i]);
  }
  uint64_t FirstBits() const {
    uint64_t bits = 0;
    for (size_t i = 0; i < firstCount && i < pool.size(); ++i) bits |= pool[i];
    return bits;
  }
};

uint64_t Find(const std::vector<uint64_t>& pool, size_t firstCount, int fromFirst, HandValue target) {
  uint64_t own = 0;
  for (size_t i = 0; i < firstCount && i < pool.size(); ++i) own |= pool[i];
  Search search{pool, firstCount, fromFirst, target, own};
  search.Run(0, 0, 0);
  return search.best;
}

}  // namespace

HandMask BestFiveCards(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha) {
  const HandValue target = HandValueOf(own, board, omaha);
  std::vector<uint64_t> pool = RealBits(own, omaha ? 4 : own.size());
  const size_t ownCount = pool.size();
  for (uint64_t bit : RealBits(board, board.size())) {
    bool seen = false;
    for (uint64_t b : pool) seen = seen || b == bit;
    if (!seen) pool.push_back(bit);
  }
  if (!omaha) {
    if (pool.size() <= 5) {
      uint64_t all = 0;
      for (uint64_t b : pool) all |= b;
      return MaskOfBits(all);
    }
    return MaskOfBits(Find(pool, ownCount, -1, target));
  }
  if (const uint64_t twoAndThree = Find(pool, ownCount, 2, target)) return MaskOfBits(twoAndThree);
  // The house rule lets a board play by itself: the five among the best pair and the board.
  std::vector<uint64_t> pairAndBoard = RealBits(BestOmahaPair(own, board), 2);
  const size_t pairCount = pairAndBoard.size();
  for (size_t i = ownCount; i < pool.size(); ++i) pairAndBoard.push_back(pool[i]);
  if (pairAndBoard.size() <= 5) {
    uint64_t all = 0;
    for (uint64_t b : pairAndBoard) all |= b;
    return MaskOfBits(all);
  }
  return MaskOfBits(Find(pairAndBoard, pairCount, -1, target));
}
