#include "gfx/SpriteSheet.h"

#include "gfx/NullRenderBackend.h"
#include "gfx/Texture.h"
#include "gfx/TextureManager.h"
#include "GfxRenderFixture.h"
#include "support/RenderTestFiles.h"

namespace {

constexpr uint32_t Red = 0xff0000ff;
constexpr uint32_t Green = 0xff00ff00;
constexpr uint32_t Blue = 0xffff0000;
constexpr uint32_t Yellow = 0xff00ffff;
constexpr uint32_t Magenta = 0xffff00ff;
constexpr uint32_t White = 0xffffffff;

uint32_t CellColour(int cell) {
  const uint32_t colours[8] = {Red, Green, Blue, Yellow, Magenta, White, 0xff808080, 0xff004080};
  return colours[cell];
}

class GfxQuadRenderTest : public GfxRenderTest {
 protected:
  TextureList list;
};

TEST_F(GfxQuadRenderTest, TexturedQuadIsUprightInFlatMode) {
  WriteTestFile("quadrants.bmp", MakeBmp(64, 64, 24, [](int x, int y) {
    return y < 32 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : Yellow);
  }));
  unsigned texture = LoadBitmapTexture("quadrants.bmp", false);
  ASSERT_NE(texture, 0u);
  unsigned mipmapped = LoadBitmapTexture("quadrants.bmp", true);
  ASSERT_NE(mipmapped, 0u);
  SetProjectionMode(1);
  ClearFrame();
  DrawQuad(100, 100, 200, 200, texture);
  DrawQuad(600, 100, 32, 32, mipmapped);  // minified: drawn from the mipmap chain
  SetColor(MakeColor(255, 255, 255));
  DrawQuad(400, 400, 20, 20, 0);  // no texture: the colour fills it
  ASSERT_TRUE(window.Capture());
  ExpectPixel(150, 150, Red);
  ExpectPixel(250, 150, Green);
  ExpectPixel(150, 250, Blue);
  ExpectPixel(250, 250, Yellow);
  ExpectPixel(95, 150, Background);
  ExpectPixel(410, 410, White);
  ExpectPixel(606, 106, Red);
  ExpectPixel(626, 126, Yellow);
}

TEST_F(GfxQuadRenderTest, SpriteFrameComesFromItsCell) {
  // 4 by 2 cells of 16 texels, each its own colour, numbered from the top-left.
  WriteTestFile("cells.bmp", MakeBmp(64, 32, 24, [](int x, int y) { return CellColour(y / 16 * 4 + x / 16); }));
  TheTextureManager().Load(list, "GfxTestCells", "cells.bmp");
  SpriteSheet sprite;
  sprite.Setup("GfxTestCells", 64, 64, 4, 2, 0.0f, true);
  SetProjectionMode(1);
  ClearFrame();
  sprite.frame = 6;
  sprite.Draw2D(400, 100);
  sprite.frame = 1;
  sprite.Draw2D(500, 100);
  ASSERT_TRUE(window.Capture());
  ExpectPixel(432, 132, CellColour(6));
  ExpectPixel(405, 105, CellColour(6));
  ExpectPixel(532, 132, CellColour(1));
  ExpectPixel(470, 132, Background);
}

TEST_F(GfxQuadRenderTest, CardShowsItsFaceOrItsBackByAngle) {
  // Two cells: the face (left half red, right half green) and the back (blue) in the last cell.
  WriteTestFile("card.bmp", MakeBmp(64, 32, 24, [](int x, int) { return x < 16 ? Red : x < 32 ? Green : Blue; }));
  TheTextureManager().Load(list, "GfxTestCard", "card.bmp");
  SpriteSheet card;
  card.Setup("GfxTestCard", 200, 200, 2, 1, 0.0f, true);
  SetProjectionMode(2);
  SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});

  struct Case {
    float angleY;
    uint32_t left, right;
  };
  const Case cases[] = {{0, Red, Green}, {180, Blue, Blue}, {30, Red, Green}, {150, Blue, Blue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angleY);
    ClearFrame();
    card.frame = 0;
    card.Draw3D(0, 0, 0, 1, 1, 1, 0, c.angleY, 0);
    ASSERT_TRUE(window.Capture());
    ExpectPixel(512 - 40, 384, c.left);
    ExpectPixel(512 + 40, 384, c.right);
    ExpectPixel(512, 384 - 160, Background);
  }
  SetCamera({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
}

}  // namespace

namespace {

TEST_F(GfxQuadRenderTest, ProjectionAgreesWithTheNullBackend) {
  const int points[][3] = {{0, 0, 0}, {100, 100, 0}, {-300, 200, 400}};
  SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});
  double onGL[3][2];
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ProjectToScreen(points[i][0], points[i][1], points[i][2], onGL[i][0], onGL[i][1]));

  NullRenderBackend null;
  SetRenderer(&null);
  SetProjectionMode(0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    double x = 0, y = 0;
    ASSERT_TRUE(ProjectToScreen(points[i][0], points[i][1], points[i][2], x, y));
    EXPECT_NEAR(x, onGL[i][0], 1e-3);
    EXPECT_NEAR(y, onGL[i][1], 1e-3);
  }
  EXPECT_NEAR(onGL[0][0], 512, 1e-3);
  EXPECT_NEAR(onGL[0][1], 384, 1e-3);
  SetRenderer(nullptr);
  UseOpenGLRenderer();
  SetProjectionMode(0);
  SetCamera({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
}

}  // namespace
