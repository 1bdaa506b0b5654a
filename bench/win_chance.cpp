// The player's win chance (ai/WinChance.h) by kind of spot: the whole count of a spot, as
// poker_odds makes it, and the cost of one slice of it, the most the table spends on it in a frame
// (the first slice includes making the count). Exact counts: Hold'em from the flop with one or two
// opponents, Omaha on the river, Stud on sixth and seventh street; the rest by trials.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ai/WinChance.h"

namespace {

std::vector<SpotCard> CardsOf(const std::string& text) {
  std::vector<SpotCard> cards;
  std::istringstream words(text);
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  for (std::string word; words >> word;) cards.push_back({int32_t(ranks.find(word[0])) + 2, int32_t(suits.find(word[1]))});
  return cards;
}

struct Named {
  const char* name;
  GameKind kind;
  const char* hand;
  const char* board;
  std::vector<const char*> up;
  int opponents;
};

const Named Spots[] = {
    {"holdem/preflop/1", HoldemKind, "Ah Kd", "", {}, 1},
    {"holdem/preflop/7", HoldemKind, "Ah Kd", "", {}, 7},
    {"holdem/flop/1", HoldemKind, "Ah Kd", "2c 7h 9s", {}, 1},
    {"holdem/flop/2", HoldemKind, "Ah Kd", "2c 7h 9s", {}, 2},
    {"holdem/turn/2", HoldemKind, "Ah Kd", "2c 7h 9s Kc", {}, 2},
    {"holdem/river/2", HoldemKind, "Ah Kd", "2c 7h 9s Kc 3d", {}, 2},
    {"holdem/river/7", HoldemKind, "Ah Kd", "2c 7h 9s Kc 3d", {}, 7},
    {"omaha/preflop/7", OmahaKind, "As Ah Ks Kh", "", {}, 7},
    {"omaha/flop/2", OmahaKind, "As Ah Ks Kh", "2c 7h 9s", {}, 2},
    {"omaha/turn/1", OmahaKind, "As Ah Ks Kh", "2c 7h 9s Qc", {}, 1},
    {"omaha/river/1", OmahaKind, "As Ah Ks Kh", "2c 7h 9s Qc 3d", {}, 1},
    {"omaha/river/2", OmahaKind, "As Ah Ks Kh", "2c 7h 9s Qc 3d", {}, 2},
    {"omaha/river/7", OmahaKind, "As Ah Ks Kh", "2c 7h 9s Qc 3d", {}, 7},
    {"stud/third/7", StudKind, "Ah Kh Ad", "", {"2c", "3c", "4c", "5c", "6c", "7c", "8c"}, 7},
    {"stud/fifth/3", StudKind, "Ah Kh Ad 5s 9c", "", {"7c Jd 2h", "Qs Qd 3h", "4d 9s Tc"}, 3},
    {"stud/sixth/1", StudKind, "Ah Kh Ad 5s 9c 2d", "", {"7c Jd 2h Tc"}, 1},
    {"stud/sixth/2", StudKind, "Ah Kh Ad 5s 9c 2d", "", {"7c Jd 2h Tc", "Qs Qd 3h 4d"}, 2},
    {"stud/seventh/2", StudKind, "Ah Kh Ad 5s 9c 2d 8h", "", {"7c Jd 2h Tc", "Qs Qd 3h 4d"}, 2},
};

OddsSpot SpotOf(const Named& named) {
  OddsSpot spot;
  spot.kind = named.kind;
  spot.hand = CardsOf(named.hand);
  spot.board = CardsOf(named.board);
  for (int k = 0; k < named.opponents; ++k)
    spot.opponents.push_back({k < int(named.up.size()) ? CardsOf(named.up[size_t(k)]) : std::vector<SpotCard>{}});
  return spot;
}

void BM_WholeCount(benchmark::State& state, const Named& named) {
  const OddsSpot spot = SpotOf(named);
  WinChanceCount probe(spot);
  for (auto _ : state) benchmark::DoNotOptimize(WinChanceOf(spot));
  state.SetLabel(probe.Exact() ? "exact" : "trials");
}

// The average slice, the first one making the count.
void BM_Slice(benchmark::State& state, const Named& named) {
  const OddsSpot spot = SpotOf(named);
  std::unique_ptr<WinChanceCount> count;
  int64_t slices = 0, counts = 0;
  for (auto _ : state) {
    if (!count || count->Done()) {
      count = std::make_unique<WinChanceCount>(spot);
      ++counts;
    }
    count->Step();
    ++slices;
  }
  state.counters["slices_per_count"] = double(slices) / double(counts);
}

const bool Registered = [] {
  for (const Named& named : Spots) {
    benchmark::RegisterBenchmark((std::string("BM_WholeCount/") + named.name).c_str(), BM_WholeCount, named)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Slice/") + named.name).c_str(), BM_Slice, named)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
