#include "platform/AppWindow.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

bool IsBlack(uint32_t c) { return (c & 0xFFFFFF) == 0; }

// The real start-up on the offscreen driver: the first frames show the loading picture over the
// (still empty) screen; a second after the last picture was loaded it is gone.
TEST(AppFrameRenderTest, FramesAreDrawnAndTheLoadingPictureFadesOut) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  ASSERT_NE(AppWindowRecord().window, nullptr);

  FrameImage first = game.CaptureFrame();
  ASSERT_GT(first.width, 0);
  // The picture is centred, about 512 by 256 units, a little above the middle at first.
  EXPECT_FALSE(IsBlack(first.At(512, 330))) << "the loading picture is drawn in the middle";
  EXPECT_TRUE(IsBlack(first.At(40, 40))) << "outside it the frame is cleared to black";
  EXPECT_TRUE(IsBlack(first.At(512, 700)));
  if (HasFailure()) first.SavePng(::testing::TempDir() + "app-first-frame.png");

  game.Frames(70);
  FrameImage later = game.CaptureFrame();
  EXPECT_TRUE(IsBlack(later.At(512, 330))) << "faded out a second after the last load";
  if (HasFailure()) later.SavePng(::testing::TempDir() + "app-later-frame.png");

  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
