#include "gfx/RetainedFrameBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gfx/NullRenderBackend.h"
#include "platform/Window.h"

namespace {

// The retained backend in front of a recording null backend, as the game's window has it in front
// of OpenGL.
class RetainedFrameTest : public ::testing::Test {
 protected:
  RetainedFrameTest() {
    PlatformSetPacing(false);
    target.SetRecording(true);
  }
  ~RetainedFrameTest() override { PlatformSetPacing(true); }

  // One frame: the drawing, then the swap. Returns what reached the target.
  std::vector<RenderCall> Frame(const std::function<void()>& draw) {
    target.ClearCalls();
    draw();
    retained.SwapBuffers();
    return target.Calls();
  }
  static int Count(const std::vector<RenderCall>& calls, RenderOp op) {
    int n = 0;
    for (const RenderCall& c : calls) n += c.op == op;
    return n;
  }
  void Quad(float x) {
    retained.Begin(Primitive::Quads);
    for (int i = 0; i < 4; ++i) retained.Vertex(x + float(i), 0);
    retained.End();
  }

  NullRenderBackend target;
  RetainedFrameBackend retained{target};
};

TEST_F(RetainedFrameTest, AnUnchangedFrameIsNotDrawnOrSwappedAgain) {
  auto draw = [&] {
    retained.Clear(true, true);
    retained.Color(1, 0, 0, 1);
    Quad(10);
  };
  std::vector<RenderCall> first = Frame(draw);
  EXPECT_EQ(Count(first, RenderOp::SwapBuffers), 1);
  EXPECT_EQ(Count(first, RenderOp::Vertex), 4);
  // The second frame starts from the red the first one left: it is drawn; from then on all is still.
  Frame(draw);
  std::vector<RenderCall> second = Frame(draw);
  EXPECT_EQ(Count(second, RenderOp::SwapBuffers), 0);
  EXPECT_EQ(Count(second, RenderOp::Vertex), 0);
  EXPECT_EQ(Count(second, RenderOp::Clear), 0);
  EXPECT_EQ(retained.FramesSkipped(), 1u);
  EXPECT_EQ(retained.FramesPresented(), 2u);
}

TEST_F(RetainedFrameTest, AnyDifferenceInTheCallsOrInTheStateTheyStartFromIsPresented) {
  struct Case {
    const char* what;
    std::function<void(RetainedFrameBackend&)> second;
  };
  const Case cases[] = {
      {"another vertex", [](RetainedFrameBackend& r) { r.Begin(Primitive::Quads); r.Vertex(11, 0); r.End(); }},
      {"another colour", [](RetainedFrameBackend& r) { r.Color(0, 1, 0, 1); r.Begin(Primitive::Quads); r.Vertex(10, 0); r.End(); }},
      {"another texture", [](RetainedFrameBackend& r) { r.BindTexture(3); r.Begin(Primitive::Quads); r.Vertex(10, 0); r.End(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NullRenderBackend sink;
    sink.SetRecording(true);
    RetainedFrameBackend r(sink);
    auto base = [&] { r.Begin(Primitive::Quads); r.Vertex(10, 0); r.End(); };
    base();
    r.SwapBuffers();
    base();
    r.SwapBuffers();
    ASSERT_EQ(r.FramesPresented(), 1u);
    c.second(r);
    r.SwapBuffers();
    EXPECT_EQ(r.FramesPresented(), 2u);
  }
  // The same calls from another starting colour: a frame that leaves its colour to the one before.
  auto uncoloured = [&] { Quad(5); };
  Frame([&] { retained.Color(1, 1, 1, 1); Quad(5); });
  Frame(uncoloured);  // starts from white, differs from the frame before
  std::vector<RenderCall> same = Frame(uncoloured);
  EXPECT_EQ(Count(same, RenderOp::SwapBuffers), 0);
  Frame([&] { retained.Color(0, 0, 1, 1); });
  std::vector<RenderCall> fromBlue = Frame(uncoloured);
  EXPECT_EQ(Count(fromBlue, RenderOp::SwapBuffers), 1);
}

TEST_F(RetainedFrameTest, ASkippedFrameStillHandsItsStateToTheTarget) {
  auto draw = [&] {
    retained.SelectMatrix(MatrixStack::ModelView);
    retained.LoadIdentity();
    retained.Translate(1, 2, 3);
    retained.Enable(Capability::Blend);
    retained.Color(0.5f, 0.5f, 0.5f, 1);
    Quad(0);
  };
  Frame(draw);
  Frame(draw);
  std::vector<RenderCall> skipped = Frame(draw);
  ASSERT_EQ(Count(skipped, RenderOp::SwapBuffers), 0);
  EXPECT_EQ(Count(skipped, RenderOp::Translate), 1);
  EXPECT_EQ(Count(skipped, RenderOp::Enable), 1);
  EXPECT_EQ(Count(skipped, RenderOp::Color), 1);
  EXPECT_EQ(Count(skipped, RenderOp::Vertex), 0);
}

TEST_F(RetainedFrameTest, ForcedAndDeferredPresents) {
  auto draw = [&] { Quad(1); };
  Frame(draw);
  retained.ForcePresent();
  EXPECT_EQ(Count(Frame(draw), RenderOp::SwapBuffers), 1);
  EXPECT_EQ(Count(Frame(draw), RenderOp::SwapBuffers), 0);

  // A deferred frame shows nothing, even changed; the next frame is compared with the one shown.
  retained.DeferPresent();
  EXPECT_EQ(Count(Frame([&] { Quad(2); }), RenderOp::SwapBuffers), 0);
  EXPECT_EQ(Count(Frame([&] { Quad(2); }), RenderOp::SwapBuffers), 1);
  retained.DeferPresent();
  EXPECT_EQ(Count(Frame([&] { Quad(3); }), RenderOp::SwapBuffers), 0);
  EXPECT_EQ(Count(Frame([&] { Quad(2); }), RenderOp::SwapBuffers), 0);
}

TEST_F(RetainedFrameTest, ProjectionsAreTheTargetsAndARepeatedOneDoesNotHandTheFrameOver) {
  const int viewport[4] = {0, 0, 1024, 768};
  auto draw = [&](double& x, double& y) {
    retained.SelectMatrix(MatrixStack::Projection);
    retained.LoadIdentity();
    retained.Perspective(45, 4.0 / 3.0, 50, 10000);
    retained.SelectMatrix(MatrixStack::ModelView);
    retained.LoadIdentity();
    retained.LookAt(0, 300, -600, 0, 0, 0, 0, 1, 0);
    double z = 0;
    retained.Project(100, 20, 50, viewport, x, y, z);
    Quad(0);
  };
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Frame([&] { draw(x1, y1); });
  NullRenderBackend reference;
  reference.SelectMatrix(MatrixStack::Projection);
  reference.Perspective(45, 4.0 / 3.0, 50, 10000);
  reference.SelectMatrix(MatrixStack::ModelView);
  reference.LookAt(0, 300, -600, 0, 0, 0, 0, 1, 0);
  double rx = 0, ry = 0, rz = 0;
  reference.Project(100, 20, 50, viewport, rx, ry, rz);
  EXPECT_EQ(x1, rx);
  EXPECT_EQ(y1, ry);

  Frame([&] { draw(x2, y2); });
  std::vector<RenderCall> again = Frame([&] { draw(x2, y2); });
  EXPECT_EQ(x2, x1);
  EXPECT_EQ(y2, y1);
  EXPECT_EQ(Count(again, RenderOp::SwapBuffers), 0);
}

TEST_F(RetainedFrameTest, ATextureMadeDuringAFrameHasTheFrameDrawnFirstAndPresented) {
  auto draw = [&] { Quad(1); };
  Frame(draw);
  Frame(draw);
  std::vector<RenderCall> withTexture = Frame([&] {
    Quad(1);
    uint8_t pixels[4] = {1, 2, 3, 0};
    TextureImage image;
    image.width = image.height = 1;
    image.pixels = pixels;
    retained.CreateTexture(image, false);
    retained.BindTexture(0);
  });
  ASSERT_GE(withTexture.size(), 2u);
  EXPECT_EQ(withTexture[0].op, RenderOp::Begin);
  EXPECT_EQ(Count(withTexture, RenderOp::CreateTexture), 1);
  EXPECT_EQ(Count(withTexture, RenderOp::SwapBuffers), 1);
}

}  // namespace

// With a target that keeps its frame, a frame that differs is drawn and shown only where it can.
class PartialFrameTest : public RetainedFrameTest {
 protected:
  PartialFrameTest() { target.SetKeepsFrame(true); }
  // Window pixels are the drawing's units: an 800 by 600 view with y up.
  void Frame(const std::vector<float>& quads, float clearRed = 0) {
    target.ClearCalls();
    retained.Viewport(0, 0, 800, 600);
    retained.SelectMatrix(MatrixStack::Projection);
    retained.LoadIdentity();
    retained.Ortho(0, 800, 0, 600, -1, 1);
    retained.SelectMatrix(MatrixStack::ModelView);
    retained.LoadIdentity();
    retained.ClearColor(clearRed, 0, 0, 1);
    retained.Clear(true, true);
    for (float x : quads) Square(x, 100, 40);
    retained.SwapBuffers();
  }
  void Square(float x, float y, float size) {
    retained.Begin(Primitive::Quads);
    retained.Vertex(x, y);
    retained.Vertex(x + size, y);
    retained.Vertex(x + size, y + size);
    retained.Vertex(x, y + size);
    retained.End();
  }
  int Presents() const { return Count(target.Calls(), RenderOp::PresentRegions); }
  // The single box shown, as x0, y0, x1, y1.
  std::vector<int> ShownBox() const {
    if (target.LastRegions().size() != 1) return {};
    const RegionBox& b = target.LastRegions()[0];
    return {b.x, b.y, b.x + b.width, b.y + b.height};
  }
};

TEST_F(PartialFrameTest, AMovedSquareIsRedrawnAndShownAroundItsOldAndNewPlaceOnly) {
  Frame({100, 600});
  ASSERT_EQ(Presents(), 1);  // the first frame is shown whole
  EXPECT_GE(ShownBox()[2], 800);
  Frame({100, 600});  // unchanged: nothing at all
  EXPECT_EQ(Presents(), 0);
  EXPECT_EQ(Count(target.Calls(), RenderOp::Vertex), 0);

  Frame({130, 600});
  ASSERT_EQ(Presents(), 1);
  EXPECT_EQ(retained.FramesPresentedInPart(), 1u);
  std::vector<int> box = ShownBox();
  ASSERT_EQ(box.size(), 4u);
  // The old square (100 to 140) and the new one (130 to 170), not the one at 600.
  EXPECT_LE(box[0], 98);
  EXPECT_GE(box[2], 172);
  EXPECT_LE(box[1], 98);
  EXPECT_GE(box[3], 142);
  EXPECT_LT(box[2], 600);
  // Only the moved square is drawn again, inside its box; the clear is limited to it too.
  EXPECT_EQ(Count(target.Calls(), RenderOp::Vertex), 4);
  EXPECT_EQ(Count(target.Calls(), RenderOp::Clear), 1);
  const std::vector<RenderCall>& calls = target.Calls();
  const auto firstClip = std::find_if(calls.begin(), calls.end(), [](const RenderCall& c) { return c.op == RenderOp::ClipTo; });
  const auto clear = std::find_if(calls.begin(), calls.end(), [](const RenderCall& c) { return c.op == RenderOp::Clear; });
  EXPECT_LT(firstClip - calls.begin(), clear - calls.begin()) << "the clear is limited to the box";
  EXPECT_EQ(calls.back().op, RenderOp::PresentRegions);
}

TEST_F(PartialFrameTest, OrderMattersWhereSquaresOverlap) {
  Frame({100, 120});
  Frame({120, 100});  // the same squares, the other one on top
  ASSERT_EQ(Presents(), 1);
  std::vector<int> box = ShownBox();
  ASSERT_EQ(box.size(), 4u);
  EXPECT_LE(box[0], 100);
  EXPECT_GE(box[2], 160);
}

TEST_F(PartialFrameTest, WhatTouchesEveryPixelOrCannotBeKeptIsDrawnWhole) {
  Frame({100});
  Frame({100}, 0.5f);  // a new clear colour
  ASSERT_EQ(Presents(), 1);
  EXPECT_GE(ShownBox()[2], 800);
  EXPECT_EQ(retained.FramesPresentedInPart(), 0u);

  // A frame drawn in part by a read and then not shown leaves the target's frame unknown.
  Frame({100}, 0.5f);
  retained.Finish();
  retained.DeferPresent();
  Frame({140}, 0.5f);
  EXPECT_EQ(Presents(), 0);
  Frame({140}, 0.5f);
  ASSERT_EQ(Presents(), 1);
  EXPECT_GE(ShownBox()[2], 800);

  // A present the target could not keep (it swapped whole) is followed by a whole frame too.
  target.SetKeepsFrame(false);
  Frame({180}, 0.5f);
  EXPECT_EQ(Count(target.Calls(), RenderOp::SwapBuffers), 1);
  target.SetKeepsFrame(true);
  Frame({200}, 0.5f);
  ASSERT_EQ(Presents(), 1);
  EXPECT_GE(ShownBox()[2], 800);
  // That frame began while the target kept nothing, so its calls were not recorded for matching:
  // the frame after it (here one without a clear, which alone would say little) cannot be drawn
  // in part either: the square of that frame must go.
  target.ClearCalls();
  Square(220, 100, 40);
  retained.SwapBuffers();
  ASSERT_EQ(Presents(), 1);
  EXPECT_GE(ShownBox()[2], 800);
  EXPECT_EQ(retained.FramesPresentedInPart(), 0u);
}
