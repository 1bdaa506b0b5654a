#include "platform/AppWindow.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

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
