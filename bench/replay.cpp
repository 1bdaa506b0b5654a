// What the replay of past hands costs: reading hand-history text with the game's reader (done
// when the list of hands opens), and laying the table out at rest after a step back, which
// rebuilds the hand from its start (done once per key press). The text is that of simulated
// games, every game and table size, written once into a scratch folder before the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "handhistory/HandHistoryReader.h"
#include "replay/HandReplay.h"
#include "simulation/TableSimulator.h"

namespace {

// Every hand-history text of `games` simulated games, made once.
const std::string& HistoryText(int games) {
  static std::string text;
  if (!text.empty()) return text;
  char pattern[] = "/tmp/poker-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return text;
  std::error_code error;
  const std::filesystem::path previous = std::filesystem::current_path(error);
  std::filesystem::current_path(made, error);
  const std::string folder = std::string(made) + "/history";
  SetSimulationHistoryFolder(folder);
  SimulateGames(games, 11);
  SetSimulationHistoryFolder("");
  std::filesystem::current_path(previous, error);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::stringstream read;
    read << in.rdbuf();
    text += read.str();
  }
  std::filesystem::remove_all(made, error);
  return text;
}

void BM_ReadHandHistory(benchmark::State& state) {
  const std::string& text = HistoryText(84);
  size_t hands = 0;
  for (auto _ : state) {
    hands = ReadHandHistory(text).size();
    benchmark::DoNotOptimize(hands);
  }
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
  state.SetItemsProcessed(state.iterations() * int64_t(hands));
  state.counters["hands"] = double(hands);
}
BENCHMARK(BM_ReadHandHistory)->Unit(benchmark::kMillisecond);

// The hand with the most steps: the slowest step back there is.
ReadHand LongestHand() {
  std::vector<ReadHand> hands = ReadHandHistory(HistoryText(84));
  return *std::max_element(hands.begin(), hands.end(),
                           [](const ReadHand& a, const ReadHand& b) { return a.steps.size() < b.steps.size(); });
}

void BM_ReplayStepBackFromTheEnd(benchmark::State& state) {
  const ReadHand hand = LongestHand();
  HandReplay replay(hand, GameParams{});
  for (auto _ : state) {
    replay.GoTo(replay.StepCount() - 1);
    benchmark::DoNotOptimize(replay.table.players.size());
  }
  state.counters["steps"] = double(replay.StepCount());
  state.counters["seats"] = double(hand.seats.size());
}
BENCHMARK(BM_ReplayStepBackFromTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
