#pragma once
// The card-room Omaha hand on the evaluator's fast path (cards/HandEvaluator.h): the best five of
// exactly two own cards and three board cards, for the estimates' inner loops. Not an interface
// of the module.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "cards/HandEvaluator.h"

namespace twoandthree {

// A card as the evaluator's key and bit.
struct KeyedCard {
  uint64_t key = 0;
  uint64_t bit = 0;
};

inline HandKey With(HandKey hand, const KeyedCard& card) { return {hand.key + card.key, hand.bits | card.bit}; }

// The hand with two cards more; the card bits are looked at only for a flush.
inline HandValue ValueWithPair(const HandKey& hand, const KeyedCard& a, const KeyedCard& b) {
  HandKey five{hand.key + a.key + b.key, 0};
  if (five.key & handeval::FlushBits) [[unlikely]]
    five.bits = hand.bits | a.bit | b.bit;
  return EvaluateHandKey(five);
}

// A board of three to five cards, on which hands of own cards are valued by the card-room rule.
// What it works out (each card's value alone with the board, the board's threes) it keeps for the
// hands that follow, so one board serves every hand of a trial, or of a whole estimate.
class Board {
 public:
  // Nothing is worked out before a hand needs it: a board is made for every trial.
  Board(const KeyedCard* cards, int count) : count_(std::min(count, 5)) {
    for (int k = 0; k < count_; ++k) {
      cardKey_[k] = cards[k].key;
      cardBit_[k] = cards[k].bit;
      whole_ = With(whole_, cards[k]);
    }
  }

  // A pair of own cards (by their places in the hand) and its value with the whole board.
  struct Pair {
    HandValue whole;
    int8_t a, b;
  };

  // The pairs of `own` (2 to 4 cards) with their values with the whole board, the best first; the
  // house rule's lookups, made together so that they overlap. Returns how many (at most six).
  int Pairs(const KeyedCard* own, int ownCount, Pair* pairs) const {
    int pairCount = 0;
    for (int i = 0; i < ownCount; ++i)
      for (int j = i + 1; j < ownCount; ++j) pairs[pairCount++] = {ValueWithPair(whole_, own[i], own[j]), int8_t(i), int8_t(j)};
    int top = 0;
    for (int p = 1; p < pairCount; ++p) top = pairs[p].whole > pairs[top].whole ? p : top;
    std::swap(pairs[0], pairs[top]);
    return pairCount;
  }

  // The best hand of exactly two of `own` and three of the board when it is above `floor`;
  // otherwise some value not above `floor`. `pairs` are own's from Pairs. A pair's value with the
  // whole board is its card-room value whenever its best five holds both own cards, that is when
  // it beats each of the two alone with the board; only otherwise are the board's threes tried.
  // The best pair with the whole board comes first: when its value stands, no other can beat it.
  HandValue Resolve(const Pair* pairs, int pairCount, const KeyedCard* own, HandValue floor = 0) {
    HandValue best = 0;
    for (int p = 0; p < pairCount; ++p) {
      const Pair& pair = pairs[p];
      if (pair.whole <= std::max(best, floor)) continue;
      const KeyedCard& a = own[pair.a];
      const KeyedCard& b = own[pair.b];
      if (count_ <= 3 || pair.whole > std::max(Alone(a), Alone(b))) {
        best = pair.whole;
        if (p == 0) break;
        continue;
      }
      const int threes = Threes();
      for (int t = 0; t < threes; ++t) best = std::max(best, ValueWithPair({threeKey_[t], threeBits_[t]}, a, b));
    }
    return best;
  }

  HandValue Best(const KeyedCard* own, int ownCount, HandValue floor = 0) {
    Pair pairs[6] = {};
    const int pairCount = Pairs(own, ownCount, pairs);
    return Resolve(pairs, pairCount, own, floor);
  }

 private:
  HandValue Alone(const KeyedCard& card) {
    const int index = std::countr_zero(card.bit | handeval::NoCardBit);
    const uint64_t flag = uint64_t(1) << index;
    if (!(known_ & flag)) {
      alone_[index] = EvaluateHandKey(With(whole_, card));
      known_ |= flag;
    }
    return alone_[index];
  }
  int Threes() {
    if (threeCount_ < 0) {
      threeCount_ = 0;
      for (int a = 0; a < count_; ++a)
        for (int b = a + 1; b < count_; ++b)
          for (int c = b + 1; c < count_; ++c) {
            threeKey_[threeCount_] = HandKey().key + cardKey_[a] + cardKey_[b] + cardKey_[c];
            threeBits_[threeCount_++] = cardBit_[a] | cardBit_[b] | cardBit_[c];
          }
    }
    return threeCount_;
  }

  // Left unset until worked out: known_ says which values alone are.
  uint64_t cardKey_[5];
  uint64_t cardBit_[5];
  int count_;
  HandKey whole_;
  uint64_t threeKey_[10];
  uint64_t threeBits_[10];
  int threeCount_ = -1;
  uint64_t known_ = 0;
  HandValue alone_[64];
};

// A board of four or five cards that stays the same for a whole estimate, for hands of two own
// cards: the best five without a flush of every pair of ranks with three board cards is worked out
// once (a few hundred lookups), so that a hand then costs a table read, and a look at the flush
// table when its two cards share a suit that the board holds three of.
class FixedBoard {
 public:
  FixedBoard(const KeyedCard* cards, int count) {
    count_ = std::min(count, 5);
    uint32_t rankKeys[5];
    for (int k = 0; k < count_; ++k) {
      const int index = std::countr_zero(cards[k].bit | handeval::NoCardBit);
      rankKeys[k] = HandKeyRankConstants[(index % 16) - 2];
      suitRanks_[index / 16] |= uint32_t(1) << ((index % 16) - 2);
    }
    for (int suit = 0; suit < 4; ++suit)
      if (std::popcount(suitRanks_[suit]) >= 3) flushSuit_ = suit;
    uint32_t threes[10];
    int threeCount = 0;
    for (int a = 0; a < count_; ++a)
      for (int b = a + 1; b < count_; ++b)
        for (int c = b + 1; c < count_; ++c) threes[threeCount++] = rankKeys[a] + rankKeys[b] + rankKeys[c];
    for (int r = 0; r < 13; ++r)
      for (int q = r; q < 13; ++q) {
        HandValue best = 0;
        const uint32_t pair = HandKeyRankConstants[r] + HandKeyRankConstants[q];
        for (int t = 0; t < threeCount; ++t) best = std::max(best, handeval::ValueOfRankKey(pair + threes[t]));
        ranks_[0][r][q] = ranks_[0][q][r] = best;
        // Two cards of one suit cannot have one rank.
        const HandValue flush = flushSuit_ >= 0 && r != q ? std::max(best, FlushOf(flushSuit_, r, q)) : best;
        ranks_[1][r][q] = ranks_[1][q][r] = flush;
      }
  }

  // The hand of two own cards given as rank places (rank - 2, 0 to 12), each with whether it is of
  // the board's suit of three or more (FlushSuit): a table read either way.
  HandValue Of(int ra, bool fa, int rb, bool fb) const { return ranks_[fa & fb][ra][rb]; }
  // The suit the board holds three or more cards of, -1 for none (four or five cards hold at most
  // one such suit).
  int FlushSuit() const { return flushSuit_; }
  HandValue Of(const KeyedCard& a, const KeyedCard& b) const {
    const int ia = std::countr_zero(a.bit | handeval::NoCardBit), ib = std::countr_zero(b.bit | handeval::NoCardBit);
    const int ra = ia % 16 - 2, rb = ib % 16 - 2;
    if (ra < 0 || rb < 0 || ra > 12 || rb > 12) return 0;
    return Of(ra, ia / 16 == flushSuit_, rb, ib / 16 == flushSuit_);
  }

 private:
  // Three of the board's cards of the suit with the two own ones.
  HandValue FlushOf(int suit, int ra, int rb) const {
    const uint32_t own = (uint32_t(1) << ra) | (uint32_t(1) << rb);
    HandValue best = 0;
    for (uint32_t x = suitRanks_[suit]; x; x &= x - 1)
      for (uint32_t y = x & (x - 1); y; y &= y - 1)
        for (uint32_t z = y & (y - 1); z; z &= z - 1)
          best = std::max(best, handeval::TheTables.flush[own | (x & (0 - x)) | (y & (0 - y)) | (z & (0 - z))]);
    return best;
  }

  int count_ = 0;
  uint32_t suitRanks_[4] = {};
  int flushSuit_ = -1;
  // By whether both own cards are of the flush suit, then by their rank places.
  HandValue ranks_[2][13][13];
};

}  // namespace twoandthree
