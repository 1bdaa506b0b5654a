// Loading a text file in which one key repeats many times (each repeat is numbered KEY2, KEY3 ...),
// against a file of as many different keys.
#include <benchmark/benchmark.h>

#include <string>

#include "text/TextTable.h"

namespace {

std::string Repeats(int count, bool sameKey) {
  std::string file;
  for (int i = 0; i < count; ++i) file += (sameKey ? std::string("K") : "K" + std::to_string(i) + "_") + "\t0\tx\n";
  return file;
}

void LoadRepeatedKey(benchmark::State& state) {
  std::string file = Repeats(int(state.range(0)), true);
  for (auto _ : state) {
    TextTable table;
    table.LoadFromMemory(file);
    benchmark::DoNotOptimize(table.Size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(LoadRepeatedKey)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

void LoadDistinctKeys(benchmark::State& state) {
  std::string file = Repeats(int(state.range(0)), false);
  for (auto _ : state) {
    TextTable table;
    table.LoadFromMemory(file);
    benchmark::DoNotOptimize(table.Size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(LoadDistinctKeys)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
