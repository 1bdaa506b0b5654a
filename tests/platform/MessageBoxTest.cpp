// A message box never keeps the game from ending: a termination request while the box is up ends
// the game, and no process of the box outlives it, also when the game is killed outright. The box
// here behaves as the video library's does: it starts a helper process and waits for it, deaf to
// every signal.
#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Process.h"

namespace {

void DeafBoxWithAHelper(const std::string&, const std::string&) {
  const pid_t helper = fork();
  if (helper == 0) {
    for (;;) pause();
  }
  int status = 0;
  while (waitpid(helper, &status, 0) < 0) {
  }
}

// The living processes of session `session` (a game started as a session of its own keeps every
// process it starts in it, whoever becomes their parent).
int ProcessesOfSession(pid_t session) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t paren = line.rfind(')');
    if (paren == std::string::npos) continue;
    char state = 0;
    long parent = 0, group = 0, sessionOf = 0;
    if (std::sscanf(line.c_str() + paren + 1, " %c %ld %ld %ld", &state, &parent, &group, &sessionOf) != 4) continue;
    if (sessionOf == session && state != 'Z' && state != 'X') ++count;
  }
  return count;
}

// Waits (at most a generous while: this is about ending at all) until `done` holds.
template <typename Done>
bool Eventually(Done done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(MessageBoxTest, NeitherATerminationRequestNorAKillLeavesTheBoxBehind) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      setsid();
      CatchStopSignals();
      PlatformSetMessageBoxRunnerForTesting(DeafBoxWithAHelper);
      PlatformShowMessageBox("Poker", "Poker is running already");
      _exit(StopSignalCaught() ? 4 : 1);
    }
    // The game, its box and the box's helper.
    if (!Eventually([&] { return ProcessesOfSession(game) == 3; })) {
      kill(-game, SIGKILL);
      kill(game, SIGKILL);
      FAIL() << ProcessesOfSession(game) << " processes of the game";
    }
    kill(game, signal);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    if (signal == SIGKILL) {
      EXPECT_TRUE(WIFSIGNALED(status));
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
      EXPECT_EQ(WEXITSTATUS(status), 4) << "signal " << signal;
    }
    EXPECT_TRUE(Eventually([&] { return ProcessesOfSession(game) == 0; })) << "signal " << signal << " left the box";
  }
}

}  // namespace
