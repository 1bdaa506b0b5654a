#pragma once
// Rendering tests of the graphics module: an offscreen GL window, a manual clock and a temporary
// working directory; a failed test leaves its last captured frame as a PNG beside the test log.
#include <gtest/gtest.h>

#include <string>

#include "base/Clock.h"
#include "gfx/Draw.h"
#include "gfx/Frame.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "support/GlTestWindow.h"
#include "support/TempDir.h"

class GfxRenderTest : public ::testing::Test {
 protected:
  // The window's size in screen units; the game's picture lies in it scaled and centred.
  explicit GfxRenderTest(int width = 1024, int height = 768) : clockScope(clock), window(width, height) {}

  void SetUp() override {
    ASSERT_TRUE(window.Ok()) << "no offscreen GL context";
    // Texture names belong to the context too: a picture registered under an earlier test's
    // window would be bound unfilled in this one.
    TheTextureManager() = TextureManager{};
    // The projection state belongs to the context; a new window starts it over.
    SetProjectionMode(0);
    SetClearColor(0, 0, 160 / 255.0f, 0);
    ClearFrame();
  }

  void TearDown() override {
    if (HasFailure()) {
      const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::string path = window.SavePng(std::string(info->test_suite_name()) + "." + info->name());
      std::printf("frame written to %s\n", path.c_str());
    }
  }

  // Captures and checks one pixel of the frame (logical and pixel units agree at 1024 by 768).
  void ExpectPixel(int x, int y, uint32_t expected, int tolerance = 8) {
    uint32_t actual = window.Pixel(x, y);
    EXPECT_TRUE(ColorNear(actual, expected, tolerance))
        << "at (" << x << ", " << y << "): " << ColorText(actual) << ", expected " << ColorText(expected);
  }

  static constexpr uint32_t Background = 0xffa00000;  // the clear colour of SetUp

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope;
  GlTestWindow window;
};
