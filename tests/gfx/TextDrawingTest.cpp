#include "gfx/TextDrawing.h"

#include "gfx/Draw.h"
#include "NullRendererFixture.h"
#include "text/TextTable.h"

namespace {

constexpr unsigned NormalTexture = 7;
constexpr unsigned SmallTexture = 8;

// Line height 0.5 of the texture: a glyph of width 0.25 is half as wide as the line is high.
FontMetrics TestMetrics(float advance) {
  FontMetrics m;
  m.lineHeight = 0.5f;
  for (char c : std::string("ABCDEFGHIJ")) {
    uint8_t b = uint8_t(c);
    m.present[b] = true;
    m.left[b] = 0.125f;
    m.top[b] = 0.25f;
    m.width[b] = 0.25f;
    m.advance[b] = advance;
  }
  return m;
}

class TextDrawingTest : public NullRendererTest {
 protected:
  TextDrawingTest() {
    font.FontTexture = NormalTexture;
    font.SmallFontTexture = SmallTexture;
    font.fontMetrics = TestMetrics(0.25f);
    font.smallFontMetrics = TestMetrics(0.5f);
    backend.SetRecording(true);
  }

  // The top-left corner of each glyph quad drawn, in order.
  std::vector<std::pair<float, float>> GlyphCorners() const {
    std::vector<std::pair<float, float>> out;
    auto vertices = CallsOf(RenderOp::Vertex);
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) out.push_back({vertices[i].args[0], vertices[i].args[1]});
    return out;
  }

  unsigned BoundTexture() const {
    auto binds = CallsOf(RenderOp::BindTexture);
    return binds.empty() ? 0 : binds.back().texture;
  }

  BitmapFont font;
};

TEST_F(TextDrawingTest, SizeTwentyUsesTheSmallFontAndAboveItTheNormalOne) {
  EXPECT_FLOAT_EQ(DrawText(font, "AB", 0, 0, 20, AlignLeft), 40);  // small advance 0.5 / 0.5 = 1 size
  EXPECT_EQ(BoundTexture(), SmallTexture);
  EXPECT_FLOAT_EQ(DrawText(font, "AB", 0, 0, 20.5f, AlignLeft), 20.5f);  // normal advance is half a size
  EXPECT_EQ(BoundTexture(), NormalTexture);
}

TEST_F(TextDrawingTest, GlyphQuadTakesItsCellFromTheMetrics) {
  DrawText(font, "A", 10, 20, 40, AlignLeft);
  auto uv = CallsOf(RenderOp::TexCoord);
  auto xy = CallsOf(RenderOp::Vertex);
  ASSERT_EQ(uv.size(), 4u);
  const float expected[4][4] = {{0.125f, 0.75f, 10, 20}, {0.125f, 0.25f, 10, 60}, {0.375f, 0.25f, 30, 60},
                                {0.375f, 0.75f, 30, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(uv[i].args[0], expected[i][0]);
    EXPECT_FLOAT_EQ(uv[i].args[1], expected[i][1]);
    EXPECT_FLOAT_EQ(xy[i].args[0], expected[i][2]);
    EXPECT_FLOAT_EQ(xy[i].args[1], expected[i][3]);
  }
}

TEST_F(TextDrawingTest, MissingGlyphLeavesAGapOfHalfTheSize) {
  EXPECT_FLOAT_EQ(DrawText(font, "AzA", 0, 0, 40, AlignLeft), 20 + 20 + 20);
  auto corners = GlyphCorners();
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_FLOAT_EQ(corners[1].first, 40);
}

TEST_F(TextDrawingTest, LineFeedStartsTheNextLineOneSizeLower) {
  EXPECT_FLOAT_EQ(DrawText(font, "AB\nC", 100, 50, 30, AlignLeft), 30);
  auto corners = GlyphCorners();
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_FLOAT_EQ(corners[0].second, 50);
  EXPECT_FLOAT_EQ(corners[1].first, 115);
  EXPECT_FLOAT_EQ(corners[2].first, 100);
  EXPECT_FLOAT_EQ(corners[2].second, 80);
}

TEST_F(TextDrawingTest, AlignmentPlacesEachLineAroundX) {
  struct Case {
    int align;
    float firstX;
  };
  // "ABCDEFGHIJ" at size 40: ten glyphs of 20 units, 200 wide.
  const Case cases[] = {{AlignLeft, 512}, {AlignRight, 312}, {AlignCenter, 412}, {7, 512}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    backend.ClearCalls();
    EXPECT_FLOAT_EQ(DrawText(font, "ABCDEFGHIJ", 512, 0, 40, c.align), 200);
    EXPECT_FLOAT_EQ(GlyphCorners().at(0).first, c.firstX);
  }
  backend.ClearCalls();
  DrawText(font, "ABCD\nAB", 512, 0, 40, AlignCenter);
  auto corners = GlyphCorners();
  ASSERT_EQ(corners.size(), 6u);
  EXPECT_FLOAT_EQ(corners[0].first, 472);
  EXPECT_FLOAT_EQ(corners[4].first, 492);
}

TEST_F(TextDrawingTest, ShadowIsOpaqueBlackOffsetByOneAndKeepsTheColour) {
  const ColorWord translucent = MakeColor(200, 100, 50, 128);
  SetColor(translucent);
  backend.ClearCalls();
  DrawText(font, "A", 10, 20, 40, AlignLeft, true);
  auto colours = CallsOf(RenderOp::Color);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0].args[0], 0);
  EXPECT_EQ(colours[0].args[3], 1);
  EXPECT_FLOAT_EQ(colours[1].args[3], 128 / 255.0f);
  EXPECT_EQ(CurrentColor(), translucent);
  auto corners = GlyphCorners();
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_FLOAT_EQ(corners[0].first, 11);
  EXPECT_FLOAT_EQ(corners[0].second, 21);
  EXPECT_FLOAT_EQ(corners[1].first, 10);
  // The shadow went down before the colour came back, the text after it.
  size_t restored = 0, secondQuad = 0, vertices = 0;
  for (size_t i = 0; i < backend.Calls().size(); ++i) {
    if (backend.Calls()[i].op == RenderOp::Color) restored = i;
    if (backend.Calls()[i].op == RenderOp::Vertex && ++vertices == 5) secondQuad = i;
  }
  EXPECT_LT(restored, secondQuad);
}

TEST_F(TextDrawingTest, FontWithoutMetricsDrawsNothingAndAdvancesHalfSizes) {
  BitmapFont empty;
  EXPECT_FLOAT_EQ(DrawText(empty, "ABC", 0, 0, 30, AlignLeft), 45);
  EXPECT_TRUE(GlyphCorners().empty());
}

TEST_F(TextDrawingTest, MeasureAndDrawByKeyUseTheGameFont) {
  BitmapFont saved = TheBitmapFont();
  TheBitmapFont() = font;
  EXPECT_EQ(MeasureText("", 30), 0);
  EXPECT_FLOAT_EQ(MeasureText("ABC", 30), 45);
  auto corners = GlyphCorners();
  ASSERT_FALSE(corners.empty());
  EXPECT_FLOAT_EQ(corners[0].second, -1000);

  TheTextTable().Insert("GfxTestKey", 40, "AB");
  backend.ClearCalls();
  EXPECT_FLOAT_EQ(DrawTextByKey("GfxTestKey", 100, 100, AlignRight), 40);
  EXPECT_FLOAT_EQ(GlyphCorners().at(0).first, 60);
  TheBitmapFont() = saved;
}

// Placing things every frame by a text's width must not add drawing calls to the frame.
TEST_F(TextDrawingTest, TextWidthIsTheMeasuredWidthWithoutDrawing) {
  BitmapFont saved = TheBitmapFont();
  TheBitmapFont() = font;
  for (const char* text : {"", "ABC", "A\nABC", "Bet: $40"})
    for (float size : {14.0f, 20.0f, 30.0f}) {
      SCOPED_TRACE(testing::Message() << text << " at " << size);
      const float measured = MeasureText(text, size);
      backend.ClearCalls();
      EXPECT_FLOAT_EQ(TextWidth(text, size), measured);
      EXPECT_TRUE(backend.Calls().empty());
    }
  TheBitmapFont() = saved;
}

}  // namespace
