// Speed of the hand evaluator: random 7- and 5-card hands from pre-generated masks, the same 7-card
// hands built card by card on the game's own fast path, every one of the 133,784,560 7-card hands
// in turn (as masks, card by card, and joined from keys made once per card), and loops shaped like a computer player's estimate (1000 simulated deals, 8 hands each).
// The card-by-card reference evaluator of the tests runs on the same hands in the same run, and
// each throughput is printed at the end as a multiple of the reference's, a figure that holds
// across machines and across a noisy one better than the times themselves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/Random.h"
#include "cards/Deck.h"
#include "cards/HandEvaluator.h"
#include "cards/HandTestSupport.h"

namespace {

constexpr int AllSevenCardHands = 133784560;

std::vector<HandMask> RandomMasks(int cardsPerHand, size_t count) {
  std::mt19937_64 rng(12345);
  std::vector<HandMask> masks;
  masks.reserve(count);
  while (masks.size() < count) {
    HandMask m;
    while (m.count < cardsPerHand) {
      int index = int(rng() % 52);
      uint64_t bit = CardBit(LowestRank + index / 4, index % 4);
      if (m.bits & bit) continue;
      m.bits |= bit;
      ++m.count;
    }
    masks.push_back(m);
  }
  return masks;
}

void EvaluateRandom(benchmark::State& state, int cardsPerHand) {
  PrepareHandEvaluator();
  const std::vector<HandMask> masks = RandomMasks(cardsPerHand, 1 << 16);
  HandValue sum = 0;
  for (auto _ : state) {
    for (const HandMask& m : masks) sum += EvaluateHand(m);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(masks.size()));
}

void BM_Evaluate7Random(benchmark::State& state) { EvaluateRandom(state, 7); }
void BM_Evaluate5Random(benchmark::State& state) { EvaluateRandom(state, 5); }
BENCHMARK(BM_Evaluate7Random);
BENCHMARK(BM_Evaluate5Random);

// The tests' reference evaluator on a smaller set of the same hands (it is far slower).
void ReferenceRandom(benchmark::State& state, int cardsPerHand) {
  const std::vector<HandMask> masks = RandomMasks(cardsPerHand, 1 << 12);
  HandValue sum = 0;
  for (auto _ : state) {
    for (const HandMask& m : masks) sum += cardtest::ReferenceValue(m);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(masks.size()));
}

void BM_Reference7Random(benchmark::State& state) { ReferenceRandom(state, 7); }
void BM_Reference5Random(benchmark::State& state) { ReferenceRandom(state, 5); }
BENCHMARK(BM_Reference7Random);
BENCHMARK(BM_Reference5Random);

// Every 7-card hand, each mask made from the one before by adding one card (the public entry).
void BM_EnumerateAll7Masks(benchmark::State& state) {
  PrepareHandEvaluator();
  uint64_t cards[52];
  for (int k = 0; k < 52; ++k) cards[k] = CardBit(LowestRank + k / 4, k % 4);
  HandValue sum = 0;
  for (auto _ : state) {
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d)
            for (int e = d + 1; e < 52; ++e) {
              const uint64_t five = cards[a] | cards[b] | cards[c] | cards[d] | cards[e];
              for (int f = e + 1; f < 52; ++f)
                for (int g = f + 1; g < 52; ++g) sum += EvaluateHand({7, five | cards[f] | cards[g]});
            }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * AllSevenCardHands);
}
BENCHMARK(BM_EnumerateAll7Masks)->Unit(benchmark::kMillisecond);

// The game's card-by-card path (HandKey), as the strength estimate uses it.
void BM_Evaluate7RandomKeys(benchmark::State& state) {
  if (!PrepareHandEvaluator()) state.SkipWithError("the evaluator's tables are missing");
  const std::vector<HandMask> masks = RandomMasks(7, 1 << 16);
  // Each card as a one-card hand made once, and each hand as seven card numbers, so that a hand
  // is seven additions.
  HandKey oneCard[52];
  for (int k = 0; k < 52; ++k) oneCard[k] = WithCard(HandKey(), CardBit(LowestRank + k / 4, k % 4));
  std::vector<uint8_t> cards;
  for (const HandMask& m : masks)
    for (int k = 0; k < 52; ++k)
      if (m.bits & oneCard[k].bits) cards.push_back(uint8_t(k));
  HandValue sum = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < cards.size(); k += 7) {
      HandKey hand = oneCard[cards[k]];
      for (size_t c = k + 1; c < k + 7; ++c) hand = Joined(hand, oneCard[cards[c]]);
      sum += EvaluateHandKey(hand);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(masks.size()));
}
BENCHMARK(BM_Evaluate7RandomKeys);

void BM_EnumerateAll7Keys(benchmark::State& state) {
  if (!PrepareHandEvaluator()) state.SkipWithError("the evaluator's tables are missing");
  uint64_t cards[52];
  for (int k = 0; k < 52; ++k) cards[k] = CardBit(LowestRank + k / 4, k % 4);
  HandValue sum = 0;
  for (auto _ : state) {
    for (int a = 0; a < 52; ++a) {
      const HandKey ka = WithCard(HandKey(), cards[a]);
      for (int b = a + 1; b < 52; ++b) {
        const HandKey kb = WithCard(ka, cards[b]);
        for (int c = b + 1; c < 52; ++c) {
          const HandKey kc = WithCard(kb, cards[c]);
          for (int d = c + 1; d < 52; ++d) {
            const HandKey kd = WithCard(kc, cards[d]);
            for (int e = d + 1; e < 52; ++e) {
              const HandKey ke = WithCard(kd, cards[e]);
              for (int f = e + 1; f < 52; ++f) {
                const HandKey kf = WithCard(ke, cards[f]);
                for (int g = f + 1; g < 52; ++g) sum += EvaluateHandKey(WithCard(kf, cards[g]));
              }
            }
          }
        }
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * AllSevenCardHands);
}
BENCHMARK(BM_EnumerateAll7Keys)->Unit(benchmark::kMillisecond);

// The same with one HandKey made per card beforehand and the hands joined, so that a hand costs one
// addition of 16 bytes instead of finding the card's key from its bit.
void BM_EnumerateAll7CardKeys(benchmark::State& state) {
  if (!PrepareHandEvaluator()) state.SkipWithError("the evaluator's tables are missing");
  HandKey one[52];
  for (int k = 0; k < 52; ++k) one[k] = WithCard(HandKey(), CardBit(LowestRank + k / 4, k % 4));
  HandValue sum = 0;
  for (auto _ : state) {
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c)
          for (int d = c + 1; d < 52; ++d) {
            const HandKey four = Joined(Joined(Joined(one[a], one[b]), one[c]), one[d]);
            for (int e = d + 1; e < 52; ++e) {
              const HandKey five = Joined(four, one[e]);
              for (int f = e + 1; f < 52; ++f) {
                const HandKey six = Joined(five, one[f]);
                for (int g = f + 1; g < 52; ++g) sum += EvaluateHandKey(Joined(six, one[g]));
              }
            }
          }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * AllSevenCardHands);
}
BENCHMARK(BM_EnumerateAll7CardKeys)->Unit(benchmark::kMillisecond);

// One decision of a computer player in Hold'em with 7 opponents: per deal, reset the working deck,
// draw the five board cards and two cards per opponent at random, evaluate all 8 hands.
void BM_EstimateLike1000Deals8Hands(benchmark::State& state) {
  PrepareHandEvaluator();
  SeedRandom(7);
  Deck reference;
  reference.Build();
  const std::vector<Card> own = {reference.TakeTop(), reference.TakeTop()};
  const int opponents = 7;
  Deck work;
  int wins = 0;
  for (auto _ : state) {
    for (int deal = 0; deal < 1000; ++deal) {
      work = reference;
      HandMask board;
      for (int i = 0; i < 5; ++i) board.Add(work.TakeRandom());
      HandMask mine = board;
      for (const Card& c : own) mine.Add(c);
      const HandValue myValue = EvaluateHand(mine);
      bool best = true;
      for (int o = 0; o < opponents; ++o) {
        HandMask theirs = board;
        theirs.Add(work.TakeRandom());
        theirs.Add(work.TakeRandom());
        if (EvaluateHand(theirs) > myValue) best = false;
      }
      wins += best;
    }
    benchmark::DoNotOptimize(wins);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000 * (opponents + 1));
}
BENCHMARK(BM_EstimateLike1000Deals8Hands)->Unit(benchmark::kMicrosecond);

// The same decision with the cards left kept as a 64-bit set instead of a copied deck of 200-byte
// records: what the evaluator itself costs in an estimate.
void BM_EstimateLikeMasks1000Deals8Hands(benchmark::State& state) {
  PrepareHandEvaluator();
  SeedRandom(7);
  const HandMask own = {2, CardBit(14, 0) | CardBit(13, 0)};
  const int opponents = 7;
  int wins = 0;
  auto draw = [](uint64_t& taken) {
    for (;;) {
      int index = NextRandom() % 52;
      uint64_t bit = CardBit(LowestRank + index / 4, index % 4);
      if (taken & bit) continue;
      taken |= bit;
      return bit;
    }
  };
  for (auto _ : state) {
    for (int deal = 0; deal < 1000; ++deal) {
      uint64_t taken = own.bits;
      HandMask board;
      for (int i = 0; i < 5; ++i) board.bits |= draw(taken);
      board.count = 5;
      const HandValue myValue = EvaluateHand({7, board.bits | own.bits});
      bool best = true;
      for (int o = 0; o < opponents; ++o) {
        uint64_t hole = draw(taken);
        hole |= draw(taken);
        if (EvaluateHand({7, board.bits | hole}) > myValue) best = false;
      }
      wins += best;
    }
    benchmark::DoNotOptimize(wins);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000 * (opponents + 1));
}
BENCHMARK(BM_EstimateLikeMasks1000Deals8Hands)->Unit(benchmark::kMicrosecond);

// Keeps every benchmark's hands a second (the median when repeated) for the ratios at the end.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      auto rate = run.counters.find("items_per_second");
      if (rate == run.counters.end() || run.error_occurred) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (single || run.aggregate_name == "median") rates[run.run_name.function_name] = rate->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> rates;
};

void PrintRatios(const std::map<std::string, double>& rates) {
  const struct {
    const char* name;
    const char* reference;
  } pairs[] = {{"BM_Evaluate7Random", "BM_Reference7Random"},    {"BM_Evaluate7RandomKeys", "BM_Reference7Random"},
               {"BM_EnumerateAll7Masks", "BM_Reference7Random"}, {"BM_EnumerateAll7Keys", "BM_Reference7Random"},
               {"BM_EnumerateAll7CardKeys", "BM_Reference7Random"},
               {"BM_Evaluate5Random", "BM_Reference5Random"}};
  std::printf("\nThroughput as a multiple of the tests' reference evaluator on random hands of the same size:\n");
  for (const auto& p : pairs) {
    auto ours = rates.find(p.name), theirs = rates.find(p.reference);
    if (ours == rates.end() || theirs == rates.end() || theirs->second <= 0) continue;
    std::printf("  %-24s %8.1f M hands/s  %7.1f x reference\n", p.name, ours->second / 1e6, ours->second / theirs->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter.rates);
  benchmark::Shutdown();
  return 0;
}
