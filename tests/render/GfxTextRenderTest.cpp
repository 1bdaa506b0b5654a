#include "gfx/TextDrawing.h"

#include "gfx/Texture.h"
#include "GfxRenderFixture.h"
#include "support/RenderTestFiles.h"

namespace {

constexpr uint32_t Green = 0xff00ff00;
constexpr uint32_t Red = 0xff0000ff;
constexpr uint32_t Black = 0xff000000;

// A 64 by 64 font picture whose glyph 'I' is the cell at texels (8, 8) to (24, 40), opaque in the
// given colour with two texels to spare around it so filtering keeps the glyph solid to its edges.
unsigned MakeFontTexture(const std::string& path, uint32_t colour) {
  WriteTestFile(path, MakeBmp(64, 64, 32, [colour](int x, int y) {
    return x >= 6 && x < 26 && y >= 6 && y < 42 ? colour : 0u;
  }));
  return LoadBitmapTexture(path, false);
}

class GfxTextRenderTest : public GfxRenderTest {
 protected:
  void SetUp() override {
    GfxRenderTest::SetUp();
    font.FontTexture = MakeFontTexture("font.bmp", Green);
    font.SmallFontTexture = MakeFontTexture("smallfont.bmp", Red);
    WriteTestFile("font.ftm", MakeFontMetricsFile(0.5f, {{'I', 0.125f, 0.125f, 0.25f, 0.3f}}));
    ASSERT_TRUE(font.fontMetrics.ReadFile("font.ftm"));
    font.smallFontMetrics = font.fontMetrics;
    SetProjectionMode(1);
    ClearFrame();
  }

  BitmapFont font;
};

TEST_F(GfxTextRenderTest, GlyphsOfBothFontsWithAndWithoutShadow) {
  // Size 40, normal font: glyphs 20 wide, 24 apart. Size 20, small font: 10 wide, 12 apart.
  DrawText(font, "II", 100, 100, 40, AlignLeft);
  DrawText(font, "II", 300, 100, 40, AlignLeft, true);
  DrawText(font, "II", 100, 300, 20, AlignLeft);
  DrawText(font, "II", 300, 300, 20, AlignLeft, true);
  ASSERT_TRUE(window.Capture());

  ExpectPixel(110, 120, Green);
  ExpectPixel(134, 120, Green);
  ExpectPixel(101, 101, Green);
  ExpectPixel(122, 120, Background);  // the gap between the glyphs
  ExpectPixel(120, 120, Background);  // no shadow asked for
  ExpectPixel(110, 141, Background);

  ExpectPixel(310, 120, Green);
  ExpectPixel(320, 120, Black);  // one unit right of the glyph
  ExpectPixel(310, 140, Black);  // one unit below it
  ExpectPixel(300, 120, Green);
  ExpectPixel(310, 99, Background);

  ExpectPixel(105, 310, Red);
  ExpectPixel(117, 310, Red);
  ExpectPixel(111, 310, Background);
  ExpectPixel(105, 320, Background);

  ExpectPixel(305, 310, Red);
  ExpectPixel(310, 310, Black);
  ExpectPixel(305, 320, Black);
}

TEST_F(GfxTextRenderTest, TextIsTintedByTheCurrentColour) {
  SetColor(MakeColor(255, 255, 255, 128));
  DrawText(font, "I", 100, 100, 40, AlignLeft);
  ASSERT_TRUE(window.Capture());
  ExpectPixel(110, 120, 0xff508000, 12);  // half green over the blue background
}

}  // namespace
