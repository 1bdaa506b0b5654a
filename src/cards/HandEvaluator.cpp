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
// flush, by its ranks alone, through a perfect hash of the rank-count pattern.
constexpr int FlushTableSize = 1 << 13;           // the ranks 2 to 14 of one suit
constexpr int BucketBits = 13;
constexpr int BucketCount = 1 << BucketBits;
constexpr int SlotBits = 17;
constexpr uint32_t SlotCount = 1u << SlotBits;    // room for the 76,155 rank patterns of 0 to 7 cards

struct Tables {
  HandValue flush[FlushTableSize];
  uint32_t displacement[BucketCount];
  HandValue ranks[SlotCount];
  uint64_t multiplier;
};

Tables TheTables;

uint64_t RankPatternKey(uint32_t any, uint32_t pairs, uint32_t trips, uint32_t quads) {
  uint64_t key = uint64_t(any) | uint64_t(pairs) << 16 | uint64_t(trips) << 32 | uint64_t(quads) << 48;
  // Folding the high words down lets every word reach the bits that the product's top keeps.
  return key ^ (key >> 28);
}

uint32_t BucketOf(uint64_t hash) { return uint32_t(hash >> (64 - BucketBits)); }
uint32_t SlotOf(uint64_t hash) { return uint32_t(hash >> (64 - BucketBits - SlotBits)) & (SlotCount - 1); }

struct RankPattern {
  uint64_t key;
  HandValue value;
};

// Every multiset of ranks with at most four of a rank and at most seven in all, each with its
// value when no suit has five cards. Copies of a rank go to suits in turn, so no suit gets five.
void CollectPatterns(int rank, int cards, uint64_t bits, int nextSuit, std::vector<RankPattern>& out) {
  if (rank > AceRank) {
    SuitWords s = Split(bits);
    out.push_back({RankPatternKey(s.any, s.pairs, s.trips, s.quads), EvaluateByDetectors(bits, cards)});
    return;
  }
  for (int copies = 0; copies <= 4 && cards + copies <= MaxTableCards; ++copies) {
    uint64_t withRank = bits;
    int suit = nextSuit;
    for (int c = 0; c < copies; ++c, suit = (suit + 1) % 4) withRank |= CardBit(rank, suit);
    CollectPatterns(rank + 1, cards + copies, withRank, suit, out);
  }
}

// Hash and displace: the patterns are spread over buckets by the top bits of one product, and each
// bucket, largest first, gets the first displacement under which all its slots are free.
bool PlacePatterns(const std::vector<RankPattern>& patterns, uint64_t multiplier, Tables& t) {
  std::vector<std::vector<const RankPattern*>> buckets(BucketCount);
  for (const RankPattern& p : patterns) buckets[BucketOf(p.key * multiplier)].push_back(&p);
  std::vector<uint32_t> order(BucketCount);
  for (uint32_t i = 0; i < BucketCount; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });
  std::vector<bool> used(SlotCount, false);
  std::vector<uint32_t> slots;
  for (uint32_t bucket : order) {
    const auto& members = buckets[bucket];
    t.displacement[bucket] = 0;
    if (members.empty()) continue;
    bool placed = false;
    for (uint32_t d = 0; d < SlotCount && !placed; ++d) {
      slots.clear();
      for (const RankPattern* p : members) {
        uint32_t slot = SlotOf(p->key * multiplier) ^ d;
        if (used[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
        slots.push_back(slot);
      }
      if (slots.size() != members.size()) continue;
      for (size_t i = 0; i < members.size(); ++i) {
        used[slots[i]] = true;
        t.ranks[slots[i]] = members[i]->value;
      }
      t.displacement[bucket] = d;
      placed = true;
    }
    if (!placed) return false;
  }
  t.multiplier = multiplier;
  return true;
}

bool BuildTables() {
  Tables& t = TheTables;
  for (uint32_t ranks = 0; ranks < FlushTableSize; ++ranks) {
    uint64_t bits = uint64_t(ranks) << LowestRank;
    t.flush[ranks] = EvaluateByDetectors(bits, std::popcount(ranks));
  }
  std::vector<RankPattern> patterns;
  patterns.reserve(76155);
  CollectPatterns(LowestRank, 0, 0, 0, patterns);
  // A multiplier fails only when two patterns of one bucket share a slot; the next one is tried.
  uint64_t multiplier = 0x9E3779B97F4A7C15ull;
  for (int attempt = 0; attempt < 64; ++attempt, multiplier += 0x6A09E667F3BCC908ull) {
    if (PlacePatterns(patterns, multiplier | 1, t)) return true;
  }
  Log::Write("EvaluateHand: no perfect hash found for the rank patterns");
  return false;
}

bool TablesReady() {
  static const bool ready = BuildTables();
  return ready;
}

}  // namespace

void PrepareHandEvaluator() { (void)TablesReady(); }

HandValue EvaluateHand(const HandMask& mask) {
  const bool ready = TablesReady();
  const uint64_t bits = mask.bits & ValidBits;
  const uint32_t w0 = uint32_t(bits) & 0xFFFF, w1 = uint32_t(bits >> 16) & 0xFFFF;
  const uint32_t w2 = uint32_t(bits >> 32) & 0xFFFF, w3 = uint32_t(bits >> 48);
  const int cards = std::popcount(bits);
  // A count below the number of bits, or more than seven cards, leaves the tables' ground.
  if (cards > MaxTableCards || mask.count < cards || !ready) [[unlikely]]
    return EvaluateByDetectors(bits, mask.count);

  const uint32_t flushWord = (std::popcount(w0) >= 5 ? w0 : 0) | (std::popcount(w1) >= 5 ? w1 : 0) |
                             (std::popcount(w2) >= 5 ? w2 : 0) | (std::popcount(w3) >= 5 ? w3 : 0);
  if (flushWord) return TheTables.flush[flushWord >> LowestRank];

  const uint32_t any = w0 | w1 | w2 | w3;
  const uint32_t pairs = (w0 & w1) | (w2 & w3) | ((w0 | w1) & (w2 | w3));
  const uint32_t trips = (w0 & w1 & (w2 | w3)) | (w2 & w3 & (w0 | w1));
  const uint32_t quads = w0 & w1 & w2 & w3;
  const uint64_t hash = RankPatternKey(any, pairs, trips, quads) * TheTables.multiplier;
  return TheTables.ranks[SlotOf(hash) ^ TheTables.displacement[BucketOf(hash)]];
}
