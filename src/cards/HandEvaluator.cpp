#include "cards/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include "base/Log.h"

namespace {

constexpr uint64_t RankBits = 0x7FFC;   // ranks 2 to 14 of one suit word
constexpr uint64_t ValidBits = RankBits | RankBits << 16 | RankBits << 32 | RankBits << 48;
using handeval::MaxTableCards;

// A suit's share keeps its rank key below CountShift even with all four suits full.
static_assert([] {
  uint64_t all = 0;
  for (uint32_t c : HandKeyRankConstants) all += c;
  return 4 * all <= handeval::RankKeyBits;
}());

struct SuitWords {
  uint32_t w[4];
  uint32_t any, pairs, trips, quads;   // ranks held in at least 1, 2, 3 and 4 suits
};

SuitWords Split(uint64_t bits) {
  SuitWords s;
  for (int i = 0; i < 4; ++i) s.w[i] = uint32_t(bits >> (16 * i)) & 0xFFFF;
  uint32_t a = s.w[0], b = s.w[1], c = s.w[2], d = s.w[3];
  s.any = a | b | c | d;
  s.pairs = (a & b) | (c & d) | ((a | b) & (c | d));
  s.trips = (a & b & (c | d)) | (c & d & (a | b));
  s.quads = a & b & c & d;
  return s;
}

int HighestRank(uint32_t rankMask) { return std::bit_width(rankMask) - 1; }

uint32_t RankBit(int rank) { return uint32_t(1) << rank; }

// Top rank of the highest run of five in a rank mask, the ace also standing for rank 1; 0 if none.
int StraightTop(uint32_t ranks) {
  if (ranks & RankBit(AceRank)) ranks |= RankBit(1);
  uint32_t runs = ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4);
  return runs ? HighestRank(runs) + 4 : 0;
}

// Cards left per rank, for taking kickers one at a time from the top.
struct RankCounts {
  int n[AceRank + 1] = {};

  explicit RankCounts(const SuitWords& s) {
    for (int r = LowestRank; r <= AceRank; ++r)
      for (int i = 0; i < 4; ++i) n[r] += (s.w[i] >> r) & 1;
  }
  // The highest card left, removed; 0 when none is left.
  int TakeHighest() {
    for (int r = AceRank; r >= LowestRank; --r)
      if (n[r] > 0) {
        --n[r];
        return r;
      }
    return 0;
  }
};

HandValue FlushValue(const SuitWords& s) {
  int ranks[4][5];
  int length[4] = {};
  for (int r = AceRank; r >= LowestRank; --r)
    for (int i = 0; i < 4; ++i) {
      if (!((s.w[i] >> r) & 1)) continue;
      ranks[i][length[i]++] = r;
      if (length[i] == 5) {
        const int* f = ranks[i];
        return MakeHandValue(HandCategory::Flush, f[0], f[1], f[2], f[3], f[4]);
      }
    }
  return 0;
}

// The detectors one after the other, exactly as the rules state them. Used for masks outside the
// tables and to fill the tables.
HandValue EvaluateByDetectors(uint64_t bits, int count) {
  const SuitWords s = Split(bits & ValidBits);
  if (count >= 5) {
    int top = 0;
    for (uint32_t word : s.w) top = std::max(top, StraightTop(word));
    if (top) return MakeHandValue(HandCategory::StraightFlush, 0, 0, 0, 0, top);
  }
  if (count >= 4 && s.quads) {
    int q = HighestRank(s.quads);
    uint32_t rest = s.any & ~RankBit(q);
    return MakeHandValue(HandCategory::FourOfaKind, q, q, 0, 0, rest ? HighestRank(rest) : 0);
  }
  if (count >= 5 && s.trips) {
    int t = HighestRank(s.trips);
    uint32_t pairs = s.pairs;
    if (std::popcount(pairs) >= 2) {
      int a = HighestRank(pairs);
      int b = HighestRank(pairs & ~RankBit(a));
      int p = a == t ? b : a;
      return MakeHandValue(HandCategory::FullHouse, t, t, t, p, p);
    }
  }
  if (count >= 5) {
    if (HandValue flush = FlushValue(s)) return flush;
    if (int top = StraightTop(s.any)) return MakeHandValue(HandCategory::Straight, 0, 0, 0, 0, top);
  }
  RankCounts left(s);
  if (count >= 3 && s.trips) {
    int t = HighestRank(s.trips);
    left.n[t] -= 3;
    int k1 = left.TakeHighest();
    int k2 = left.TakeHighest();
    return MakeHandValue(HandCategory::ThreeOfaKind, t, t, t, k1, k2);
  }
  if (count >= 4 && std::popcount(s.pairs) >= 2) {
    int a = HighestRank(s.pairs);
    int b = HighestRank(s.pairs & ~RankBit(a));
    left.n[a] -= 2;
    left.n[b] -= 2;
    return MakeHandValue(HandCategory::TwoPairs, a, a, b, b, left.TakeHighest());
  }
  if (count >= 2 && s.pairs) {
    int a = HighestRank(s.pairs);
    left.n[a] -= 2;
    int k1 = left.TakeHighest();
    int k2 = left.TakeHighest();
    int k3 = left.TakeHighest();
    return MakeHandValue(HandCategory::OnePair, a, a, k1, k2, k3);
  }
  if (count >= 1 && s.any) {
    int c[5];
    for (int& k : c) k = left.TakeHighest();
    return MakeHandValue(HandCategory::HighestCard, c[0], c[1], c[2], c[3], c[4]);
  }
  return 0;
}

// Up to seven cards hold at most one suit of five or more, and then nothing above a flush but a
// straight flush is possible; so a hand is either looked up by its flush suit's ranks, or, with no
// flush, by its rank key alone (cards/HandKeyTables.h).

// Every multiset of ranks with at most four of a rank and at most seven in all goes to its entry
// with its value when no suit has five cards: copies of a rank go to suits in turn. False if an
// entry is out of range or met twice, which only a damaged key table can cause.
bool CollectPatterns(int rank, int cards, uint32_t key, uint64_t bits, int nextSuit, handeval::Tables& t,
                     std::vector<bool>& filled) {
  if (rank > AceRank) {
    const uint32_t entry = HandKeyRowOffsets[key % HandKeyRowCount] + key / HandKeyRowCount;
    if (entry >= HandKeyEntries || filled[entry]) return false;
    filled[entry] = true;
    t.ranks[entry] = EvaluateByDetectors(bits, cards);
    return true;
  }
  for (int copies = 0; copies <= 4 && cards + copies <= MaxTableCards; ++copies) {
    uint64_t withRank = bits;
    int suit = nextSuit;
    for (int c = 0; c < copies; ++c, suit = (suit + 1) % 4) withRank |= CardBit(rank, suit);
    const uint32_t withKey = key + uint32_t(copies) * HandKeyRankConstants[rank - LowestRank];
    if (!CollectPatterns(rank + 1, cards + copies, withKey, withRank, suit, t, filled)) return false;
  }
  return true;
}

// The suits' shares come last: until they are there, no mask takes the tables' path.
bool BuildTables(handeval::Tables& t) {
  for (uint32_t ranks = 0; ranks < handeval::SuitPatterns; ++ranks) {
    const int n = std::popcount(ranks);
    t.flush[ranks] = n >= 5 ? EvaluateByDetectors(uint64_t(ranks) << LowestRank, n) : 0;
  }
  std::vector<bool> filled(HandKeyEntries, false);
  if (!CollectPatterns(LowestRank, 0, 0, 0, 0, t, filled)) {
    Log::Warning("EvaluateHand: the rank key table does not fit its rank patterns");
    return false;
  }
  for (uint32_t ranks = 0; ranks < handeval::SuitPatterns; ++ranks) {
    const int n = std::popcount(ranks);
    uint32_t key = 0;
    for (int r = 0; r < HandKeyRanks; ++r)
      if (ranks & (1u << r)) key += HandKeyRankConstants[r];
    t.suitRankKey[ranks] = key | uint32_t(n + 1) << handeval::CountShift | (n >= 5 ? handeval::FlushFlag : 0);
  }
  return true;
}

bool BuildOnce() {
  static const bool ready = BuildTables(handeval::TheTables);
  return ready;
}

// Built during static initialisation, before main(); a call from another file's static
// initialiser that comes earlier sees false here and takes the rules' path.
const bool ReadyAtStart = BuildOnce();

}  // namespace

handeval::Tables handeval::TheTables;

bool PrepareHandEvaluator() { return BuildOnce(); }

HandValue handeval::FlushValueOfBits(uint64_t bits) {
  for (int suit = 0; suit < 4; ++suit) {
    const uint32_t word = SuitWord(bits, suit);
    if (std::popcount(word) >= 5) return TheTables.flush[word];
  }
  return 0;
}

HandValue handeval::EvaluateOutsideTables(const HandMask& mask) {
  const uint64_t bits = mask.bits & ValidBits;
  const int cards = std::popcount(bits);
  // A count below the number of bits, or more than seven cards, leaves the tables' ground.
  if (cards > MaxTableCards || mask.count < cards || !ReadyAtStart) return EvaluateByDetectors(bits, mask.count);
  return EvaluateHandBits(bits);
}
