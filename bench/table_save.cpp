// The frame in which the table saves its game against one in which it does not. The table is
// the busiest one (eight seats, a hand dealt, the human to act, so the frame itself changes
// nothing); in the saving variant one chip moves between two stacks before each frame, which is
// a step the table saves at the end of the frame, as it does after every action and deal. The
// profile files go to a scratch folder under $POKER_BENCH_DIR (default /tmp, a disk: every save
// is flushed to it, as the game's are; /dev/shm shows the cost without the disk).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Clock.h"
#include "base/Random.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/RenderBackend.h"
#include "handhistory/HandHistory.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"

namespace {

class ScratchFolder {
 public:
  ScratchFolder() {
    const char* parent = std::getenv("POKER_BENCH_DIR");
    path_ = std::filesystem::path(parent ? parent : "/tmp") / ("poker_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(previous_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }

 private:
  std::filesystem::path path_, previous_;
};

// `hand`: the step is also an action of the hand in progress, which the save commits with the table
// (the hand so far beside the profile file), as every action of a hand is.
void TableFrame(benchmark::State& state, bool save, bool hand = false) {
  ScratchFolder folder;
  ManualClock clock;
  ScopedClock scope(clock);
  UseNullRenderer();
  ResetProfileStore();
  CreateProfile("Bench");
  TheProfileStore().params.playersIndex = 6;
  SeedRandom(5);
  std::unique_ptr<Screen> screen = MakeTableScreen(HoldemKind);
  TheGame& game = *static_cast<TheGame*>(screen.get());
  // Deal, and play until the human is to act: the table then waits for his button.
  for (int frame = 0; frame < 20000; ++frame) {
    if (game.Buttons.IsEnabled("Deal") && game.Buttons.Button("Deal").visible) game.Buttons.Press("Deal");
    if (game.Buttons.IsEnabled("Call")) break;
    game.hurry = true;
    clock.Advance(0.1);
    game.Update();
  }
  if (!game.Buttons.IsEnabled("Call")) state.SkipWithError("the human never came to act");
  int direction = 1;
  for (auto _ : state) {
    if (save) {
      // One chip from one stack to the other and back the next time: a step to save.
      game.table.players[0].money -= direction;
      game.table.players[1].money += direction;
      direction = -direction;
      if (hand) TheHandHistory().Acted(game.table.players[0]);
    }
    clock.Advance(1.0 / 60.0);
    game.Update();
    game.Draw();
  }
  ResetProfileStore();
}

}  // namespace

void BM_TableFrameWithoutSave(benchmark::State& state) { TableFrame(state, false); }
void BM_TableFrameWithSave(benchmark::State& state) { TableFrame(state, true); }
void BM_TableFrameWithSaveOfAHandAction(benchmark::State& state) { TableFrame(state, true, true); }
BENCHMARK(BM_TableFrameWithSaveOfAHandAction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrameWithoutSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrameWithSave)->Unit(benchmark::kMicrosecond);
