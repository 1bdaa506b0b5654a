/*
 * Checks the end of a frame, with the loading picture fading on top, and the initial drawing
 * state. The manual clock sets the picture's age exactly, and the recorded calls show what was
 * drawn. The picture is found through the shared texture manager under the name LoadingWait.
 */
#include "gfx/Frame.h"

#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "NullRendererFixture.h"
#include "support/RenderTestFiles.h"

namespace {

class FrameTest : public NullRendererTest {
 protected:
  // The texture manager outlives the test's backend, so the name must not keep a texture number
  // from it.
  ~FrameTest() override { TheTextureManager().TexturesByName["LoadingWait"] = 0; }
};

TEST_F(FrameTest, LoadingPictureShrinksAndFadesOverOneSecond) {
  WriteTestFileWithFolders("Data/Graphics/Interface/loadwait.bmp", MakeSolidBmp(8, 4, 32, 0xffff00ff));
  unsigned picture = LoadLoadingPicture();
  ASSERT_NE(picture, 0u);
  EXPECT_EQ(TheTextureManager().Get("LoadingWait"), picture);
  // The picture is registered by name only, not under its path.
  EXPECT_EQ(TheTextureManager().TexturesByPath.count("Data/Graphics/Interface/loadwait.bmp"), 0u);

  struct Case {
    double at;
    bool drawn;
    float alpha, y, halfWidth;
  };
  // Halfway through, alpha is 0.5 * 255 = 127.5 cut to 127, the centre has moved from 320 to 352,
  // and the half width has dropped from 256 to 128. At exactly one second nothing is drawn.
  const Case cases[] = {{0.0, true, 1.0f, 320, 256}, {0.5, true, 127 / 255.0f, 352, 128}, {1.0, false, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // The clock only moves forward, so each case restarts the timer to measure its own age.
    LoadingTimer().Start(0);
    clock.Advance(c.at);
    // Called again for each case, this must start an empty list, or the single buffer swap
    // expected below would add up.
    backend.SetRecording(true);
    EndFrame();
    auto binds = CallsOf(RenderOp::BindTexture);
    auto moves = CallsOf(RenderOp::Translate);
    auto vertices = CallsOf(RenderOp::Vertex);
    if (!c.drawn) {
      EXPECT_TRUE(binds.empty());
    } else {
      ASSERT_EQ(binds.size(), 1u);
      EXPECT_EQ(binds[0].texture, picture);
      EXPECT_FLOAT_EQ(moves.at(0).args[0], 512);
      EXPECT_FLOAT_EQ(moves.at(0).args[1], c.y);
      EXPECT_FLOAT_EQ(vertices.at(2).args[0], c.halfWidth);
      // The picture keeps its two to one shape while shrinking.
      EXPECT_FLOAT_EQ(vertices.at(2).args[1], c.halfWidth / 2);
      auto colours = CallsOf(RenderOp::Color);
      ASSERT_GE(colours.size(), 2u);
      EXPECT_FLOAT_EQ(colours[1].args[3], c.alpha);
    }
    // Always: present, then the perspective projection and a full clear.
    auto calls = backend.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, RenderOp::Clear);
    EXPECT_EQ(calls.back().args[0], 1);
    EXPECT_EQ(calls.back().args[1], 1);
    EXPECT_EQ(CallsOf(RenderOp::SwapBuffers).size(), 1u);
    EXPECT_EQ(CurrentProjectionMode(), 2);
  }
}

TEST_F(FrameTest, FirstLoadingFrameShowsNoPictureYet) {
  WriteTestFileWithFolders("Data/Graphics/Interface/loadwait.bmp", MakeSolidBmp(8, 4, 32, 0xffff00ff));
  backend.SetRecording(true);
  LoadLoadingPicture();
  EXPECT_TRUE(CallsOf(RenderOp::BindTexture).empty());
}

TEST_F(FrameTest, SetupClearsToTransparentWhite) {
  backend.SetRecording(true);
  SetupDrawingState();
  auto clears = CallsOf(RenderOp::ClearColor);
  // The colour is set twice, and the last one stays in force.
  ASSERT_EQ(clears.size(), 2u);
  EXPECT_EQ(clears[1].args[0], 1);
  EXPECT_EQ(clears[1].args[3], 0);
  auto light = CallsOf(RenderOp::Light0);
  ASSERT_EQ(light.size(), 1u);
  EXPECT_EQ(light[0].args[1], 200);
  EXPECT_EQ(light[0].args[2], -200);
  EXPECT_EQ(CallsOf(RenderOp::Enable).size(), 6u);
}

}  // namespace
