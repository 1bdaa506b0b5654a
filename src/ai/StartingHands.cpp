#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/TrialDeal.h"

using namespace trialdeal;

namespace {

struct HoldemStarts {
  std::array<std::array<float, CardCount>, CardCount> share{};
  HoldemStarts() {
    // Each of the 169 kinds of starting hands by its equity against one and against four random
    // hands, from a fixed sample, so the order is the same in every run.
    struct Kind {
      int high, low;
      bool suited;
      float score;
      int combos;
    };
    std::vector<Kind> kinds;
    TrialRandom random(0x51A7E5EEDull);
    for (int high = 2; high <= 14; ++high)
      for (int low = 2; low <= high; ++low)
        for (int suited = 0; suited < (high == low ? 1 : 2); ++suited) {
          const int a = 4 * (high - 2);
          const int b = 4 * (low - 2) + (suited ? 0 : 1);
          kinds.push_back({high, low, suited != 0, Score(a, b, random), high == low ? 6 : suited ? 4 : 12});
        }
    std::sort(kinds.begin(), kinds.end(), [](const Kind& x, const Kind& y) { return x.score > y.score; });
    int better = 0;
    for (const Kind& kind : kinds) {
      const float value = (float(better) + 0.5f * float(kind.combos)) / float(ComboCount);
      better += kind.combos;
      for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2) {
          if ((s1 == s2) != kind.suited && kind.high != kind.low) continue;
          if (kind.high == kind.low && s1 == s2) continue;
          const int a = 4 * (kind.high - 2) + s1;
          const int b = 4 * (kind.low - 2) + s2;
          share[size_t(a)][size_t(b)] = share[size_t(b)][size_t(a)] = value;
        }
    }
  }

  static float Score(int a, int b, TrialRandom& random) {
    constexpr int Trials = 500;
    const auto& cards = Cards();
    float total = 0;
    for (int opponents : {1, 4}) {
      float won = 0;
      for (int t = 0; t < Trials; ++t) {
        uint64_t used = cards.bit[size_t(a)] | cards.bit[size_t(b)];
        int holes[8];
        for (int k = 0; k < 2 * opponents; ++k) holes[k] = random.FreeCard(used);
        HandKey board;
        for (int k = 0; k < 5; ++k) board = Plus(board, random.FreeCard(used));
        const HandValue mine = ValueWith(board, a, b);
        HandValue best = 0;
        for (int k = 0; k < opponents; ++k) best = std::max(best, ValueWith(board, holes[2 * k], holes[2 * k + 1]));
        won += mine > best ? 1.0f : mine == best ? 0.5f : 0.0f;
      }
      // Against four the fair share is a fifth: scaled so that both count alike.
      total += won / float(Trials) * (opponents == 1 ? 1.0f : 2.5f);
    }
    return total;
  }
};
const HoldemStarts& Starts() {
  static const HoldemStarts starts;
  return starts;
}

// A rough worth of four Omaha cards: the two best pairs of them, pairs and suits and closeness
// counting, three or four of a rank counting against.
float OmahaScore(const int* four) {
  float pairs[6];
  int count = 0;
  int rankCount[15] = {};
  for (int k = 0; k < 4; ++k) ++rankCount[RankOf(four[k])];
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const int hi = std::max(RankOf(four[i]), RankOf(four[j]));
      const int lo = std::min(RankOf(four[i]), RankOf(four[j]));
      float score = hi == lo ? 2.0f * float(hi) + 8.0f : float(hi) + 0.5f * float(lo);
      if (SuitOf(four[i]) == SuitOf(four[j])) score += 4.0f + (hi == 14 ? 2.0f : 0.0f);
      const int gap = hi - lo;
      if (gap > 0 && gap <= 3) score += float(4 - gap);
      pairs[count++] = score;
    }
  std::sort(pairs, pairs + 6, [](float x, float y) { return x > y; });
  float score = pairs[0] + 0.6f * pairs[1];
  for (int rank = 2; rank <= 14; ++rank)
    if (rankCount[rank] >= 3) score -= 10.0f;
  return score;
}

struct OmahaStarts {
  static constexpr int Sample = 20000;
  std::vector<float> sorted;   // ascending
  OmahaStarts() {
    TrialRandom random(0x0AA4A5EEDull);
    sorted.reserve(Sample);
    for (int s = 0; s < Sample; ++s) {
      uint64_t used = 0;
      int four[4];
      for (int& card : four) card = random.FreeCard(used);
      sorted.push_back(OmahaScore(four));
    }
    std::sort(sorted.begin(), sorted.end());
  }
  // The share of hands better than this score.
  float ShareAbove(float score) const {
    const auto at = std::upper_bound(sorted.begin(), sorted.end(), score);
    return float(sorted.end() - at) / float(sorted.size());
  }
};
const OmahaStarts& OmahaStartTable() {
  static const OmahaStarts starts;
  return starts;
}

// The share of every four cards, worked out once: a strong seat reading an Omaha range tries
// thousands of hands a decision, and scoring each afresh cost more than the rest of its estimate.
// Kept as the count of the sample above it, so the share is exactly the one ShareAbove gives.
class OmahaShares {
 public:
  OmahaShares() : counts_(Choose(52, 4)) {
    const OmahaStarts& starts = OmahaStartTable();
    const auto sample = int64_t(starts.sorted.size());
    int four[4];
    for (four[3] = 3; four[3] < 52; ++four[3])
      for (four[2] = 2; four[2] < four[3]; ++four[2])
        for (four[1] = 1; four[1] < four[2]; ++four[1])
          for (four[0] = 0; four[0] < four[1]; ++four[0]) {
            const auto at = std::upper_bound(starts.sorted.begin(), starts.sorted.end(), OmahaScore(four));
            counts_[Index(four[0], four[1], four[2], four[3])] = uint16_t(sample - (at - starts.sorted.begin()));
          }
    sample_ = float(sample);
  }
  float Share(const int* four) const {
    int c[4] = {four[0], four[1], four[2], four[3]};
    std::sort(c, c + 4);
    return float(counts_[Index(c[0], c[1], c[2], c[3])]) / sample_;
  }
  // Every set of four, the best first, packed as PackedFour does; and their counts in that order.
  void Order(std::vector<uint32_t>& hands, std::vector<uint16_t>& counts) const {
    hands.clear();
    int four[4];
    for (four[3] = 3; four[3] < 52; ++four[3])
      for (four[2] = 2; four[2] < four[3]; ++four[2])
        for (four[1] = 1; four[1] < four[2]; ++four[1])
          for (four[0] = 0; four[0] < four[1]; ++four[0]) hands.push_back(PackFour(four));
    std::stable_sort(hands.begin(), hands.end(), [&](uint32_t x, uint32_t y) { return CountOf(x) < CountOf(y); });
    counts.clear();
    for (uint32_t hand : hands) counts.push_back(CountOf(hand));
  }
  float SampleSize() const { return sample_; }

 private:
  static constexpr size_t Choose(int n, int k) {
    size_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * size_t(n - k + i) / size_t(i);
    return r;
  }
  // The position of four different cards a < b < c < d among all sets of four.
  static size_t Index(int a, int b, int c, int d) {
    return Choose(a, 1) + (b >= 2 ? Choose(b, 2) : 0) + (c >= 3 ? Choose(c, 3) : 0) + Choose(d, 4);
  }
  uint16_t CountOf(uint32_t packed) const {
    int four[4];
    UnpackFour(packed, four);
    return counts_[Index(four[0], four[1], four[2], four[3])];
  }
  std::vector<uint16_t> counts_;
  float sample_ = 1;
};
static_assert(OmahaStarts::Sample <= 65535, "the counts fit 16 bits");

const OmahaShares& OmahaShareTable() {
  static const OmahaShares shares;
  return shares;
}

// The sets of four by their share, worked out once: a range of the best hands is a run from the
// start, so a seat's hands are dealt from it without trying and refusing others.
struct OmahaOrder {
  std::vector<uint32_t> hands;
  std::vector<uint16_t> counts;
  OmahaOrder() { OmahaShareTable().Order(hands, counts); }
};
const OmahaOrder& OmahaOrderTable() {
  static const OmahaOrder order;
  return order;
}

}  // namespace

namespace trialdeal {

float HoldemShareOf(int a, int b) { return Starts().share[size_t(a)][size_t(b)]; }

float OmahaShareOf(const int* four) { return OmahaShareTable().Share(four); }

const uint32_t* OmahaHandsByShare() { return OmahaOrderTable().hands.data(); }

size_t OmahaHandsWithin(float keep) {
  const OmahaOrder& order = OmahaOrderTable();
  const float sample = OmahaShareTable().SampleSize();
  // The same test as OmahaShareOf(four) <= keep, on the counts in order.
  const auto end = std::partition_point(order.counts.begin(), order.counts.end(),
                                        [&](uint16_t count) { return float(count) / sample <= keep; });
  return size_t(end - order.counts.begin());
}

}  // namespace trialdeal

float HoldemStartingShare(const Card& a, const Card& b) {
  if (!IsRealCard(a) || !IsRealCard(b)) return 1.0f;
  return Starts().share[size_t(NumberOf(a))][size_t(NumberOf(b))];
}

float OmahaStartingShare(const std::vector<Card>& cards) {
  if (cards.size() < 4) return 1.0f;
  int four[4];
  for (int k = 0; k < 4; ++k) {
    if (!IsRealCard(cards[size_t(k)])) return 1.0f;
    four[k] = NumberOf(cards[size_t(k)]);
  }
  return OmahaStartTable().ShareAbove(OmahaScore(four));
}

