// The cost of one frame of the busiest table: eight seats, every seat's cards in flight, the pot
// panel and the buttons, with the game's own pictures and fonts (when the build's Data/ is beside
// the benchmark's working directory: run it from the build directory). On the null backend the
// figure is the game's own work; on the offscreen GL context (Mesa's software renderer) it
// includes the driver finishing the frame. The CPU figure is the whole process's (the software
// renderer fills pixels on threads of its own; LP_NUM_THREADS sets how many); the presented
// variant also swaps the buffers, as the game's frame end does (run it under a virtual X server
// with SDL_VIDEODRIVER=x11 to include the copy to the window).
//
// The moving-table benchmarks play the table as the game's window shows it: every frame a sixtieth
// of a second later, cards dealt from the deck one after another, turned over, shown and thrown
// away, action words fading, all through the game's own frame keeping (a frame is redrawn, and on
// a software renderer under X shown, only where it changed). "Whole" switches showing in part off,
// so that it redraws and swaps every frame entirely. The moving-chips benchmark plays the same
// table with its chips on the move instead of its cards, to set the two costs side by side. The
// counters say how the frames were shown: the share redrawn whole, and of those redrawn in part
// the mean area and number of boxes.
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include <cstdlib>

#include "base/Clock.h"
#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/Frame.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/Projection.h"
#include "gfx/RetainedFrameBackend.h"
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

// A still frame of the busy table as the game's window treats it: recorded, found equal to the
// frame on screen, and not drawn (the frame keeper in front of the null backend).
void BM_BusyTableFrameStill(benchmark::State& state) {
  ManualClock clock;
  ScopedClock clockScope(clock);
  NullRenderBackend target;
  target.SetKeepsFrame(true);
  RetainedFrameBackend retained(target);
  SetRenderer(&retained);
  PlatformSetPacing(false);
  std::unique_ptr<Screen> screen = BusyTable();
  for (auto _ : state) {
    screen->Draw();
    EndFrame();
  }
  state.counters["presented"] = double(retained.FramesPresented());
  screen.reset();
  SetRenderer(nullptr);
  PlatformSetPacing(true);
}
BENCHMARK(BM_BusyTableFrameStill)->Unit(benchmark::kMicrosecond);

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

// One step of the moving table: a deal of two cards a seat at `pace` cards a second (the game
// deals three), a raise while they fly, a fold and a show after, and the next deal a second later.
void MoveTable(TheGame& game, int frame, int pace) {
  const int cycle = (16 * 60) / pace + 60;
  const int step = frame % cycle, hand = frame / cycle;
  const size_t seats = game.table.players.size();
  if (step == 0) {
    game.table.deck.Build();
    int dealt = 0;
    for (int round = 0; round < 2; ++round)
      for (Player& seat : game.table.players) {
        if (round == 0) seat.ResetForHand();
        seat.AddCard(game.table.deck.TakeTop(), seat.IsHuman(), double(dealt++) / pace);
      }
  }
  if (step == cycle / 3) {
    Player& raiser = game.table.players[size_t(hand) % seats];
    raiser.bet += 40;
    raiser.action = ActionRaise;
    raiser.actionTimer.Start(1);
  }
  if (step == cycle - 50) game.table.players[size_t(hand + 3) % seats].ThrowAwayCards(0);
  if (step == cycle - 40) game.table.players[size_t(hand + 5) % seats].ShowCards(0);
  game.table.deck.UpdateAnimations();
  game.table.board.UpdateAnimations();
  for (Player& seat : game.table.players) seat.UpdateAnimations();
}

// Counts, over the frames of a run, how the frame keeper showed them: the share redrawn whole
// and the mean area redrawn (in pixels) and number of boxes of those redrawn in part.
struct DamageTally {
  RetainedFrameBackend* retained = dynamic_cast<RetainedFrameBackend*>(&Renderer());
  uint64_t inPart = 0, whole = 0, frames = 0;
  double area = 0, boxes = 0;
  void AfterFrame() {
    if (!retained) return;
    ++frames;
    const uint64_t nowInPart = retained->FramesPresentedInPart(), nowPresented = retained->FramesPresented();
    if (nowInPart > inPart) {
      for (const RegionBox& box : retained->LastDamage()) area += double(box.width) * box.height;
      boxes += double(retained->LastDamage().size());
    } else if (nowPresented > presented) {
      ++whole;
    }
    inPart = nowInPart;
    presented = nowPresented;
  }
  void Report(benchmark::State& state) const {
    state.counters["whole"] = frames ? double(whole) / double(frames) : 0;
    state.counters["px_in_part"] = inPart ? area / double(inPart) : 0;
    state.counters["boxes_in_part"] = inPart ? boxes / double(inPart) : 0;
  }
  uint64_t presented = 0;
};

void RunMovingTable(benchmark::State& state, bool inPart) {
  if (inPart)
    unsetenv("POKER_PARTIAL_PRESENT");
  else
    setenv("POKER_PARTIAL_PRESENT", "0", 1);
  ManualClock clock;
  ScopedClock clockScope(clock);
  if (!OpenBenchGlContext()) {
    state.SkipWithError("no GL context");
    return;
  }
  UseRetainedOpenGLRenderer();
  SetupDrawingState();
  SetProjectionMode(0);
  std::unique_ptr<Screen> screen = BusyTable();
  TheGame& game = *static_cast<TheGame*>(screen.get());
  int frame = 0;
  DamageTally tally;
  for (auto _ : state) {
    MoveTable(game, frame++, int(state.range(0)));
    screen->Draw();
    EndFrame();
    tally.AfterFrame();
    clock.Advance(1.0 / 60);
  }
  tally.Report(state);
  screen.reset();
  CloseBenchGlContext();
  unsetenv("POKER_PARTIAL_PRESENT");
}

// One step of the table with its chips on the move: every seat bets (its chips slide to the
// bet's place), the bets slide into the pot, and the pot slides to one winner, over and over, so
// chips are moving in nearly every frame.
void MoveChips(TheGame& game, int frame) {
  constexpr int Cycle = 100, Collect = 24, Award = 62;
  const int step = frame % Cycle, hand = frame / Cycle;
  std::vector<Player>& seats = game.table.players;
  Pot& pot = game.table.pot;
  if (step == 0) {
    for (size_t i = 0; i < seats.size(); ++i) seats[i].bet = 40 * int32_t(i + 1) + 5;
  }
  if (step == Collect) {
    for (Player& seat : seats) {
      game.chips.Collect(seat.seat, seat.bet);
      pot.Add(seat.seat, seat.bet);
      seat.bet = 0;
    }
    pot.CloseAll();
  }
  if (step == Award) {
    Player& winner = seats[size_t(hand) % seats.size()];
    winner.winner = true;
    winner.showdownTimer.Expire();
    std::vector<int32_t> contributors;
    for (int32_t amount = pot.TakeLast(contributors); amount != -1; amount = pot.TakeLast(contributors))
      game.chips.Award(winner.seat, amount);
  }
  if (step == Cycle - 1) {
    pot.Reset();
    for (Player& seat : seats) {
      seat.winner = false;
      seat.endSoundPlayed = false;  // the next win counts up again
    }
  }
}

void RunMovingChips(benchmark::State& state) {
  unsetenv("POKER_PARTIAL_PRESENT");
  ManualClock clock;
  ScopedClock clockScope(clock);
  if (!OpenBenchGlContext()) {
    state.SkipWithError("no GL context");
    return;
  }
  UseRetainedOpenGLRenderer();
  SetupDrawingState();
  SetProjectionMode(0);
  std::unique_ptr<Screen> screen = BusyTable();
  TheGame& game = *static_cast<TheGame*>(screen.get());
  game.table.pot.Reset();
  for (Player& seat : game.table.players) seat.bet = 0;
  int frame = 0;
  DamageTally tally;
  for (auto _ : state) {
    MoveChips(game, frame++);
    screen->Draw();
    EndFrame();
    tally.AfterFrame();
    clock.Advance(1.0 / 60);
  }
  tally.Report(state);
  screen.reset();
  CloseBenchGlContext();
}

// The argument is the deal's pace in cards a second; the iterations cover a few deals.
void BM_MovingTableFrameWhole(benchmark::State& state) { RunMovingTable(state, false); }
BENCHMARK(BM_MovingTableFrameWhole)->Arg(3)->Arg(20)->Iterations(720)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_MovingTableFrameInPart(benchmark::State& state) { RunMovingTable(state, true); }
BENCHMARK(BM_MovingTableFrameInPart)->Arg(3)->Arg(20)->Iterations(720)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Chips moving instead of cards, beside the moving cards above: a frame with chips moving should
// cost no more than about a third more than one with cards moving.
void BM_MovingChipsFrameInPart(benchmark::State& state) { RunMovingChips(state); }
BENCHMARK(BM_MovingChipsFrameInPart)->Iterations(720)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
