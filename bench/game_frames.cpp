// The real program's own passes at a table of eight, as the player sees them: start-up, a profile,
// a Texas Hold'em table, the deal pressed, and then every pass of the main loop timed in the
// whole process's CPU (the software renderer's threads included) and sorted by what it showed:
// a frame presented while cards fly or figures count, a pass in which a computer decided (it
// presents the table before it thinks), and a pass whose picture did not change. Run it from the
// build directory (it needs Data/); under a virtual X server with SDL_VIDEODRIVER=x11 the swap
// includes the copy to the window, on the default offscreen driver it does not.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/Application.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

namespace {

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

int Swaps = 0;
void CountSwap() { ++Swaps; }

// A game folder of its own: the build's data linked in, no profiles.
bool EnterGameFolder() {
  const char* cwd = getcwd(nullptr, 0);
  if (!cwd) return false;
  std::string data = std::string(cwd) + "/Data";
  char folder[] = "/tmp/poker-game-frames-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) return false;
  if (system("mkdir Data") != 0) return false;
  DIR* dir = opendir(data.c_str());
  if (!dir) return false;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || name == "Profiles") continue;
    if (symlink((data + "/" + name).c_str(), ("Data/" + name).c_str()) != 0) return false;
  }
  closedir(dir);
  return true;
}

void BM_TablePasses(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!EnterGameFolder() || StartUp() != ExitNormal) {
    state.SkipWithError("no game");
    return;
  }
  CreateProfile("Bench");
  TheProfileStore().params.playersIndex = 6;
  TheProfileStore().params.kind = HoldemKind;
  Requests().startTable = true;
  PlatformSetSwapObserver(CountSwap);
  double moving = 0, deciding = 0, still = 0;
  int movingPasses = 0, decidingPasses = 0, stillPasses = 0, doublePresents = 0;
  for (auto _ : state) {
    auto* table = dynamic_cast<TheGame*>(CurrentScreen.get());
    if (table && table->Buttons.IsEnabled("Deal") && table->Buttons.Button("Deal").visible)
      table->Buttons.Press("Deal");
    bool thinkingBefore[16] = {};
    if (table)
      for (size_t i = 0; i < table->table.players.size() && i < 16; ++i)
        thinkingBefore[i] = table->table.players[i].thinking;
    const int swapsBefore = Swaps;
    const double before = ProcessSeconds();
    MainLoopPass();
    const double spent = ProcessSeconds() - before;
    bool decided = false;
    if (table && table == CurrentScreen.get())
      for (size_t i = 0; i < table->table.players.size() && i < 16; ++i) {
        const Player& seat = table->table.players[i];
        decided = decided || (!seat.IsHuman() && seat.thinking && !thinkingBefore[i]);
      }
    const int shown = Swaps - swapsBefore;
    doublePresents += shown > 1;
    if (decided) {
      deciding += spent;
      ++decidingPasses;
    } else if (shown > 0) {
      moving += spent;
      ++movingPasses;
    } else {
      still += spent;
      ++stillPasses;
    }
    if (IsStopRequested()) break;
  }
  PlatformSetSwapObserver(nullptr);
  RequestStop(true);
  ShutDown();
  auto perPass = [](double total, int n) { return n ? total / n * 1e3 : 0.0; };
  state.counters["moving_ms"] = perPass(moving, movingPasses);
  state.counters["deciding_ms"] = perPass(deciding, decidingPasses);
  state.counters["still_ms"] = perPass(still, stillPasses);
  state.counters["moving"] = movingPasses;
  state.counters["deciding"] = decidingPasses;
  state.counters["still"] = stillPasses;
  state.counters["passes_presenting_twice"] = doublePresents;
}
// Fifteen seconds of play at the display's pace.
BENCHMARK(BM_TablePasses)->Iterations(900)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
