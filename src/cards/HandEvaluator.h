#pragma once
// The one evaluator behind every showdown, strength estimate and hand description.
//
// EvaluateHand reduces a set of cards to its HandValue (cards/HandValue.h) by trying, from the
// strongest down, straight flush, four of a kind, full house, flush, straight, three of a kind,
// two pairs, one pair and highest card; the first category present decides, and its kickers are
// always the highest cards outside the made combination. Each category also needs at least that
// many cards counted in `count` (5, 4, 5, 5, 5, 3, 4, 2, 1). The ace counts high, and low only in
// straights (ace to five). An empty mask is worth 0.
//
// It allocates nothing, is safe to call from any thread, and is table-driven for up to seven
// cards (about 400 KB of tables, built before main() starts in about 10 ms; larger sets and
// masks whose count is below their number of cards follow the rules step by step). Bits outside
// ranks 2 to 14 are ignored.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "cards/HandKeyTables.h"
#include "cards/HandMask.h"
#include "cards/HandValue.h"

// Defined inline at the end of this header: the tables' path is short enough for every caller.
inline HandValue EvaluateHand(const HandMask& mask);

// Builds the evaluator's tables if they are not built yet (they are, once main() has started);
// true when the table-driven paths below may be used.
bool PrepareHandEvaluator();

// The fast path for the game's own hot loops, without EvaluateHand's guards: the caller has made
// sure PrepareHandEvaluator() returned true (once, before the loop) and that a hand holds at most
// seven cards, all distinct and real. A HandKey is built card by card, or from a partial hand that
// is shared (a board) by adding the cards that differ.
struct HandKey {
  // The rank key (the sum of one constant per card, cards/HandKeyTables.h) in the low 32 bits and
  // four 4-bit suit counters in bits 32 to 47, each starting at 3 so that the top bit of a counter
  // is set once its suit holds five cards. bits as HandMask::bits.
  uint64_t key = uint64_t(0x3333) << 32;
  uint64_t bits = 0;
};

namespace handeval {

constexpr uint64_t FlushBits = uint64_t(0x8888) << 32;
constexpr int SuitPatterns = 1 << 13;   // the ranks 2 to 14 of one suit

// The key of each card by its bit number in HandMask::bits; 0 for the numbers of no card, among
// them 63, which stands for no card at all.
constexpr uint64_t NoCardBit = uint64_t(1) << 63;
inline constexpr std::array<uint64_t, 64> CardKeys = [] {
  std::array<uint64_t, 64> keys{};
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      keys[std::size_t(16 * suit + rank)] = HandKeyRankConstants[rank - 2] | uint64_t(1) << (32 + 4 * suit);
  return keys;
}();

struct Tables {
  HandValue ranks[HandKeyEntries];      // no flush: by the entry of the rank key
  HandValue flush[SuitPatterns];        // by the ranks of the suit that holds five or more
  // One suit's share of the whole hand: the rank key of its ranks in the bits of RankKeyBits, its
  // number of cards plus one from bit CountShift, and FlushFlag when they are five or more. Four
  // of them add up to the hand's rank key, its number of cards plus four, and, when one suit holds
  // five or more of at most seven cards, the flag. All zero until the tables are built, so that the
  // sum then counts -4 cards and no mask passes for one the tables cover.
  uint32_t suitRankKey[SuitPatterns];
};
constexpr uint32_t RankKeyBits = (uint32_t(1) << 25) - 1;   // all the rank keys of up to 52 cards
constexpr int CountShift = 25;
constexpr uint32_t FlushFlag = 0x80000000u;
constexpr int MaxTableCards = 7;
extern Tables TheTables;

inline HandValue ValueOfRankKey(uint32_t rankKey) {
  return TheTables.ranks[HandKeyRowOffsets[rankKey % HandKeyRowCount] + rankKey / HandKeyRowCount];
}

inline uint32_t SuitWord(uint64_t bits, int suit) { return uint32_t(bits >> (16 * suit + 2)) & (SuitPatterns - 1); }

}  // namespace handeval

// A blank card (bit 0) adds nothing.
inline HandKey WithCard(HandKey hand, uint64_t cardBit) {
  hand.key += handeval::CardKeys[std::size_t(std::countr_zero(cardBit | handeval::NoCardBit))];
  hand.bits |= cardBit;
  return hand;
}

// The union of two hands with no card in common.
inline HandKey Joined(const HandKey& a, const HandKey& b) { return {a.key + b.key - HandKey().key, a.bits | b.bits}; }

inline HandValue EvaluateHandKey(const HandKey& hand) {
  if (const uint64_t flush = hand.key & handeval::FlushBits) [[unlikely]] {
    const int suit = int(unsigned(std::countr_zero(flush) - 35) / 4);
    return handeval::TheTables.flush[handeval::SuitWord(hand.bits, suit)];
  }
  return handeval::ValueOfRankKey(uint32_t(hand.key));
}

namespace handeval {

HandValue FlushValueOfBits(uint64_t bits);

// Everything the tables' fast path leaves: flushes, more than seven cards, a count below the
// cards, and any mask before the tables are built.
HandValue EvaluateOutsideTables(const HandMask& mask);

// The four suits' shares added up (see Tables::suitRankKey).
inline uint32_t SuitShares(uint64_t bits) {
  const uint32_t* k = TheTables.suitRankKey;
  return k[SuitWord(bits, 0)] + k[SuitWord(bits, 1)] + k[SuitWord(bits, 2)] + k[SuitWord(bits, 3)];
}

}  // namespace handeval

// The guards read the number of cards from the shares, where a flush or unbuilt tables make it
// far more than seven.
inline HandValue EvaluateHand(const HandMask& mask) {
  using namespace handeval;
  const uint32_t shares = SuitShares(mask.bits);
  const uint32_t cards = (shares >> CountShift) - 4;
  if (cards > uint32_t(MaxTableCards) || int(cards) > mask.count) [[unlikely]]
    return EvaluateOutsideTables(mask);
  return ValueOfRankKey(shares & RankKeyBits);
}

// The same for a mask of at most seven cards of ranks 2 to 14, the count left aside.
inline HandValue EvaluateHandBits(uint64_t bits) {
  using namespace handeval;
  const uint32_t shares = SuitShares(bits);
  if (shares & FlushFlag) [[unlikely]]
    return FlushValueOfBits(bits);
  return ValueOfRankKey(shares & RankKeyBits);
}
