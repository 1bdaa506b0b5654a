/*
 * Switches between the flat mode 1 and the perspective mode 2 and checks the recorded calls and
 * the resulting mapping. The mode, colour and camera are shared state that outlives a test, so
 * each test first sets a known mode, and recording starts after that.
 */
#include "gfx/Projection.h"

#include "gfx/Draw.h"
#include "NullRendererFixture.h"

namespace {

class ProjectionTest : public NullRendererTest {};

TEST_F(ProjectionTest, SameModeOnlyResetsMatrixAndColour) {
  // Going through mode 2 makes the next call a real switch, whatever mode was current before.
  SetProjectionMode(2);
  SetProjectionMode(1);
  // A colour other than white makes the reset visible.
  SetColor(MakeColor(10, 20, 30, 40));
  backend.SetRecording(true);
  SetProjectionMode(1);
  auto calls = backend.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, RenderOp::LoadIdentity);
  EXPECT_EQ(calls[1].op, RenderOp::Color);
  EXPECT_EQ(CurrentColor(), OpaqueWhite);
  EXPECT_EQ(CurrentProjectionMode(), 1);
}

TEST_F(ProjectionTest, SameModeTwoReappliesTheCamera) {
  SetProjectionMode(1);
  SetProjectionMode(2);
  backend.SetRecording(true);
  SetProjectionMode(2);
  ASSERT_EQ(backend.Calls().size(), 3u);
  EXPECT_EQ(backend.Calls()[2].op, RenderOp::LookAt);
}

TEST_F(ProjectionTest, FlatModeMapsLogicalUnitsTopLeftDown) {
  SetProjectionMode(2);
  backend.SetRecording(true);
  SetProjectionMode(1);
  auto viewport = CallsOf(RenderOp::Viewport);
  ASSERT_EQ(viewport.size(), 1u);
  EXPECT_EQ(viewport[0].args[2], 1024);  // no window: the logical size
  EXPECT_EQ(viewport[0].args[3], 768);
  const int view[4] = {0, 0, 1024, 768};
  double wx, wy, wz;
  ASSERT_TRUE(backend.Project(100, 50, 0, view, wx, wy, wz));
  EXPECT_NEAR(wx, 100, 1e-9);
  // Window y counts from the bottom, so 50 units down from the top is 718.
  EXPECT_NEAR(wy, 768 - 50, 1e-9);
  auto disabled = CallsOf(RenderOp::Disable);
  EXPECT_EQ(disabled.size(), 4u);  // depth test, lighting, culling, alpha test
}

TEST_F(ProjectionTest, PerspectiveUsesTheGameFieldOfViewAndCamera) {
  SetProjectionMode(1);
  backend.SetRecording(true);
  SetProjectionMode(2);
  auto perspective = CallsOf(RenderOp::Perspective);
  ASSERT_EQ(perspective.size(), 1u);
  EXPECT_FLOAT_EQ(perspective[0].args[0], 33.75f);
  EXPECT_FLOAT_EQ(perspective[0].args[2], 50);
  EXPECT_FLOAT_EQ(perspective[0].args[3], 10000);
  auto alpha = CallsOf(RenderOp::AlphaFunc);
  ASSERT_EQ(alpha.size(), 1u);
  EXPECT_EQ(alpha[0].args[0], float(int(CompareFunc::Greater)));
  // Greater than 0 drops only fully transparent pixels.
  EXPECT_EQ(alpha[0].args[1], 0);
}

TEST_F(ProjectionTest, ProjectToScreenFollowsTheTableCamera) {
  SetProjectionMode(1);
  SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});
  double x = 0, y = 0;
  ASSERT_TRUE(ProjectToScreen(0, 0, 0, x, y));
  EXPECT_NEAR(x, 512, 1e-6);
  EXPECT_NEAR(y, 384, 1e-6);
  // The camera looks along +z, so world +x lands left of the centre and +y above it.
  ASSERT_TRUE(ProjectToScreen(100, 100, 0, x, y));
  EXPECT_LT(x, 512);
  // With the 33.75 degree field, half the view height at distance 1200 is about 364 units, so 100
  // units up is about 105 pixels. Here y grows upwards, unlike in flat mode.
  EXPECT_GT(y, 384);
  // Projecting a point switches to mode 2 and stays there.
  EXPECT_EQ(CurrentProjectionMode(), 2);
  // Puts the shared camera's eye and target back to zero for later tests.
  SetCamera({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
}

}  // namespace
