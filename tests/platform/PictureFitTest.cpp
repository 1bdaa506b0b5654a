#include "platform/PictureFit.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFitTest, ThePictureKeepsItsAspectAndIsCentredBetweenBars) {
  struct Case {
    const char* name;
    int surfaceWidth, surfaceHeight;
    PictureRect expected;
  } cases[] = {
      {"the logical size itself", 1024, 768, {0, 0, 1024, 768}},
      {"a 2x drawable fills it at twice the pixels", 2048, 1536, {0, 0, 2048, 1536}},
      {"16:9 has bars left and right", 1280, 720, {160, 0, 960, 720}},
      {"5:4 has bars above and below", 1280, 1024, {0, 32, 1280, 960}},
      {"the side is rounded and the rest split evenly", 1000, 500, {166, 0, 667, 500}},
      {"an odd unit of bar goes to the right", 801, 600, {0, 0, 800, 600}},
      {"an empty surface", 0, 768, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    PictureRect r = FitPicture(c.surfaceWidth, c.surfaceHeight, 1024, 768);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

// Every logical unit's middle, placed on the surface through FitPicture, reads back as that unit
// to within one pixel of the surface: the drawing and the mouse agree on every shape.
TEST(PictureFitTest, SurfacePointsOfThePictureMapBackToTheirLogicalUnit) {
  const int sizes[][2] = {{1280, 720}, {1000, 500}, {800, 1000}, {2048, 1536}, {1366, 768}};
  for (const auto& size : sizes) {
    PictureRect r = FitPicture(size[0], size[1], 1024, 768);
    // Logical units in one pixel of the surface, and one for the truncation.
    const int tolerance = 1 + 1024 / r.width;
    for (int lx = 0; lx < 1024; lx += 37) {
      for (int ly = 0; ly < 768; ly += 41) {
        int x = r.x + int((lx + 0.5) * r.width / 1024);
        int y = r.y + int((ly + 0.5) * r.height / 768);
        int16_t mx = -1, my = -1;
        ASSERT_TRUE(SurfaceToLogical(size[0], size[1], 1024, 768, x, y, mx, my));
        EXPECT_NEAR(mx, lx, tolerance) << size[0] << "x" << size[1] << " at " << x << "," << y;
        EXPECT_NEAR(my, ly, tolerance) << size[0] << "x" << size[1] << " at " << x << "," << y;
      }
    }
  }
  int16_t mx = 7, my = 7;
  EXPECT_FALSE(SurfaceToLogical(0, 0, 1024, 768, 5, 5, mx, my));
  EXPECT_EQ(mx, 7) << "an empty surface leaves the position alone";
}

}  // namespace
