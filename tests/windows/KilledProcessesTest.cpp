// Processes ended from outside in the middle of their work, as the task manager or a shutdown
// ends a program on Windows: what they wrote must be one whole version, and what they held must
// be free again.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "base/FileLock.h"
#include "base/Files.h"
#include "base/Utf8Path.h"
#include "base/WideText.h"
#include "platform/Process.h"
#include "profile/GamesRecord.h"
#include "support/TempDir.h"
#include "windows/ChildProcess.h"

namespace {

// The versions differ in length as well as in content, so a cut-off file or a mixture of the two
// equals neither.
const std::vector<uint8_t> VersionA(40000, 'a'), VersionB(70000, 'b');

std::vector<uint8_t> FileBytes(const std::string& path) {
  const std::string s = ReadTestFile(path);
  return std::vector<uint8_t>(s.begin(), s.end());
}

// The game's reader while another process replaces the file: Windows refuses to open a file in
// the instant its name changes hands, so a refused read is tried again.
std::vector<uint8_t> BytesWhileReplaced(const std::string& path) {
  std::vector<uint8_t> bytes;
  // Gives up after 1000 refusals with a pause of at least a millisecond after each, so a file that
  // stays unreadable cannot hang the test.
  for (int attempt = 0; attempt < 1000 && !ReadWholeFile(path, bytes); ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bytes;
}

void Pause(std::mt19937& random, int fromMicros, int toMicros) {
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(fromMicros, toMicros)(random)));
}

// Replaces "shared.dat" with one version for ever.
void ReplaceForEver(const std::string& version) {
  const std::vector<uint8_t>& bytes = version == "a" ? VersionA : VersionB;
  // The first replacement comes before the sign, so once "started-a" or "started-b" exists that
  // child has already been through one full write and is repeating it.
  WriteFileAtomic("shared.dat", bytes);
  WriteFileAtomic("started-" + version, {1});
  for (;;) WriteFileAtomic("shared.dat", bytes);
}

// Commits the pair "one.dat" and "two.dat", old and new by turns, for ever.
void CommitForEver(const std::string&) {
  const std::vector<FileReplacement> old{{"one.dat", VersionA}, {"two.dat", VersionA}};
  const std::vector<FileReplacement> next{{"one.dat", VersionB}, {"two.dat", VersionB}};
  WriteFileAtomic("started", {1});
  // The new pair goes first, because the test begins with the old pair on disk and the first
  // commit should change something.
  for (;;) {
    CommitFilesTogether(next, "pair.commit");
    CommitFilesTogether(old, "pair.commit");
  }
}

// Every field is fixed or computed from i, so the test can rebuild the expected game from its
// position alone. Game 3, for example, is lost, with 3 hands and 300 money after.
FinishedGame GameNumber(int32_t i) {
  FinishedGame game;
  game.endTime = 1798191012 + i;
  game.kind = StudKind;
  game.seats = 4;
  game.startMoney = 1000;
  game.won = i % 2 == 0;
  game.hands = i;
  game.moneyAfter = 100 * i;
  return game;
}

// Appends games from number `first` on, for ever.
void AppendForEver(const std::string& first) {
  WriteFileAtomic("started", {1});
  for (int32_t i = std::stoi(first);; ++i) AppendFinishedGame("record.games", GameNumber(i));
}

// Holds the lock of "game.lock" until it is killed.
void HoldLock(const std::string&) {
  FileLock lock;
  // Without the lock the part returns and leaves no "locked" file, so the parent's WaitForFile
  // fails instead of testing a lock nobody holds.
  if (lock.Acquire("game.lock") != FileLock::Result::Held) return;
  WriteFileAtomic("locked", {1});
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

// A copy started as the display toggle starts one: it waits on the copy that started it, which is
// still running, so the wait lasts its whole time; the second look finds no starter.
void BeRelaunched(const std::string&) {
  const auto start = std::chrono::steady_clock::now();
  const bool first = WaitForRelaunchingCopy(0.5);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool second = WaitForRelaunchingCopy(0.5);
  // Three digits: the first call found a starter, it lasted at least 0.45 of its 0.5 seconds, the
  // second call found a starter.
  const std::string report = std::string(first ? "1" : "0") + (waited >= 0.45 ? "1" : "0") + (second ? "1" : "0");
  WriteFileAtomic("relaunched", std::vector<uint8_t>(report.begin(), report.end()));
}

// Runs at static initialisation, in the child as well as the parent. RegisterChildPart returns
// true each time, so the && chain reaches all five parts.
const bool Registered = RegisterChildPart("replace", ReplaceForEver) && RegisterChildPart("commit", CommitForEver) &&
                        RegisterChildPart("append", AppendForEver) && RegisterChildPart("lock", HoldLock) &&
                        RegisterChildPart("relaunched", BeRelaunched);

std::vector<std::string> StrayTemporaries() {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (IsTemporaryName(Utf8Of(entry.path().filename()))) stray.push_back(Utf8Of(entry.path().filename()));
  return stray;
}

TEST(WindowsKilledProcessesTest, TwoReplacersKilledMidWriteLeaveOneWholeVersion) {
  ASSERT_TRUE(Registered);
  ScopedTempDir dir;
  std::mt19937 random(20270104);
  ASSERT_TRUE(WriteFileAtomic("shared.dat", VersionA));
  for (int round = 0; round < 8; ++round) {
    // A sign left from the previous round would end WaitForFile at once, before the new child has
    // begun.
    RemoveFile("started-a");
    RemoveFile("started-b");
    ChildProcess a("replace", "a"), b("replace", "b");
    ASSERT_TRUE(a.Started() && b.Started());
    ASSERT_TRUE(WaitForFile("started-a", 30) && WaitForFile("started-b", 30)) << "round " << round;
    // Reads 0 to 29 happen while both children are replacing the file; read 30 comes after both
    // have been killed and shows what they left behind.
    for (int read = 0; read <= 30; ++read) {
      if (read < 30) {
        Pause(random, 100, 2000);
      } else {
        a.Kill();
        b.Kill();
      }
      const std::vector<uint8_t> now = BytesWhileReplaced("shared.dat");
      ASSERT_TRUE(now == VersionA || now == VersionB) << "round " << round << " read " << read << ": " << now.size();
    }
  }
}

TEST(WindowsKilledProcessesTest, ACommitKilledMidWayIsFinishedOrUndoneAsAPair) {
  ScopedTempDir dir;
  std::mt19937 random(20270105);
  // Both files start as version A, so a child killed before its first commit still leaves a
  // matching pair.
  ASSERT_TRUE(CommitFilesTogether({{"one.dat", VersionA}, {"two.dat", VersionA}}, "pair.commit"));
  int sawOld = 0, sawNew = 0;
  for (int round = 0; round < 25; ++round) {
    RemoveFile("started");
    {
      ChildProcess child("commit", "");
      ASSERT_TRUE(child.Started());
      ASSERT_TRUE(WaitForFile("started", 30)) << "round " << round;
      // The sign is written before the first commit, so a random 0.2 to 20 milliseconds spreads
      // the kills over different moments of the commits.
      Pause(random, 200, 20000);
      child.Kill();
    }
    // The next start of the game.
    FinishInterruptedCommit("pair.commit");
    const std::vector<uint8_t> one = FileBytes("one.dat"), two = FileBytes("two.dat");
    ASSERT_TRUE(one == VersionA || one == VersionB) << "round " << round << ": " << one.size();
    // `one` is already known to be a whole version, so equality proves the same of `two`.
    EXPECT_EQ(one, two) << "round " << round << ": the pair was torn";
    (one == VersionA ? sawOld : sawNew) += 1;
    EXPECT_EQ(StrayTemporaries(), std::vector<std::string>{}) << "round " << round;
    EXPECT_FALSE(FileExists("pair.commit")) << "round " << round;
  }
  // Each round adds to one of the counters, and either outcome is acceptable: where a kill lands
  // is up to timing, so the test does not demand both.
  EXPECT_GT(sawOld + sawNew, 0);
}

TEST(WindowsKilledProcessesTest, AppendsKilledMidWayLeaveOnlyWholeGames) {
  ScopedTempDir dir;
  std::mt19937 random(20270106);
  int written = 0;
  for (int round = 0; round < 15; ++round) {
    RemoveFile("started");
    {
      // The child goes on from the number of games already in the record, which keeps each game's
      // number equal to its index. With games 0 to 11 present, it begins at 12.
      ChildProcess child("append", std::to_string(written));
      ASSERT_TRUE(child.Started());
      ASSERT_TRUE(WaitForFile("started", 30)) << "round " << round;
      Pause(random, 100, 5000);
      child.Kill();
    }
    const GamesRecord record = ReadGamesRecord("record.games");
    // Games that were readable after the last round must survive this kill; only the one being
    // appended may be lost.
    ASSERT_GE(int(record.games.size()), written) << "round " << round;
    for (size_t i = 0; i < record.games.size(); ++i)
      ASSERT_EQ(record.games[i], GameNumber(int32_t(i))) << "round " << round << ", game " << i;
    // Counted from the file, since the killed child cannot report how many games it finished.
    written = int(record.games.size());
  }
  EXPECT_GT(written, 0);
}

TEST(WindowsKilledProcessesTest, ALockHeldByAnotherProcessIsRefusedUntilItIsKilled) {
  ScopedTempDir dir;
  // Known content lets the last check show that neither taking, losing nor releasing the lock
  // altered the file.
  ASSERT_TRUE(WriteTestFile("game.lock", "kept"));
  ChildProcess holder("lock", "");
  ASSERT_TRUE(holder.Started());
  ASSERT_TRUE(WaitForFile("locked", 30));
  FileLock lock;
  EXPECT_EQ(lock.Acquire("game.lock"), FileLock::Result::Busy);
  // Kill returns only once the holder has ended, so the next Acquire can expect the lock at once,
  // without trying again.
  holder.Kill();
  EXPECT_EQ(lock.Acquire("game.lock"), FileLock::Result::Held);
  lock.Release();
  EXPECT_EQ(ReadTestFile("game.lock"), "kept") << "a lock never changes its file";
}

TEST(WindowsKilledProcessesTest, ARelaunchedCopyWaitsOnTheCopyThatStartedIt) {
  ScopedTempDir dir;
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  SetRelaunchProgram(Narrow(self));
  SetRelaunchArguments({"--gtest_filter=WindowsChildRole.Run"});
  // The relaunched copy finds its part through this variable, as a ChildProcess child does.
  // Variable, program and arguments are all reset before the first assertion on the result, so a
  // failed start does not leak them into later tests.
  SetEnvironmentVariableW(L"POKER_TEST_CHILD", L"relaunched");
  const bool started = RelaunchSelf();
  SetEnvironmentVariableW(L"POKER_TEST_CHILD", nullptr);
  SetRelaunchProgram("");
  SetRelaunchArguments({});
  ASSERT_TRUE(started);
  ASSERT_TRUE(WaitForFile("relaunched", 30));
  // RelaunchSelf hands back no process to wait on, and the report is the part's last act, so a
  // short sleep gives the copy time to exit.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(ReadTestFile("relaunched"), "110") << "started by a copy, waited on it, and only once";
}

}  // namespace
