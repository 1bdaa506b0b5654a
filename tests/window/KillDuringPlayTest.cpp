// The game killed outright (kill -9) at random moments while it plays, and started again each
// time: every start continues the hand that was on the table when it died, with the same cards,
// bets and seat to act. Each round runs the game in a process of its own, the test executable
// started again in its player mode (KillDuringPlay.Player): the real start-up, main loop, window
// and profile files under the virtual X server, a player who presses "Play" in the menu and then
// Space (call or deal) at the table. After every frame the player reports the hand on the table
// through a pipe; the killed copy's last report must be what its profile file holds (or the file
// holds the step after it, saved in the frame the kill cut short), and the next copy must open
// with exactly the hand of the file.
//
// Afterwards the hand history holds every hand those copies dealt to its end exactly once: no
// hand number twice, and for every game of the record, and the game still at the table, as many
// hands as the game dealt (less the one in progress).
//
// POKER_KILLS sets the number of kills: 6 by default (to keep the suite quick), 50 for the full
// run by hand, e.g. xvfb-run -a ./tests/poker_window_tests --gtest_filter='KillDuringPlay.*'
// with POKER_KILLS=50 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/ScreenFactory.h"
#include "base/KeyValueFile.h"
#include "base/GameFolders.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

extern char** environ;

namespace {

constexpr int ReportFd = 3;

std::string HandOf(const TableState& table) {
  auto cards = [](const std::vector<Card>& list) {
    std::string text;
    for (const Card& card : list) text += std::to_string(card.rank * 4 + card.suit) + ",";
    return text;
  };
  // The round's counters too: with every seat all-in the turn runs round the table without any
  // other change, and would come back to an earlier hand.
  std::string text = std::to_string(table.phase) + "|" + std::to_string(table.current) + "|" +
                     std::to_string(table.passes) + "|" + std::to_string(table.closer) + "|" +
                     std::to_string(table.bettingOpen) + "|" + std::to_string(table.raises) + "|" +
                     std::to_string(table.result) + "|" + std::to_string(table.pot.total) + "|" +
                     cards(table.board.cards) + "|" + cards(table.deck.cards);
  for (const Player& seat : table.players)
    text += "|" + std::to_string(seat.seat) + ":" + std::to_string(seat.money) + ":" + std::to_string(seat.bet) +
            ":" + std::to_string(seat.folded) + ":" + std::to_string(seat.action) + ":" + cards(seat.cards);
  return text;
}

void Report(const std::string& kind, const std::string& hand) {
  const std::string line = kind + " " + std::to_string(std::hash<std::string>()(hand)) + "\n";
  if (write(ReportFd, line.data(), line.size()) < 0) _exit(3);
}

std::unique_ptr<Screen> ReportingTable(GameKind kind) {
  std::unique_ptr<Screen> screen = DefaultScreenFactory().table(kind);
  if (auto* game = dynamic_cast<TheGame*>(screen.get())) Report("opened", HandOf(game->table));
  return screen;
}

// The player: runs only in a copy started by the test below.
TEST(KillDuringPlay, Player) {
  const char* folder = std::getenv("POKER_KILL_FOLDER");
  if (!folder) GTEST_SKIP() << "started by KillDuringPlay.ContinuesTheSameHand";
  GameDriver game(folder);
  SetWritableFolder(folder);
  // Each copy's clock runs on from where the one before it stopped, as the game's clock does.
  game.clock.Advance(100000.0 * (1 + std::atoi(std::getenv("POKER_KILL_ROUND"))));
  Screens().table = ReportingTable;
  ASSERT_EQ(game.Start(), 0);
  std::string last;
  for (int frame = 0; game.Running(); ++frame) {
    auto* table = dynamic_cast<TheGame*>(CurrentScreen.get());
    if (!table && frame % 30 == 10) game.Click(367, 675);  // "Play" of the new game or continue panel
    if (table && frame % 6 == 0) game.PressKey(SDLK_SPACE);
    game.clock.Advance(0.1);
    game.Frames(1);
    table = dynamic_cast<TheGame*>(CurrentScreen.get());
    if (!table) continue;
    const std::string hand = HandOf(table->table);
    if (hand != last) Report("hand", hand);
    last = hand;
  }
}

struct Reports {
  std::vector<std::string> lines;
  std::string partial;
  void Drain(int fd) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      partial.append(buffer, size_t(n));
      for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
        lines.push_back(partial.substr(0, end));
    }
  }
  std::string Last(const std::string& kind) const {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind(kind + " ", 0) == 0) return it->substr(kind.size() + 1);
    return "";
  }
  bool Has(const std::string& kind, const std::string& hash) const {
    for (const std::string& line : lines)
      if (line == kind + " " + hash) return true;
    return false;
  }
};

pid_t StartPlayer(const std::string& folder, int round, int writeEnd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back("POKER_KILL_FOLDER=" + folder);
  env.push_back("POKER_KILL_ROUND=" + std::to_string(round));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=KillDuringPlay.Player";
  char* argv[] = {self.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, ReportFd);
  int devnull = open("/dev/null", O_WRONLY);
  posix_spawn_file_actions_adddup2(&actions, devnull, 1);
  posix_spawn_file_actions_adddup2(&actions, devnull, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(devnull);
  return pid;
}

std::string HandOnDisk(const std::string& folder, bool& running) {
  SetWritableFolder(folder);
  ProfileStore store;
  LoadProfile(store);
  SetWritableFolder("");
  running = HasGameToContinue(store);
  return store.savedGame ? std::to_string(std::hash<std::string>()(HandOf(store.savedTable))) : "";
}

// Hand numbers by tournament, from every day file of the folder's hand history.
std::map<int64_t, std::multiset<int64_t>> HandsByTournament(const std::string& folder) {
  std::map<int64_t, std::multiset<int64_t>> hands;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().rfind("HH", 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      long long number = 0, tournament = 0;
      if (std::sscanf(line.c_str(), "PokerStars Hand #%lld: Tournament #%lld", &number, &tournament) == 2)
        hands[tournament].insert(number);
    }
  }
  return hands;
}

// Returns the number of hands written.
size_t ExpectEveryHandWrittenOnce(const std::string& folder) {
  SetWritableFolder(folder);
  ProfileStore store;
  LoadProfile(store);
  const auto hands = HandsByTournament(HandHistoryDirectory());
  const GamesRecord record = ReadGamesRecord(GamesRecordPathOf("Kim"));
  KeyValueFile counter;
  counter.Load(HandHistoryDirectory() + "/" + HandCounterFileName("Kim"));
  SetWritableFolder("");
  std::set<int64_t> numbers;
  for (const auto& [tournament, list] : hands)
    for (int64_t number : list) EXPECT_TRUE(numbers.insert(number).second) << "hand #" << number << " written twice";
  auto written = [&](int64_t tournament) { return hands.count(tournament) ? int(hands.at(tournament).size()) : 0; };
  for (const FinishedGame& game : record.games) EXPECT_EQ(written(game.tournament), game.hands) << game.tournament;
  if (!HasGameToContinue(store)) return numbers.size();
  const int64_t tournament = std::atoll(counter.Get("tournament").value_or("0").c_str());
  const int inProgress = store.handInProgress.empty() ? 0 : 1;
  EXPECT_EQ(written(tournament), HandsPlayed(store.savedTable, store.params) - inProgress)
      << "hands of the game at the table, " << inProgress << " in progress";
  return numbers.size();
}

TEST(KillDuringPlay, ContinuesTheSameHand) {
  if (std::getenv("POKER_KILL_FOLDER")) GTEST_SKIP();
  const char* count = std::getenv("POKER_KILLS");
  const int kills = count ? std::max(1, std::atoi(count)) : 6;
  ScopedTempDir work(MemoryTempParent());
  const std::string folder = work.Path();
  // A profile whose next game is Hold'em for four.
  SetWritableFolder(folder);
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Kim"));
  TheProfileStore().params.playersIndex = 2;
  SaveProfile();
  ResetProfileStore();
  SetWritableFolder("");

  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> playMillis(300, 3000);
  std::string onDisk;  // the hand the last kill left in the profile file
  bool running = false;
  int exact = 0, stepAhead = 0, continued = 0;
  for (int round = 0; round < kills; ++round) {
    if (!running) {
      // A game that ended may have cost the profile its money: the next one must be paid for.
      SetWritableFolder(folder);
      LoadProfile();
      Profile profile = TheProfileStore().currentProfile;
      profile.money = 5000;
      StoreCurrentProfile(profile);
      SaveProfile();
      ResetProfileStore();
      SetWritableFolder("");
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const pid_t pid = StartPlayer(folder, round, ends[1]);
    close(ends[1]);
    ASSERT_GT(pid, 0);
    Reports reports;
    // Plays until the table has shown a few steps, then a random while longer.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (reports.lines.size() < 4 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      reports.Drain(ends[0]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(playMillis(random)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    reports.Drain(ends[0]);
    close(ends[0]);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_FALSE(reports.Last("opened").empty()) << "the copy never reached the table";
    if (running) {
      // The hand the previous copy left was the one this copy opened with.
      EXPECT_EQ(reports.lines.front().substr(reports.lines.front().find(' ') + 1), onDisk)
          << "the next start did not continue the hand of the profile file";
      ++continued;
    }
    const std::string last = reports.Last("hand");
    onDisk = HandOnDisk(folder, running);
    ASSERT_FALSE(onDisk.empty()) << "no game in the profile file";
    if (onDisk == last) {
      ++exact;
    } else {
      // Saved in the frame the kill cut short, before its report: a step no report has named.
      EXPECT_FALSE(reports.Has("hand", onDisk)) << "the file holds an older hand than the last one on the table";
      ++stepAhead;
    }
  }
  EXPECT_GT(exact, 0);
  const size_t written = ExpectEveryHandWrittenOnce(folder);
  std::printf("%d kills: the file held the last hand on the table %d times, the step after it %d times; "
              "%d starts continued the hand of the file; %zu hands in the hand history\n",
              kills, exact, stepAhead, continued, written);
}

}  // namespace
