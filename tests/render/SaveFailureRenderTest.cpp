#include "app/Application.h"
#include "gfx/TextureManager.h"
#include "base/Files.h"
#include "base/Notices.h"
#include "platform/AppWindow.h"
#include "platform/MessageBox.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

int DifferingAlongTheTop(const FrameImage& a, const FrameImage& b) {
  int differing = 0;
  for (int x = 150; x < 870; x += 6)
    if (a.At(x, 12) != b.At(x, 12)) ++differing;
  return differing;
}

// A save that cannot be written is told on the screen the player is on, in a line across the top
// that stays until a save succeeds again.
TEST(SaveFailureRenderTest, AFailedSaveShowsALineUntilASaveSucceeds) {
  GameDriver game;
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  const FrameImage saved = game.CaptureFrame();

  BlockNextTemporary(ProfileFilePath("Ann"));
  TheProfileStore().params.maxRaises = 9;
  SaveProfile();
  ASSERT_TRUE(LastSaveFailed());
  game.Frames(3);
  const FrameImage failed = game.CaptureFrame();
  game.Frames(30);
  const FrameImage stillFailed = game.CaptureFrame();

  SaveProfile();
  ASSERT_FALSE(LastSaveFailed());
  game.Frames(3);
  const FrameImage savedAgain = game.CaptureFrame();

  EXPECT_GT(DifferingAlongTheTop(saved, failed), 40) << "the line is drawn";
  EXPECT_EQ(DifferingAlongTheTop(failed, stillFailed), 0) << "and stays";
  EXPECT_EQ(DifferingAlongTheTop(saved, savedAgain), 0) << "until a save succeeds";
  if (HasFailure()) {
    saved.SavePng(::testing::TempDir() + "save-ok.png");
    failed.SavePng(::testing::TempDir() + "save-failed.png");
  }
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  ResetProfileStore();
}

}  // namespace

namespace {

struct RecordedBox {
  std::string title, text;
};
RecordedBox LastBox;
void RecordBox(const std::string& title, const std::string& text) { LastBox = {title, text}; }

// Data as the build made it, but for one picture of the main menu, which is damaged.
void DamageAMenuPicture(const std::string& root) {
  namespace fs = std::filesystem;
  const std::string built = std::string(POKER_BUILD_DIR) + "/Data";
  fs::remove(root + "/Data/Graphics");
  fs::create_directories(root + "/Data/Graphics/Backgrounds");
  for (const auto& entry : fs::directory_iterator(built + "/Graphics"))
    if (entry.path().filename() != "Backgrounds")
      fs::create_directory_symlink(entry.path(), root + "/Data/Graphics/" + entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(built + "/Graphics/Backgrounds"))
    if (entry.path().filename() != "menubackground.bmp")
      fs::create_symlink(entry.path(), root + "/Data/Graphics/Backgrounds/" + entry.path().filename().string());
  WriteTestFile(root + "/Data/Graphics/Backgrounds/menubackground.bmp", "BM not a picture at all");
}

// Pictures are read once a process: this needs one whose main menu has not been shown yet, as
// ctest gives every test.
TEST(SaveFailureRenderTest, ADamagedPictureOfTheFirstScreenIsNamedInABox) {
  if (TheTextureManager().Get("Background") != 0) GTEST_SKIP() << "the menu's pictures were read by an earlier test";
  GameDriver game;
  DamageAMenuPicture(game.dir.Path());
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  LastBox = {};
  PlatformSetMessageBoxHandler(RecordBox);
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  PlatformSetMessageBoxHandler(nullptr);
  EXPECT_NE(LastBox.text.find("Data/Graphics/Backgrounds/menubackground.bmp"), std::string::npos) << LastBox.text;
  EXPECT_EQ(LastBox.text.find("menubutton.bmp"), std::string::npos) << "only what does not read is named";
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  ResetProfileStore();
}

// A record that cannot be written stays at the top and is tried again on its own, without the player
// doing anything, until it is written.
TEST(SaveFailureRenderTest, AnUnwrittenRecordIsTriedAgainUntilItIsWritten) {
  GameDriver game;
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(10);
  SetWriteFaultForTesting([](const std::string& path) { return path.find(".games") != std::string::npos; });
  PendingAppend line;
  line.file = GamesRecordPathOf("Ann");
  line.text = "a game\n";
  line.mark = "a game";
  AddToRecord(line);
  SaveProfile();
  ASSERT_TRUE(RecordUnwritten());
  game.Frames(60 * 6);
  EXPECT_TRUE(RecordUnwritten()) << "kept while it cannot be written";
  SetWriteFaultForTesting(nullptr);
  game.Frames(60 * 6);
  EXPECT_FALSE(RecordUnwritten());
  EXPECT_NE(ReadTestFile(GamesRecordPathOf("Ann")).find("a game\n"), std::string::npos);
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  ResetProfileStore();
}

// A record that does not read whole is told at the top of the screen, naming the file, for a while.
TEST(SaveFailureRenderTest, ADamagedRecordIsToldAtTheTopNamingTheFile) {
  GameDriver game;
  ResetProfileStore();
  ClearNotices();
  ASSERT_TRUE(CreateProfile("Ann"));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  const FrameImage quiet = game.CaptureFrame();
  ASSERT_TRUE(WriteTestFile(GamesRecordPathOf("Ann"), "not a line of the record\n"));
  ReadGamesRecord(GamesRecordPathOf("Ann"));
  EXPECT_NE(TopLineText().find(GamesRecordFileName("Ann")), std::string::npos) << TopLineText();
  game.Frames(3);
  const FrameImage told = game.CaptureFrame();
  EXPECT_GT(DifferingAlongTheTop(quiet, told), 40) << "the line is drawn";
  game.Frames(60 * 15);
  EXPECT_EQ(TopLineText(), "") << "and goes once it has stood its time";
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  ClearNotices();
  ResetProfileStore();
}

}  // namespace
