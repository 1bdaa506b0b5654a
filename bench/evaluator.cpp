// Speed of the hand evaluator: random 7- and 5-card hands from pre-generated masks, and a loop
// shaped like a computer player's estimate (1000 simulated deals, 8 hands each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "base/Random.h"
#include "cards/Deck.h"
#include "cards/HandEvaluator.h"

namespace {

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

}  // namespace
