// poker_simulator [games] [seed] [--history FOLDER] [--resume] [--speed normal|fast|fastest]: plays
// `games` whole games (default 1000) at full speed in a scratch directory, prints the hands played
// per second and every broken rule; exit code 1 when any game broke one. With --history the hand
// history of every game is written to FOLDER (created when missing), in the layout that hand
// trackers import, and the record of the games beside it ("Hero.games"). With --resume every game
// is continued from its stored bytes after each action, deal and collection of bets (see
// SimulateResumedGames). --speed sets the game speed of every table (normal by default); the summary
// ends with the pace of the table at that speed, on the game clock (see MeasurePace).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "base/Log.h"
#include "settings/PlayerSettings.h"
#include "table/TableSimulator.h"

namespace {

// Takes "--history FOLDER" out of the arguments; the folder as an absolute path (the run works in
// a scratch directory), "" without the option.
std::string TakeHistoryFolder(int& argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--history") != 0) continue;
    const std::string given = argv[i + 1];
    for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
    argc -= 2;
    std::error_code error;
    const std::string folder = std::filesystem::absolute(given, error).string();
    return error ? given : folder;
  }
  return {};
}

// Takes `flag` out of the arguments wherever it stands; whether it was there.
bool TakeFlag(int& argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) != 0) continue;
    for (int k = i; k + 1 <= argc; ++k) argv[k] = argv[k + 1];
    --argc;
    return true;
  }
  return false;
}

// Takes "--speed NAME" out of the arguments and makes it the current game speed; false for a
// speed that has no such name.
bool TakeSpeed(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--speed") != 0) continue;
    const std::optional<GameSpeed> speed = i + 1 < argc ? GameSpeedFromName(argv[i + 1]) : std::nullopt;
    if (!speed) return false;
    for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
    argc -= 2;
    PlayerSettings settings = CurrentSettings();
    settings.speed = *speed;
    SetCurrentSettings(settings);
    return true;
  }
  return true;
}

constexpr int PaceHandsPerKind = 12;

}  // namespace

int main(int argc, char** argv) {
  // The games run in a scratch folder without the Data tree: every table would warn about each of
  // its pictures and sounds (the resume mode builds a table at every collection), burying the report.
  Log::SetStandardErrorForTesting(false);
  SetSimulationHistoryFolder(TakeHistoryFolder(argc, argv));
  const bool resume = TakeFlag(argc, argv, "--resume");
  if (!TakeSpeed(argc, argv)) {
    std::fprintf(stderr, "--speed takes normal, fast or fastest\n");
    return 2;
  }
  const long long games = argc > 1 ? std::atoll(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u;
  namespace fs = std::filesystem;
  std::error_code error;
  // The game flushes every profile write to the disk; in memory a long run does not wait on it.
  const fs::path base = ::access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path scratch = base / ("poker_simulator_" + std::to_string(::getpid()));
  fs::create_directories(scratch, error);
  const fs::path previous = fs::current_path();
  fs::current_path(scratch, error);
  if (error) {
    std::fprintf(stderr, "cannot work in %s\n", scratch.c_str());
    return 2;
  }
  const SimulationReport report = resume ? SimulateResumedGames(games, seed) : SimulateGames(games, seed);
  const PaceReport pace = MeasurePace(PaceHandsPerKind, seed);
  fs::current_path(previous, error);
  fs::remove_all(scratch, error);
  for (const std::string& failure : report.failures) std::printf("FAILED %s\n", failure.c_str());
  const double seconds = report.seconds > 0 ? report.seconds : 1e-9;
  std::printf("%lld games, %lld hands, %lld frames in %.2f s: %.0f hands/s, %.0f frames/s; human won %lld, lost %lld\n",
              (long long)report.games, (long long)report.hands, (long long)report.frames, report.seconds,
              double(report.hands) / seconds, double(report.frames) / seconds, (long long)report.humanWins,
              (long long)report.humanLosses);
  if (resume)
    std::printf("%lld resumes from stored bytes (%lld after a deal, %lld after a collection, %lld after an action), "
                "%zu failed games; at most %lld side pots in a resumed table\n",
                (long long)report.resumes, (long long)report.resumesAfterDeal, (long long)report.resumesAfterCollection,
                (long long)report.resumesAfterAction, report.failures.size(), (long long)report.mostSidePots);
  const PaceFigures* kinds = pace.byKind;
  std::printf("game seconds per hand: %.1f, to the human's first decision: %.1f (%s speed, eight seats: Omaha %.1f / "
              "%.1f, Texas Hold'em %.1f / %.1f, Seven Card Stud %.1f / %.1f)\n",
              pace.overall.handSeconds, pace.overall.decisionSeconds, GameSpeedName(CurrentSettings().speed),
              kinds[0].handSeconds, kinds[0].decisionSeconds, kinds[1].handSeconds, kinds[1].decisionSeconds,
              kinds[2].handSeconds, kinds[2].decisionSeconds);
  return report.Passed() ? 0 : 1;
}
