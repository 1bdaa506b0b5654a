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
constexpr int MaxTableCards = 7;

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
// flush, by its ranks alone. The ranks alone are the base-5 number of cards per rank (at most four
// each), summed from one table entry per suit word, and a perfect hash maps it to its value.
constexpr int SuitPatterns = 1 << 13;             // the ranks 2 to 14 of one suit
constexpr uint32_t FlushFlag = 0x80000000u;       // the suit word holds five ranks or more
constexpr int BucketBits = 13;
constexpr int BucketCount = 1 << BucketBits;
constexpr int SlotBits = 17;
constexpr uint32_t SlotCount = 1u << SlotBits;    // room for the 76,155 rank patterns of 0 to 7 cards

struct Tables {
  // Base-5 digits of one suit word's ranks, plus FlushFlag. Four of them add up without carries:
  // the digits stay below 5 and the sum below 5^13 < 2^31, and at most one word carries the flag.
  uint32_t suitKey[SuitPatterns];
  HandValue flush[SuitPatterns];
  uint32_t displacement[BucketCount];
  HandValue ranks[SlotCount];
  uint64_t multiplier;
};

Tables TheTables;

uint32_t SuitWord(uint64_t bits, int suit) { return uint32_t(bits >> (16 * suit + LowestRank)) & (SuitPatterns - 1); }

uint32_t BucketOf(uint64_t hash) { return uint32_t(hash >> (64 - BucketBits)); }
uint32_t SlotOf(uint64_t hash) { return uint32_t(hash >> (64 - BucketBits - SlotBits)) & (SlotCount - 1); }

struct RankPattern {
  uint32_t key;
  HandValue value;
};

// Every multiset of ranks with at most four of a rank and at most seven in all, each with its
// value when no suit has five cards. Copies of a rank go to suits in turn, so no suit gets five.
void CollectPatterns(int rank, int cards, uint32_t key, uint64_t bits, int nextSuit, std::vector<RankPattern>& out) {
  if (rank > AceRank) {
    out.push_back({key, EvaluateByDetectors(bits, cards)});
    return;
  }
  uint32_t digit = 1;
  for (int r = LowestRank; r < rank; ++r) digit *= 5;
  for (int copies = 0; copies <= 4 && cards + copies <= MaxTableCards; ++copies) {
    uint64_t withRank = bits;
    int suit = nextSuit;
    for (int c = 0; c < copies; ++c, suit = (suit + 1) % 4) withRank |= CardBit(rank, suit);
    CollectPatterns(rank + 1, cards + copies, key + uint32_t(copies) * digit, withRank, suit, out);
  }
}

// Hash and displace: the patterns are spread over buckets by the top bits of one product, and each
// bucket, largest first, gets the first displacement under which all its slots are free.
bool PlacePatterns(const std::vector<RankPattern>& patterns, uint64_t multiplier, Tables& t) {
  std::vector<uint32_t> bucketStart(BucketCount + 1, 0);
  for (const RankPattern& p : patterns) ++bucketStart[BucketOf(p.key * multiplier) + 1];
  for (int b = 0; b < BucketCount; ++b) bucketStart[b + 1] += bucketStart[b];
  std::vector<uint32_t> members(patterns.size());
  std::vector<uint32_t> fill(bucketStart.begin(), bucketStart.end() - 1);
  for (uint32_t i = 0; i < patterns.size(); ++i) members[fill[BucketOf(patterns[i].key * multiplier)]++] = i;

  std::vector<uint32_t> order(BucketCount);
  for (uint32_t i = 0; i < BucketCount; ++i) order[i] = i;
  auto size = [&](uint32_t b) { return bucketStart[b + 1] - bucketStart[b]; };
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return size(a) > size(b); });

  std::vector<uint8_t> used(SlotCount, 0);
  std::vector<uint32_t> slots;
  for (uint32_t bucket : order) {
    t.displacement[bucket] = 0;
    const uint32_t first = bucketStart[bucket], n = size(bucket);
    if (n == 0) continue;
    bool placed = false;
    for (uint32_t d = 0; d < SlotCount && !placed; ++d) {
      slots.clear();
      for (uint32_t m = first; m < first + n; ++m) {
        uint32_t slot = SlotOf(patterns[members[m]].key * multiplier) ^ d;
        if (used[slot]) break;
        used[slot] = 2;   // taken for this try
        slots.push_back(slot);
      }
      placed = slots.size() == n;
      for (uint32_t slot : slots) used[slot] = placed ? 1 : 0;
      if (!placed) continue;
      for (uint32_t i = 0; i < n; ++i) t.ranks[slots[i]] = patterns[members[first + i]].value;
      t.displacement[bucket] = d;
    }
    if (!placed) return false;
  }
  t.multiplier = multiplier;
  return true;
}

bool BuildTables() {
  Tables& t = TheTables;
  for (uint32_t ranks = 0; ranks < SuitPatterns; ++ranks) {
    uint64_t bits = uint64_t(ranks) << LowestRank;
    const int n = std::popcount(ranks);
    t.flush[ranks] = EvaluateByDetectors(bits, n);
    uint32_t key = 0, digit = 1;
    for (int r = 0; r < 13; ++r, digit *= 5)
      if (ranks & (1u << r)) key += digit;
    t.suitKey[ranks] = key | (n >= 5 ? FlushFlag : 0);
  }
  std::vector<RankPattern> patterns;
  patterns.reserve(76155);
  CollectPatterns(LowestRank, 0, 0, 0, 0, patterns);
  // A multiplier fails only when two patterns of one bucket share a slot; the next one is tried.
  uint64_t multiplier = 0x9E3779B97F4A7C15ull;
  for (int attempt = 0; attempt < 64; ++attempt, multiplier += 0x6A09E667F3BCC908ull) {
    if (PlacePatterns(patterns, multiplier | 1, t)) return true;
  }
  Log::Warning("EvaluateHand: no perfect hash found for the rank patterns");
  return false;
}

bool TablesReady() {
  static const bool ready = BuildTables();
  return ready;
}

[[gnu::noinline]] HandValue EvaluateFlush(uint64_t bits) {
  for (int suit = 0; suit < 4; ++suit) {
    uint32_t word = SuitWord(bits, suit);
    if (std::popcount(word) >= 5) return TheTables.flush[word];
  }
  return 0;
}

}  // namespace

void PrepareHandEvaluator() { (void)TablesReady(); }

HandValue EvaluateHand(const HandMask& mask) {
  const bool ready = TablesReady();
  const uint64_t bits = mask.bits & ValidBits;
  const int cards = std::popcount(bits);
  // A count below the number of bits, or more than seven cards, leaves the tables' ground.
  if (cards > MaxTableCards || mask.count < cards || !ready) [[unlikely]]
    return EvaluateByDetectors(bits, mask.count);

  const Tables& t = TheTables;
  const uint32_t key = t.suitKey[SuitWord(bits, 0)] + t.suitKey[SuitWord(bits, 1)] + t.suitKey[SuitWord(bits, 2)] +
                       t.suitKey[SuitWord(bits, 3)];
  if (key & FlushFlag) [[unlikely]]
    return EvaluateFlush(bits);
  const uint64_t hash = uint64_t(key) * t.multiplier;
  return t.ranks[SlotOf(hash) ^ t.displacement[BucketOf(hash)]];
}
