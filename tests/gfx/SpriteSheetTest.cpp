#include "gfx/SpriteSheet.h"

#include "NullRendererFixture.h"

namespace {

class SpriteSheetTest : public NullRendererTest {
 protected:
  SpriteSheet sprite;
};

TEST_F(SpriteSheetTest, LoopingSheetMovesOneFramePerEighthOfTheDuration) {
  sprite.Setup("Anim", 32, 32, 4, 2, 1.0f, true);
  sprite.timer.Start(0);
  const unsigned expected[] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  for (unsigned want : expected) {
    clock.Advance(0.125);
    sprite.Advance();
    EXPECT_EQ(sprite.frame, want);
  }
}

TEST_F(SpriteSheetTest, LessThanAFrameOfTimeKeepsTheFrameAndItsTimer) {
  sprite.Setup("Anim", 32, 32, 4, 2, 1.0f, true);
  sprite.timer.Start(0);
  clock.Advance(0.1);
  sprite.Advance();
  EXPECT_EQ(sprite.frame, 0u);
  // The tenth of a second was not lost: 0.03 s more completes the frame.
  clock.Advance(0.03);
  sprite.Advance();
  EXPECT_EQ(sprite.frame, 1u);
}

TEST_F(SpriteSheetTest, SheetWithoutLoopStopsOnTheLastFrame) {
  sprite.Setup("Anim", 32, 32, 8, 1, 1.0f, false);
  sprite.timer.Start(0);
  clock.Advance(0.6);
  sprite.Advance();
  EXPECT_EQ(sprite.frame, 4u);
  clock.Advance(5.0);
  sprite.Advance();
  EXPECT_EQ(sprite.frame, 7u);
}

TEST_F(SpriteSheetTest, ZeroDurationShowsTheFrameTheOwnerSets) {
  sprite.Setup("Button", 100, 40, 2, 1, 0.0f, true);
  sprite.frame = 1;
  clock.Advance(10.0);
  sprite.Advance();
  EXPECT_EQ(sprite.frame, 1u);
}

TEST_F(SpriteSheetTest, NeverStartedTimerStillLeavesAValidFrame) {
  // A constructed timer reports the whole run as elapsed.
  sprite.Setup("Anim", 32, 32, 8, 8, 1.0f, true);
  clock.Advance(1e9);
  sprite.Advance();
  EXPECT_LT(sprite.frame, 64u);
}

TEST_F(SpriteSheetTest, Draw2DMapsTheCellCountedFromTheTopLeft) {
  sprite.Setup("Cells", 64, 32, 4, 2, 0.0f, true);
  sprite.frame = 5;  // column 1 of the lower row
  backend.SetRecording(true);
  sprite.Draw2D(10, 20);
  auto uv = CallsOf(RenderOp::TexCoord);
  auto xy = CallsOf(RenderOp::Vertex);
  ASSERT_EQ(uv.size(), 4u);
  const float expected[4][4] = {
      {0.25f, 0.5f, -32, -16}, {0.25f, 0.0f, -32, 16}, {0.5f, 0.0f, 32, 16}, {0.5f, 0.5f, 32, -16}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(uv[i].args[0], expected[i][0]);
    EXPECT_FLOAT_EQ(uv[i].args[1], expected[i][1]);
    EXPECT_EQ(xy[i].args[0], expected[i][2]);
    EXPECT_EQ(xy[i].args[1], expected[i][3]);
  }
  auto moves = CallsOf(RenderOp::Translate);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].args[0], 42);
  EXPECT_EQ(moves[1].args[1], 36);
}

TEST_F(SpriteSheetTest, Draw3DPutsTheMirroredFrameInFrontAndTheLastCellBehind) {
  sprite.Setup("Cards", 128, 128, 8, 8, 0.0f, true);
  sprite.frame = 9;  // column 1, row 1
  backend.SetRecording(true);
  sprite.Draw3D(0, 0, 0, 1, 1, 1, 0, 0, 0);
  auto uv = CallsOf(RenderOp::TexCoord);
  auto xy = CallsOf(RenderOp::Vertex);
  ASSERT_EQ(uv.size(), 8u);
  // Front: the left edge of the quad carries the right edge of the cell.
  EXPECT_FLOAT_EQ(uv[0].args[0], 0.25f);
  EXPECT_FLOAT_EQ(uv[0].args[1], 0.75f);
  EXPECT_EQ(xy[0].args[0], -64);
  EXPECT_EQ(xy[0].args[1], -64);
  EXPECT_FLOAT_EQ(uv[2].args[0], 0.125f);
  EXPECT_FLOAT_EQ(uv[2].args[1], 0.875f);
  // Back: cell 63 (right column, bottom row), not mirrored, wound the other way.
  EXPECT_FLOAT_EQ(uv[4].args[0], 0.875f);
  EXPECT_FLOAT_EQ(uv[4].args[1], 0.0f);
  EXPECT_EQ(xy[5].args[0], 64);
  EXPECT_EQ(xy[5].args[1], -64);
  EXPECT_FLOAT_EQ(uv[5].args[0], 1.0f);
  EXPECT_EQ(sprite.frame, 63u);
}

}  // namespace
