/*
 * Draws single quads on the recording backend and checks the calls they leave behind. Each test
 * switches recording on just before drawing, so setup calls stay out of the counts.
 */
#include "gfx/Draw.h"

#include "gfx/Projection.h"
#include "NullRendererFixture.h"

namespace {

class DrawTest : public NullRendererTest {};

TEST_F(DrawTest, FramedQuadFillsThenOutlinesAndKeepsTheLineColour) {
  // Starting in mode 2 shows that the drawing itself switches to mode 1.
  SetProjectionMode(2);
  const ColorWord fill = MakeColor(1, 2, 3, 4), line = MakeColor(200, 0, 0, 255);
  backend.SetRecording(true);
  DrawFramedQuad(10, 20, 100, 50, fill, line, 5, 6);
  EXPECT_EQ(CurrentProjectionMode(), 1);
  EXPECT_EQ(CurrentColor(), line);
  auto binds = CallsOf(RenderOp::BindTexture);
  ASSERT_EQ(binds.size(), 2u);
  EXPECT_EQ(binds[0].texture, 5u);
  EXPECT_EQ(binds[1].texture, 6u);
  auto width = CallsOf(RenderOp::LineWidth);
  ASSERT_EQ(width.size(), 1u);
  EXPECT_EQ(width[0].args[0], 2);
  auto vertices = CallsOf(RenderOp::Vertex);
  // The first four vertices are the fill, the last four the outline. Its far corner is position
  // plus size: 10 + 100 = 110 and 20 + 50 = 70.
  ASSERT_EQ(vertices.size(), 8u);
  const float outline[4][2] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(vertices[4 + i].args[0], outline[i][0]);
    EXPECT_EQ(vertices[4 + i].args[1], outline[i][1]);
  }
  auto begins = CallsOf(RenderOp::Begin);
  ASSERT_EQ(begins.size(), 2u);
  EXPECT_EQ(begins[1].args[0], float(int(Primitive::LineLoop)));
}

TEST_F(DrawTest, RotatedQuadTurnsAboutItsCentre) {
  backend.SetRecording(true);
  DrawRotatedQuad(512, 320, 512, 256, 30, 3);
  auto moves = CallsOf(RenderOp::Translate);
  auto turns = CallsOf(RenderOp::Rotate);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(moves[0].args[0], 512);
  EXPECT_EQ(turns[0].args[0], 30);
  EXPECT_EQ(turns[0].args[3], 1);  // about z
  auto vertices = CallsOf(RenderOp::Vertex);
  ASSERT_EQ(vertices.size(), 4u);
  // Vertices are relative to the translated centre, so a 512 by 256 quad starts at minus half its
  // size.
  EXPECT_EQ(vertices[0].args[0], -256);
  EXPECT_EQ(vertices[0].args[1], -128);
  // The matrix is left as found.
  EXPECT_EQ(CallsOf(RenderOp::PushMatrix).size(), CallsOf(RenderOp::PopMatrix).size());
}

}  // namespace
