// poker_simulator [--resume] [games] [seed]: plays `games` whole games (default 1000) at full
// speed in a scratch directory, prints the hands played per second and every broken rule; exit
// code 1 when any game broke one. With --resume every game is continued from its stored bytes
// after each collection of bets (see SimulateResumedGames).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "table/TableSimulator.h"

int main(int argc, char** argv) {
  const bool resume = argc > 1 && std::strcmp(argv[1], "--resume") == 0;
  if (resume) {
    --argc;
    ++argv;
  }
  const long long games = argc > 1 ? std::atoll(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u;
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path scratch = fs::temp_directory_path() / ("poker_simulator_" + std::to_string(::getpid()));
  fs::create_directories(scratch, error);
  const fs::path previous = fs::current_path();
  fs::current_path(scratch, error);
  if (error) {
    std::fprintf(stderr, "cannot work in %s\n", scratch.c_str());
    return 2;
  }
  const SimulationReport report = resume ? SimulateResumedGames(games, seed) : SimulateGames(games, seed);
  fs::current_path(previous, error);
  fs::remove_all(scratch, error);
  for (const std::string& failure : report.failures) std::printf("FAILED %s\n", failure.c_str());
  const double seconds = report.seconds > 0 ? report.seconds : 1e-9;
  std::printf("%lld games, %lld hands, %lld frames in %.2f s: %.0f hands/s, %.0f frames/s; human won %lld, lost %lld\n",
              (long long)report.games, (long long)report.hands, (long long)report.frames, report.seconds,
              double(report.hands) / seconds, double(report.frames) / seconds, (long long)report.humanWins,
              (long long)report.humanLosses);
  if (resume)
    std::printf("%lld resumes from stored bytes, %zu failed games; at most %lld side pots in a resumed table\n",
                (long long)report.resumes, report.failures.size(), (long long)report.mostSidePots);
  return report.Passed() ? 0 : 1;
}
