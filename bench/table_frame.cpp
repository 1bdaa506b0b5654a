// The cost of one frame of the busiest table: eight seats, every seat's cards in flight, the pot
// panel and the buttons, with the game's own pictures and fonts (when the build's Data/ is beside
// the benchmark's working directory: run it from the build directory). On the null backend the
// figure is the game's own work; on the offscreen GL context (Mesa's software renderer) it
// includes the driver finishing the frame. The CPU figure is the whole process's (the software
// renderer fills pixels on threads of its own; LP_NUM_THREADS sets how many); the presented
// variant also swaps the buffers, as the game's frame end does (run it under a virtual X server
// with SDL_VIDEODRIVER=x11 to include the copy to the window).
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include <cstdlib>

#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/Frame.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "text/TextTable.h"

namespace {

// Every run builds the table in a context of its own (or on the null backend): the registry must
// upload the pictures again, or the table would bind texture names its context never filled and
// be drawn without its pictures (much cheaper than the game's table).
std::unique_ptr<Screen> BusyTable() {
  TheTextureManager() = TextureManager{};
  for (const char* file : {"text.dat", "names.dat"}) TheTextTable().Load(std::string("Data/Text/ENG/") + file);
  LoadFonts();
  SetupCardSetSprite();
  ResetProfileStore();
  TheProfileStore().params.playersIndex = 6;
  TheProfileStore().params.betType = 1;
  SeedRandom(5);
  std::unique_ptr<Screen> screen = MakeTableScreen(HoldemKind);
  TheGame& game = *static_cast<TheGame*>(screen.get());
  game.table.deck.Build();
  for (Player& seat : game.table.players) {
    seat.ResetForHand();
    seat.bet = 40;
    seat.action = ActionRaise;
    seat.actionTimer.Start(2);
    for (int i = 0; i < 2; ++i) seat.AddCard(game.table.deck.TakeTop(), seat.IsHuman(), 0);
  }
  for (int i = 0; i < 5; ++i) game.table.board.AddCard(game.table.deck.TakeTop(), true, 0);
  game.table.pot.total = 4850;
  return screen;
}

void BM_BusyTableFrameNull(benchmark::State& state) {
  NullRenderBackend backend;
  SetRenderer(&backend);
  std::unique_ptr<Screen> screen = BusyTable();
  for (auto _ : state) screen->Draw();
  screen.reset();
  SetRenderer(nullptr);
}
BENCHMARK(BM_BusyTableFrameNull)->Unit(benchmark::kMicrosecond);

// Draws the busy table in a fresh GL context, one frame per iteration as `frame` says.
template <typename Frame>
void RunBusyTableOpenGL(benchmark::State& state, Frame frame) {
  if (!OpenBenchGlContext()) {
    state.SkipWithError("no GL context");
    return;
  }
  SetProjectionMode(0);
  std::unique_ptr<Screen> screen = BusyTable();
  for (auto _ : state) frame(*screen);
  screen.reset();
  CloseBenchGlContext();
}

void BM_BusyTableFrameOpenGL(benchmark::State& state) {
  RunBusyTableOpenGL(state, [](Screen& screen) {
    ClearFrame();
    screen.Draw();
    Renderer().Finish();
  });
}
BENCHMARK(BM_BusyTableFrameOpenGL)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_BusyTableFramePresented(benchmark::State& state) {
  RunBusyTableOpenGL(state, [](Screen& screen) {
    screen.Draw();
    SetProjectionMode(1);
    // Without a window to copy to (the offscreen driver) a swap does not wait for the pixels.
    Renderer().Finish();
    EndFrame();
  });
}
BENCHMARK(BM_BusyTableFramePresented)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
