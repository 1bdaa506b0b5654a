// One seeded play with a fixed clock, from a new Cyrillic profile through a whole game to the
// middle of the next one: every file the game keeps (settings.ini, options.ini, the profile list,
// the profile with its saved table and side files, the games record, the hand histories and their
// numbers) is written, and the hand history's lines end in LF alone.
//
// With POKER_SAME_PLAY_FILES naming a folder, the files are also copied there, so that the builds
// of both systems can be held against each other byte for byte (tests/windows/SamePlayFiles.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Clock.h"
#include "base/Utf8Path.h"
#include "base/Notices.h"
#include "base/Random.h"
#include "handhistory/HandHistory.h"
#include "profile/ProfileLock.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "settings/GameOptions.h"
#include "settings/PlayerSettings.h"
#include "simulation/SimulatedHuman.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr int64_t Noon = 1783166400;  // 2026-07-04 12:00 UTC
int64_t FixedTime() { return Noon; }

// Plays the table the way a player of the strategy would, until `enough` holds.
template <typename Enough>
void Play(TheGame& game, ManualClock& clock, HumanStrategy strategy, Enough enough) {
  for (int frame = 0; frame < 100000 && !enough(); ++frame) {
    if (!PressForStrategy(game, strategy) && game.Buttons.IsEnabled("Deal") &&
        game.Buttons.Button("Deal").visible)
      game.Buttons.Press("Deal");
    game.hurry = true;
    game.SkipAnimations();
    clock.Advance(0.05);
    game.Update();
  }
}

TEST(SamePlayFilesTest, ASeededPlayWritesEveryKeptFileWithLfLineEnds) {
  const std::string name = "\xD2\xE5\xF1\xF2";  // Тест, in the game's own code page
  const std::string fileName = "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82";  // and in UTF-8, as the files are named
  SetTimeZoneForTesting("UTC0");
  TheHandHistory().SetWallClock(FixedTime);
  SetGamesRecordClock(FixedTime);
  ScopedTempDir dir;
  SoundLog sounds;
  SeedRandom(20260704);
  TheTextTable().Clear();
  ClearNotices();
  ResetProfileStore();
  LoadSettings();
  LoadOptions();
  LockProfileFolder();
  LoadProfile();
  ASSERT_TRUE(CreateProfile(name));
  // The folder's part of the hand numbers, drawn from the system's entropy when missing.
  std::filesystem::create_directories("Data/HandHistory");
  ASSERT_TRUE(WriteTestFile("Data/HandHistory/numbers.ini", "installation = 7\n"));
  {
    ManualClock clock;
    ScopedClock scoped(clock);
    ProfileStore& store = TheProfileStore();
    store.params.kind = HoldemKind;
    store.params.betType = 1;
    store.params.playersIndex = 2;
    std::unique_ptr<Screen> screen = MakeTableScreen(store.params.kind);
    TheGame& game = static_cast<TheGame&>(*screen);
    Play(game, clock, HumanStrategy::AlwaysRaise, [&] { return game.table.result != GameRunning; });
    ASSERT_NE(game.table.result, GameRunning);
    game.Buttons.Press("Menu");
    game.Update();
    ResetScreenRequests();
  }
  {
    // The next game, played with the smallest raises, left in its third hand
    // with the table saved.
    ManualClock clock;
    ScopedClock scoped(clock);
    std::unique_ptr<Screen> screen = MakeTableScreen(TheProfileStore().params.kind);
    TheGame& game = static_cast<TheGame&>(*screen);
    int hands = 0;
    int32_t phase = game.table.phase;
    Play(game, clock, HumanStrategy::MinimumRaise, [&] {
      if (phase != 0 && game.table.phase == 0) ++hands;
      phase = game.table.phase;
      return hands == 2 && game.table.phase >= 2;
    });
    ASSERT_EQ(hands, 2) << "phase " << game.table.phase << " result " << game.table.result;
    game.SaveBeforeExit();
    ResetScreenRequests();
  }
  SaveSettings();
  SaveOptions();
  UnlockProfileFolder();

  const std::string history = "Data/HandHistory/" + HandHistoryFileName(name, 2026, 7, 4);
  EXPECT_NE(history.find(fileName), std::string::npos) << history;
  const std::string profile = "Data/Profiles/" + fileName;
  for (const std::string& file : {std::string("settings.ini"), std::string("options.ini"),
                                  std::string("Data/Profiles/list.dat"), profile + ".sav", profile + ".round",
                                  profile + ".games", history, std::string("Data/HandHistory/numbers.ini")})
    EXPECT_TRUE(std::filesystem::exists(PathOf(file))) << file;
  const std::string text = ReadTestFile(history);
  EXPECT_NE(text.find("Hold'em"), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos) << "CR in the hand history";

  if (const char* out = std::getenv("POKER_SAME_PLAY_FILES")) {
    std::error_code error;
    std::filesystem::remove_all(PathOf(out), error);
    std::filesystem::create_directories(PathOf(out));
    std::filesystem::copy(PathOf("."), PathOf(out), std::filesystem::copy_options::recursive, error);
    EXPECT_FALSE(error) << error.message();
  }
  ClearNotices();
  ResetProfileStore();
  TheHandHistory().SetWallClock(nullptr);
  SetGamesRecordClock(nullptr);
  SetTimeZoneForTesting(nullptr);
}

}  // namespace
