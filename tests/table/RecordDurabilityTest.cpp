// The player's record survives whatever stops the program or fails to be written.
//
// Kills: a process plays game after game for one profile, continuing the saved game as a
// restarted program does, and is killed (SIGKILL) at random moments; after the last restart has
// finished its game, the hand history holds every hand of every finished game exactly once and the
// games record every finished game exactly once, its hands those of the history. A few kills run
// by default; POKER_KILL_ROUNDS=<n> runs n of them (by hand, for a long soak).
//
// Faults: a game played while writes of one kind fail (the profile's commit, the hand history, the
// games record, everything: a full disk) shows the failure at the top of the screen and in the
// quit dialog, and once writing works again nothing of the game is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "base/Clock.h"
#include "base/Random.h"
#include "handhistory/HandHistory.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "app/Application.h"
#include "base/Files.h"
#include "menus/QuitMenu.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "simulation/SimulatedHuman.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

// Short games: two or three seats, no limit, a human who goes all-in at every turn; every other
// game a limit game with longer hands.
GameParams ParamsFor(int32_t gamesPlayed) {
  GameParams params;
  params.kind = gamesPlayed % 3 == 2 ? StudKind : HoldemKind;
  params.betType = gamesPlayed % 2 == 0 ? 1 : 0;
  params.playersIndex = gamesPlayed % 2;
  params.betSizeIndex = 3;
  return params;
}

// Plays one game at `game` to its end; false when it did not end.
bool PlayToTheEnd(TheGame& game, ManualClock& clock) {
  const HumanStrategy human = game.Params().betType == 1 ? HumanStrategy::AlwaysRaise : HumanStrategy::AlwaysCall;
  for (int frame = 0; frame < 200000 && game.table.result == GameRunning; ++frame) {
    if (!PressForStrategy(game, human) && game.Buttons.IsEnabled("Deal") && game.Buttons.Button("Deal").visible)
      game.Buttons.Press("Deal");
    game.hurry = true;
    game.SkipAnimations();
    clock.Advance(0.05);
    game.Update();
  }
  return game.table.result != GameRunning;
}

void LeaveForTheMenu(TheGame& game) {
  game.Buttons.Press("Menu");
  game.Update();
  ResetScreenRequests();
}

// Plays the profile's games: the saved one first, as a restarted program does, then new ones.
// With `untilFinished`, returns once no game is left to continue; otherwise plays on until killed.
void PlayGames(uint32_t seed, bool untilFinished) {
  ManualClock clock;
  ScopedClock scoped(clock);
  SoundLog sounds;
  SeedRandom(seed);
  TheTextTable().Clear();
  LoadProfile();
  ProfileStore& store = TheProfileStore();
  for (int games = 0;; ++games) {
    if (untilFinished && !HasGameToContinue(store)) return;
    if (!HasGameToContinue(store)) {
      Profile profile = store.currentProfile;
      if (profile.money < 100000) profile.money += 100000;
      StoreCurrentProfile(profile);
      store.savedGame = false;
      store.params = ParamsFor(profile.gamesPlayed);
      SaveProfile();
    }
    std::unique_ptr<Screen> screen = MakeTableScreen(store.params.kind);
    TheGame& game = static_cast<TheGame&>(*screen);
    PlayToTheEnd(game, clock);
    LeaveForTheMenu(game);
  }
}

struct HistoryHands {
  std::multiset<int64_t> numbers;           // every hand number written
  std::map<int64_t, int> handsOfTournament;  // hands written by tournament
};

HistoryHands ReadHands(const std::string& folder) {
  HistoryHands hands;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("HH", 0) != 0) continue;
    std::istringstream text(ReadTestFile(entry.path().string()));
    for (std::string line; std::getline(text, line);) {
      long long number = 0, tournament = 0;
      if (std::sscanf(line.c_str(), "PokerStars Hand #%lld: Tournament #%lld", &number, &tournament) != 2) continue;
      hands.numbers.insert(number);
      ++hands.handsOfTournament[tournament];
    }
  }
  return hands;
}

int KillRounds() {
  const char* rounds = std::getenv("POKER_KILL_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : 6;
}

pid_t Start(uint32_t seed, bool untilFinished) {
  const pid_t child = fork();
  if (child == 0) {
    PlayGames(seed, untilFinished);
    _exit(0);
  }
  return child;
}

TEST(KilledRecordTest, EveryHandAndEveryGameIsRecordedOnceWhateverKillsTheProgram) {
  ScopedTempDir dir(MemoryTempParent());
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> delayMillis(30, 400);
  for (int round = 0; round < KillRounds(); ++round) {
    const pid_t child = Start(uint32_t(round + 1), false);
    ASSERT_GT(child, 0);
    usleep(useconds_t(delayMillis(random)) * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game process ended by itself in round " << round;
  }
  // The last start finishes the game it finds.
  const pid_t last = Start(9999, true);
  int status = 0;
  waitpid(last, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  ResetProfileStore();
  LoadProfile();
  const ProfileStore& store = TheProfileStore();
  EXPECT_FALSE(HasGameToContinue(store));
  EXPECT_TRUE(store.pending.empty());
  const std::string recordText = ReadTestFile(GamesRecordPathOf("Ann"));
  const GamesRecord record = ParseGamesRecord(recordText);
  EXPECT_EQ(record.skippedLines, 0);
  EXPECT_EQ(record.repeatedLines, 0) << "a game was written twice";
  ASSERT_GT(store.currentProfile.gamesPlayed, 0) << "no game ended: the kills came too soon";
  EXPECT_EQ(int(record.games.size()), store.currentProfile.gamesPlayed) << recordText;

  const HistoryHands hands = ReadHands(HandHistoryDirectory());
  for (int64_t number : hands.numbers) EXPECT_EQ(hands.numbers.count(number), 1u) << "hand #" << number;
  for (const FinishedGame& game : record.games) {
    ASSERT_NE(game.tournament, 0);
    EXPECT_EQ(hands.handsOfTournament.count(game.tournament) ? hands.handsOfTournament.at(game.tournament) : 0,
              game.hands)
        << "tournament " << game.tournament;
  }
  // No hand belongs to a game the record does not hold.
  std::set<int64_t> tournaments;
  for (const FinishedGame& game : record.games) tournaments.insert(game.tournament);
  for (const auto& [tournament, count] : hands.handsOfTournament)
    EXPECT_TRUE(tournaments.count(tournament)) << count << " hands of tournament " << tournament;
  std::printf("%d kills, %d games, %zu hands\n", KillRounds(), store.currentProfile.gamesPlayed, hands.numbers.size());
  ResetProfileStore();
}

struct Fault {
  const char* what;
  bool (*fails)(const std::string& path);
};

bool Contains(const std::string& path, const char* part) { return path.find(part) != std::string::npos; }

// Text keys: none looked up here; the fixture's own texts stand in for the game's.
const Fault Faults[] = {
    {"the profile's commit", [](const std::string& path) { return Contains(path, "Profiles/") && !Contains(path, ".games"); }},
    {"the hand history (a read-only folder)", [](const std::string& path) { return Contains(path, "HandHistory/HH"); }},
    {"the games record", [](const std::string& path) { return Contains(path, ".games"); }},
    {"every file (a full disk)", [](const std::string&) { return true; }},
};

TEST(RecordFaultTest, AGameEndingWhileWritesFailIsShownAndWrittenWholeOnceWritingWorks) {
  for (const Fault& fault : Faults) {
    SCOPED_TRACE(fault.what);
    ScopedTempDir dir;
    ManualClock clock;
    ScopedClock scoped(clock);
    SoundLog sounds;
    SeedRandom(11);
    TheTextTable().Clear();
    TheTextTable().LoadFromMemory("SaveFailed\t20\tSAVE FAILED\nRecordUnwritten\t20\tRECORD UNWRITTEN\n");
    ResetProfileStore();
    ASSERT_TRUE(CreateProfile("Ann"));
    ProfileStore& store = TheProfileStore();
    store.params = ParamsFor(0);
    SaveProfile();

    SetWriteFaultForTesting(fault.fails);
    std::unique_ptr<Screen> screen = MakeTableScreen(store.params.kind);
    TheGame& game = static_cast<TheGame&>(*screen);
    ASSERT_TRUE(PlayToTheEnd(game, clock));
    const std::string line = TopLineText();
    EXPECT_TRUE(line == "SAVE FAILED" || line == "RECORD UNWRITTEN") << "the top line: " << line;
    EXPECT_TRUE(QuitMenu::WarnsOfUnwritten());

    SetWriteFaultForTesting(nullptr);
    LeaveForTheMenu(game);
    screen.reset();
    EXPECT_EQ(TopLineText(), "");
    EXPECT_FALSE(QuitMenu::WarnsOfUnwritten());

    ResetProfileStore();
    LoadProfile();
    EXPECT_FALSE(HasGameToContinue(store));
    EXPECT_EQ(store.currentProfile.gamesPlayed, 1);
    const GamesRecord record = ReadGamesRecord(GamesRecordPathOf("Ann"));
    ASSERT_EQ(record.games.size(), 1u);
    EXPECT_EQ(record.repeatedLines, 0);
    const HistoryHands hands = ReadHands(HandHistoryDirectory());
    EXPECT_EQ(int(hands.numbers.size()), record.games[0].hands);
    EXPECT_EQ(hands.handsOfTournament.size(), 1u);
    EXPECT_TRUE(hands.handsOfTournament.count(record.games[0].tournament));
  }
  SetWriteFaultForTesting(nullptr);
  TheTextTable().Clear();
  ResetProfileStore();
}

}  // namespace
