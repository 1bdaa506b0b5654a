// poker_simulator [games] [seed] [--history FOLDER] [--resume] [--speed normal|fast|fastest]
// [setup options]: plays `games` whole games (default 1000) at full speed in a scratch directory,
// prints the hands played per second and every broken rule; exit code 1 when any game broke one.
// With --history the hand history of every game is written to FOLDER (created when missing), in
// the layout that hand trackers import, and the record of the games beside it ("Hero.games").
// With --resume every game is continued from its stored bytes after each action, deal and
// collection of bets (see SimulateResumedGames). --speed sets the game speed of every table
// (normal by default); the summary ends with the pace of the table at that speed, on the game
// clock (see MeasurePace).
//
// Who plays: --human random|always-call|always-raise|minimum-raise|tight-aggressive|copy (the
// scripted player in the human's seat, random by default), --opponents classic|strong|mixed (the
// computer seats; mixed: every other one strong). What is played: --kind holdem|omaha|stud,
// --bet limit|no-limit|pot-limit|all, --players N (2 to 8); without them every kind, limit and
// no-limit, and every size in turn (all: the three bettings in turn). --rules house|card-room
// (house by default) plays every game by the house or the card-room rules.
// With any of these options the summary adds the human's win rate with its 95% interval against
// the fair share, and with mixed opponents the games won by strong and by classic seats.
#include <cmath>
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
#include "simulation/TableSimulator.h"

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

// Takes "NAME VALUE" out of the arguments; the value, or "" without the option.
std::string TakeValue(int& argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) != 0) continue;
    const std::string value = argv[i + 1];
    for (int k = i; k + 2 <= argc; ++k) argv[k] = argv[k + 2];
    argc -= 2;
    return value;
  }
  return {};
}

// The setup the options ask for; false (with a message) for a value that is none of the choices.
bool TakeSetup(int& argc, char** argv, SimulationSetup& setup, bool& given) {
  const std::string human = TakeValue(argc, argv, "--human");
  const std::string opponents = TakeValue(argc, argv, "--opponents");
  const std::string kind = TakeValue(argc, argv, "--kind");
  const std::string bet = TakeValue(argc, argv, "--bet");
  const std::string players = TakeValue(argc, argv, "--players");
  const std::string rules = TakeValue(argc, argv, "--rules");
  given = !(human.empty() && opponents.empty() && kind.empty() && bet.empty() && players.empty());
  if (!rules.empty()) {
    if (rules == "house") setup.rules = TableRules::House;
    else if (rules == "card-room") setup.rules = TableRules::CardRoom;
    else return std::fprintf(stderr, "unknown --rules %s\n", rules.c_str()), false;
  }
  if (!human.empty()) {
    const auto strategy = HumanStrategyFromName(human);
    if (!strategy) return std::fprintf(stderr, "unknown --human %s\n", human.c_str()), false;
    setup.human = *strategy;
  }
  if (!opponents.empty()) {
    if (opponents == "classic") setup.opponents = OpponentMix::Classic;
    else if (opponents == "strong") setup.opponents = OpponentMix::Strong;
    else if (opponents == "mixed") setup.opponents = OpponentMix::Mixed;
    else return std::fprintf(stderr, "unknown --opponents %s\n", opponents.c_str()), false;
  }
  if (!kind.empty()) {
    if (kind == "omaha") setup.kind = OmahaKind;
    else if (kind == "holdem") setup.kind = HoldemKind;
    else if (kind == "stud") setup.kind = StudKind;
    else return std::fprintf(stderr, "unknown --kind %s\n", kind.c_str()), false;
  }
  if (!bet.empty()) {
    if (bet == "limit") setup.betType = 0;
    else if (bet == "no-limit") setup.betType = 1;
    else if (bet == "pot-limit") setup.betType = 2;
    else if (bet == "all") setup.betType = -2;
    else return std::fprintf(stderr, "unknown --bet %s\n", bet.c_str()), false;
  }
  if (!players.empty()) {
    setup.players = std::atoi(players.c_str());
    if (setup.players < 2 || setup.players > 8) return std::fprintf(stderr, "--players takes 2 to 8\n"), false;
  }
  return true;
}

// The human's share of games won against the fair share, with the normal 95% interval.
void PrintWinRate(const SimulationReport& report) {
  const double games = double(std::max<int64_t>(report.games, 1));
  const double rate = double(report.humanWins) / games;
  const double half = 1.96 * std::sqrt(rate * (1 - rate) / games);
  const double fair = report.fairShareSum / games;
  std::printf("human win rate %.3f (95%% interval %.3f to %.3f), fair share %.3f: %.2fx fair (%.2f to %.2f)\n", rate,
              std::max(0.0, rate - half), std::min(1.0, rate + half), fair, rate / fair,
              std::max(0.0, rate - half) / fair, std::min(1.0, rate + half) / fair);
}

// Mixed tables: each level's games won, and per seat of that level.
void PrintMixedShares(const SimulationReport& report) {
  const double games = double(std::max<int64_t>(report.games, 1));
  const double strong = double(report.strongWins) / std::max(1.0, double(report.strongSeats));
  const double classic = double(report.classicWins) / std::max(1.0, double(report.classicSeats));
  auto half = [&](double wins) {
    const double p = wins / games;
    return 1.96 * std::sqrt(p * (1 - p) / games);
  };
  std::printf("strong seats won %lld (%.3f of games, +-%.3f; %.3f a seat), classic seats won %lld (%.3f, +-%.3f; %.3f a "
              "seat): strong %.2fx classic a seat\n",
              (long long)report.strongWins, double(report.strongWins) / games, half(double(report.strongWins)), strong,
              (long long)report.classicWins, double(report.classicWins) / games, half(double(report.classicWins)),
              classic, classic > 0 ? strong / classic : 0.0);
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
  SimulationSetup setup;
  bool setupGiven = false;
  if (!TakeSetup(argc, argv, setup, setupGiven)) return 2;
  SetSimulationSetup(setup);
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
  if (setupGiven) PrintWinRate(report);
  if (setup.opponents == OpponentMix::Mixed) PrintMixedShares(report);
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
