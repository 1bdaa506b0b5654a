// A save killed at any moment leaves its two files, once the next start has looked at them, both as
// they were or both as they were meant to become.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "SampleTable.h"
#include "base/ByteStream.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"

namespace {

struct Expected {
  std::vector<uint8_t> list;
  std::vector<uint8_t> profile;
};

Expected BytesOf(const ProfileStore& store) {
  ByteWriter list, profile;
  WriteProfileListData(list, store);
  WriteProfileData(profile, store);
  return {list.Data(), profile.Data()};
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::string s = ReadTestFile(path);
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(CrashSafetyTest, KilledSavesLeaveTheOldOrTheNewFiles) {
  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock scoped(clock);

  ProfileStore a;
  ASSERT_TRUE(CreateProfile("Ann", a));
  SaveGameInProgress(MakeSampleTable(), a);
  ProfileStore b = a;
  b.profiles[0].money = b.currentProfile.money = 1234;
  b.savedTable.pot.total = 999;
  b.savedTable.deck.cards.resize(10);  // a different length, so a torn file cannot pass for either
  const Expected old = BytesOf(a), next = BytesOf(b);
  ASSERT_NE(old.profile.size(), next.profile.size());
  const std::string profilePath = ProfileFilePath("Ann");

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(200, 15000);
  int sawOld = 0, sawNext = 0, finishedCommits = 0;
  for (int round = 0; round < 300; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        SaveProfile(b);
        SaveProfile(a);
      }
    }
    usleep(useconds_t(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    // The next start: it finishes or discards what the kill interrupted, then reads the pair.
    if (FileExists(ProfileCommitMarkerPath())) ++finishedCommits;
    ProfileStore loaded;
    LoadProfile(loaded);
    EXPECT_TRUE(loaded.savedGame) << "round " << round;
    EXPECT_EQ(loaded.currentProfile.name, "Ann");

    std::vector<uint8_t> list = FileBytes(ProfileListPath()), profile = FileBytes(profilePath);
    EXPECT_TRUE(list == old.list || list == next.list) << "round " << round << ": list of " << list.size() << " bytes";
    EXPECT_TRUE(profile == old.profile || profile == next.profile)
        << "round " << round << ": profile of " << profile.size() << " bytes";
    EXPECT_EQ(list == next.list, profile == next.profile)
        << "round " << round << ": the list is " << (list == next.list ? "new" : "old") << ", the profile not";
    EXPECT_EQ(loaded.currentProfile.money, list == next.list ? 1234 : a.currentProfile.money) << "round " << round;
    (profile == old.profile ? sawOld : sawNext) += 1;

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(ProfileDirectory()))
      if (entry.path().filename() != "list.dat" && entry.path().filename() != "Ann.sav" &&
          entry.path().filename() != "Ann.round")
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << "round " << round << ": " << left.front() << " was left behind";
  }
  // Both contents turned up, so the kills really landed while saves were going on.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNext, 0);
  std::cout << "300 kills: " << sawOld << " old, " << sawNext << " new, " << finishedCommits
            << " interrupted commits finished\n";
}

}  // namespace
