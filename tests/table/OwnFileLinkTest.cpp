// No file the game writes is ever written through a symbolic link: a link planted in the place of
// each of them, pointing out of the game's folder, is set aside (the player told) and the file it
// points to is left as it was, while a whole game is played, ended and recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Clock.h"
#include "base/Notices.h"
#include "base/Random.h"
#include "handhistory/HandHistory.h"
#include "profile/ProfileLock.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "settings/GameOptions.h"
#include "settings/PlayerSettings.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "simulation/SimulatedHuman.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

// The day file's name is built below for 2026-07-04, so the clock has to stand on that date;
// otherwise the link would be planted at a name this game doesn't write.
constexpr int64_t Noon = 1783166400;  // 2026-07-04 12:00 UTC
int64_t FixedTime() { return Noon; }

// The ASSERT at the end returns from this function alone, so after a game that didn't finish the
// caller still goes on to its own checks.
void PlayAGame() {
  ManualClock clock;
  ScopedClock scoped(clock);
  ProfileStore& store = TheProfileStore();
  store.params.kind = HoldemKind;
  store.params.betType = 1;
  store.params.playersIndex = 0;
  std::unique_ptr<Screen> screen = MakeTableScreen(store.params.kind);
  TheGame& game = static_cast<TheGame&>(*screen);
  // The bound turns a stuck game into a failure instead of a hang: 100000 frames of 0.05 s are
  // 5000 s on the manual clock.
  for (int frame = 0; frame < 100000 && game.table.result == GameRunning; ++frame) {
    if (!PressForStrategy(game, HumanStrategy::AlwaysRaise) && game.Buttons.IsEnabled("Deal") &&
        game.Buttons.Button("Deal").visible)
      game.Buttons.Press("Deal");
    game.hurry = true;
    game.SkipAnimations();
    clock.Advance(0.05);
    game.Update();
  }
  ASSERT_NE(game.table.result, GameRunning);
  game.Buttons.Press("Menu");
  game.Update();
  ResetScreenRequests();
}

TEST(OwnFileLinkTest, ALinkInThePlaceOfAnyFileTheGameWritesIsNeverFollowed) {
  TheHandHistory().SetWallClock(FixedTime);
  SetGamesRecordClock(FixedTime);
  // Kept in a named string because the array below holds its c_str() pointer through the whole
  // loop.
  const std::string day = "Data/HandHistory/" + HandHistoryFileName("Ann", 2026, 7, 4);
  const char* const files[] = {
      "Data/Profiles/list.dat",  "Data/Profiles/Ann.sav",        "Data/Profiles/Ann.round",
      "Data/Profiles/Ann.pending", "Data/Profiles/Ann.opponents", "Data/Profiles/Ann.games",
      "Data/Profiles/game.lock", day.c_str(),                      "Data/HandHistory/Ann.hands",
      "Data/HandHistory/numbers.ini", "settings.ini",              "options.ini",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    ScopedTempDir outside;
    const std::string precious = outside.Path() + "/precious.txt";
    ASSERT_TRUE(WriteTestFile(precious, "the player's own text\n"));
    ScopedTempDir dir;
    SoundLog sounds;
    SeedRandom(5);
    TheTextTable().Clear();
    ClearNotices();
    ResetProfileStore();
    ASSERT_TRUE(CreateProfile("Ann"));
    std::filesystem::create_directories("Data/HandHistory");
    // create_symlink throws if the name is taken, while remove just returns false for a file that
    // does not exist yet.
    std::filesystem::remove(file);
    std::filesystem::create_symlink(precious, file);

    // Loading comes after the link is planted, so reading meets it as well as writing.
    LoadSettings();
    LoadOptions();
    LockProfileFolder();
    LoadProfile();
    // With the link in place of list.dat the loaded list can come out empty; the game still needs
    // a profile to play for.
    if (TheProfileStore().profiles.empty()) {
      ASSERT_TRUE(CreateProfile("Ann"));
    }
    PlayAGame();
    SaveSettings();
    SaveOptions();
    UnlockProfileFolder();

    EXPECT_EQ(ReadTestFile(precious), "the player's own text\n");
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link is still in the file's place";
    // is_symlink looks at the name itself, so this shows the link was renamed, as to
    // settings.ini.bak, and not its target copied.
    EXPECT_TRUE(std::filesystem::is_symlink(std::string(file) + ".bak")) << "the link is set aside";
  }
  ClearNotices();
  ResetProfileStore();
  // Both clocks outlive the test, so they are handed back for whatever runs next in the process.
  TheHandHistory().SetWallClock(nullptr);
  SetGamesRecordClock(nullptr);
}

}  // namespace
