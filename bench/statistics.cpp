// What opening the statistics panel costs: reading a long games record, and finding the biggest
// pot won in a profile's hand histories (the files of simulated games, written once into a
// scratch folder before the runs), and listing the profile's recent hands for the list of
// hands. Each happens once when its panel opens, never per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "base/Files.h"
#include "handhistory/HistoryFigures.h"
#include "handhistory/PotsWon.h"
#include "handhistory/RecentHands.h"
#include "profile/GamesRecord.h"
#include "simulation/TableSimulator.h"

namespace {

std::string RecordText(int games) {
  std::string text = "# date variant betting seats start-money result hands money-after check\n";
  for (int i = 0; i < games; ++i) {
    FinishedGame game;
    game.endTime = 1798191012 + i * 600;
    game.kind = i % 3;
    game.betType = i / 3 % 2;
    game.seats = 2 + i % 7;
    game.startMoney = 1000;
    game.won = i % 4 == 0;
    game.hands = 20 + i % 90;
    game.moneyAfter = 5000 + (i % 50) * 100;
    text += GameLine(game);
  }
  return text;
}

void BM_ReadGamesRecord(benchmark::State& state) {
  const std::string text = RecordText(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParseGamesRecord(text).games.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_ReadGamesRecord)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scratch folder, removed with everything in it when the program ends.
struct ScratchFolder {
  std::string path;
  ~ScratchFolder() {
    std::error_code error;
    if (!path.empty()) std::filesystem::remove_all(path, error);
  }
};

// The hand histories of `games` simulated games, in a scratch folder made once.
const std::string& HistoryFolder(int games) {
  static ScratchFolder scratch;
  static std::string folder;
  if (!folder.empty()) return folder;
  char pattern[] = "/tmp/poker-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return folder;
  scratch.path = made;
  std::error_code error;
  const std::filesystem::path previous = std::filesystem::current_path(error);
  std::filesystem::current_path(made, error);
  SetSimulationHistoryFolder(std::string(made) + "/history");
  SimulateGames(games, 11);
  SetSimulationHistoryFolder("");
  std::filesystem::current_path(previous, error);
  folder = std::string(made) + "/history";
  return folder;
}

void BM_BiggestPotWonInFolder(benchmark::State& state) {
  const std::string& folder = HistoryFolder(300);
  int64_t bytes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".txt") bytes += int64_t(entry.file_size(error));
  for (auto _ : state) benchmark::DoNotOptimize(BiggestPotWonInFolder(folder, "Hero"));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_BiggestPotWonInFolder)->Unit(benchmark::kMillisecond);

// The statistics panel's figures of the same folder read whole: every hand replayed by the
// reader, for the wins at a showdown and without, the most won and lost and the table of games.
void BM_HistoryFiguresInFolder(benchmark::State& state) {
  const std::string& folder = HistoryFolder(300);
  int64_t hands = 0;
  for (auto _ : state) {
    const HistoryFigures figures = HistoryFiguresInFolder(folder, "Hero");
    hands = figures.hands;
    benchmark::DoNotOptimize(hands);
  }
  state.SetItemsProcessed(state.iterations() * hands);
  state.counters["hands"] = double(hands);
}
BENCHMARK(BM_HistoryFiguresInFolder)->Unit(benchmark::kMillisecond);

// Opening the list of recent hands: the last `range(0)` hands of the same folder (all of its
// games in one day file, as a long day of play leaves it).
void BM_RecentHands(benchmark::State& state) {
  const std::string& folder = HistoryFolder(300);
  size_t listed = 0;
  for (auto _ : state) {
    listed = RecentHands(folder, "Hero", size_t(state.range(0))).size();
    benchmark::DoNotOptimize(listed);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(listed));
  state.counters["hands_listed"] = double(listed);
}
BENCHMARK(BM_RecentHands)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
