#include "cards/BestFive.h"

#include <bit>

#include "cards/HandEvaluator.h"
#include "cards/PlayerHand.h"

namespace {

// The bits of the list's real cards, each card once, at most `limit` of them.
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

// The five of `pool` worth `target` with the most of the first `ownCount` cards among them, and
// exactly `fromOwn` of those when it is not -1; 0 when no five is worth it.
struct Search {
  const std::vector<uint64_t>& pool;
  uint64_t ownBits;
  int fromOwn;
  HandValue target;
  uint64_t best = 0;
  int bestOwn = -1;

  void Run(size_t next, int chosen, uint64_t bits) {
    if (chosen == 5) {
      const int own = std::popcount(bits & ownBits);
      if ((fromOwn >= 0 && own != fromOwn) || own <= bestOwn) return;
      if (EvaluateHand(MaskOfBits(bits)) != target) return;
      bestOwn = own;
      best = bits;
      return;
    }
    for (size_t i = next; i + size_t(5 - chosen) <= pool.size(); ++i) Run(i + 1, chosen + 1, bits | pool[i]);
  }
};

uint64_t Find(const std::vector<uint64_t>& pool, size_t ownCount, int fromOwn, HandValue target) {
  uint64_t own = 0;
  for (size_t i = 0; i < ownCount && i < pool.size(); ++i) own |= pool[i];
  Search search{pool, own, fromOwn, target};
  search.Run(0, 0, 0);
  return search.best;
}

uint64_t AllOf(const std::vector<uint64_t>& pool) {
  uint64_t all = 0;
  for (uint64_t bit : pool) all |= bit;
  return all;
}

}  // namespace

HandMask BestFiveCards(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha, OmahaHandRule rule) {
  if (omaha && rule == OmahaHandRule::ExactlyTwo) return PlayerHandMask(own, board, omaha, rule);
  const HandValue target = HandValueOf(own, board, omaha);
  std::vector<uint64_t> pool = RealBits(own, omaha ? 4 : own.size());
  const size_t ownCount = pool.size();
  for (uint64_t bit : RealBits(board, board.size()))
    if ((AllOf(pool) & bit) == 0) pool.push_back(bit);
  if (!omaha) return MaskOfBits(pool.size() <= 5 ? AllOf(pool) : Find(pool, ownCount, -1, target));
  if (const uint64_t twoAndThree = Find(pool, ownCount, 2, target)) return MaskOfBits(twoAndThree);
  // The table's rule lets a board play by itself: the five among the best pair and the board.
  std::vector<uint64_t> pairAndBoard = RealBits(BestOmahaPair(own, board), 2);
  const size_t pairCount = pairAndBoard.size();
  pairAndBoard.insert(pairAndBoard.end(), pool.begin() + long(ownCount), pool.end());
  if (pairAndBoard.size() <= 5) return MaskOfBits(AllOf(pairAndBoard));
  return MaskOfBits(Find(pairAndBoard, pairCount, -1, target));
}
