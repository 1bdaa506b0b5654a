#include "platform/AppWindow.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

bool IsBlack(uint32_t c) { return (c & 0xFFFFFF) == 0; }

// The real start-up on the offscreen driver: the first frames show the loading picture over the
// main menu; a second after the last picture was loaded it is gone and the menu shows.
TEST(AppFrameRenderTest, FramesAreDrawnAndTheLoadingPictureFadesOut) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  ASSERT_NE(AppWindowRecord().window, nullptr);

  FrameImage first = game.CaptureFrame();
  ASSERT_GT(first.width, 0);
  // The picture is centred, about 512 by 256 units, a little above the middle at first.
  game.Frames(70);
  FrameImage later = game.CaptureFrame();
  // Where the loading picture stood, the two frames differ; away from it they agree.
  int differing = 0;
  for (int x = 300; x < 724; x += 8)
    if (first.At(x, 330) != later.At(x, 330)) ++differing;
  EXPECT_GT(differing, 20) << "the loading picture is drawn in the middle of the first frames";
  EXPECT_EQ(first.At(20, 120), later.At(20, 120)) << "outside it the same screen shows";
  EXPECT_FALSE(IsBlack(later.At(20, 120))) << "the main menu is drawn";
  if (HasFailure()) {
    first.SavePng(::testing::TempDir() + "app-first-frame.png");
    later.SavePng(::testing::TempDir() + "app-later-frame.png");
  }

  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
