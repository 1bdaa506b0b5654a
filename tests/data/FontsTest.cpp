// Checks the generated fonts against the layout the text drawing code reads: metric files,
// texture format, every glyph's cell inside the texture and its ink inside its cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

uint32_t U32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
float F32(const std::string& b, size_t at) {
  const uint32_t bits = U32(b, at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

bool Printable(int byte) { return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0x80 && byte != 0x98); }

struct Glyph {
  bool present;
  float left, top, width, advance;
};

struct Font {
  float lineHeight = 0;
  Glyph glyphs[256];
  int size = 0;            // texture width and height in texels
  std::string pixels;      // BGRA, bottom row first
  uint8_t Alpha(int x, int yFromTop) const { return uint8_t(pixels[(size_t(size - 1 - yFromTop) * size + x) * 4 + 3]); }
};

struct FontCase {
  const char* name;
  int minCell, maxCell;  // cell height in texels
};

class FontsTest : public testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override {
    const std::string stem = std::string(POKER_BUILD_DIR) + "/Data/Graphics/Interface/" + GetParam().name;
    metrics = ReadTestFile(stem + ".ftm");
    bitmap = ReadTestFile(stem + ".bmp");
    ASSERT_EQ(metrics.size(), 4356u);
    ASSERT_GE(bitmap.size(), 54u);
    font.lineHeight = F32(metrics, 0);
    for (int i = 0; i < 256; ++i)
      font.glyphs[i] = {metrics[4 + 17 * i] != 0, F32(metrics, 5 + 17 * i), F32(metrics, 9 + 17 * i),
                        F32(metrics, 13 + 17 * i), F32(metrics, 17 + 17 * i)};
    ASSERT_EQ(bitmap.substr(0, 2), "BM");
    const int width = int(U32(bitmap, 18)), height = int(U32(bitmap, 22));
    ASSERT_EQ(U16(bitmap, 28), 32);
    // Square, so that a glyph's width and height in texture units share one scale.
    ASSERT_EQ(width, height);
    ASSERT_GT(width, 0);
    ASSERT_EQ(width & (width - 1), 0) << "not a power of two: " << width;
    const uint32_t offset = U32(bitmap, 10), imageSize = U32(bitmap, 34);
    ASSERT_EQ(imageSize, uint32_t(width) * height * 4);
    ASSERT_LE(size_t(offset) + imageSize, bitmap.size());
    font.size = width;
    font.pixels = bitmap.substr(offset, imageSize);
  }

  // Texel rectangle of a glyph's cell: [x0, x1) by [y0, y1), rows counted from the top.
  void Cell(int byte, int& x0, int& y0, int& x1, int& y1) const {
    const Glyph& g = font.glyphs[byte];
    x0 = int(g.left * font.size + 0.5f);
    y0 = int(g.top * font.size + 0.5f);
    x1 = int((g.left + g.width) * font.size + 0.5f);
    y1 = int((g.top + font.lineHeight) * font.size + 0.5f);
  }

  std::string metrics, bitmap;
  Font font;
};

TEST_P(FontsTest, EveryPrintableByteHasACellInsideTheTexture) {
  const float cell = font.lineHeight * font.size;
  EXPECT_GE(cell, GetParam().minCell);
  EXPECT_LE(cell, GetParam().maxCell);
  for (int b = 0; b < 256; ++b) {
    const Glyph& g = font.glyphs[b];
    ASSERT_EQ(g.present, Printable(b)) << "byte " << b;
    if (!g.present) continue;
    EXPECT_GE(g.left, 0.0f) << b;
    EXPECT_GE(g.top, 0.0f) << b;
    EXPECT_GT(g.width, 0.0f) << b;
    EXPECT_GT(g.advance, 0.0f) << b;
    EXPECT_LE(g.left + g.width, 1.0f) << b;
    EXPECT_LE(g.top + font.lineHeight, 1.0f) << b;
    // A text of this font is about as wide as it is tall per letter, never several cells.
    EXPECT_LT(g.advance, 1.5f * font.lineHeight) << b;
  }
}

TEST_P(FontsTest, CellsDoNotOverlapAndAllInkLiesInACell) {
  std::vector<uint8_t> owner(size_t(font.size) * font.size, 0);
  for (int b = 0; b < 256; ++b) {
    if (!font.glyphs[b].present) continue;
    int x0, y0, x1, y1;
    Cell(b, x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        ASSERT_EQ(owner[size_t(y) * font.size + x], 0) << "cells of " << b << " and " << int(owner[size_t(y) * font.size + x]) << " overlap";
        owner[size_t(y) * font.size + x] = uint8_t(b);
      }
  }
  // Linear filtering at a quad's edge samples one texel beyond the cell: that ring stays clear.
  for (int b = 0; b < 256; ++b) {
    if (!font.glyphs[b].present) continue;
    int x0, y0, x1, y1;
    Cell(b, x0, y0, x1, y1);
    for (int y = y0 - 1; y <= y1; ++y)
      for (int x = x0 - 1; x <= x1; ++x) {
        const bool ring = y == y0 - 1 || y == y1 || x == x0 - 1 || x == x1;
        if (ring && x >= 0 && y >= 0 && x < font.size && y < font.size) {
          ASSERT_EQ(font.Alpha(x, y), 0) << "ink next to the cell of " << b << " at " << x << "," << y;
        }
      }
  }
  for (int y = 0; y < font.size; ++y)
    for (int x = 0; x < font.size; ++x) {
      const uint8_t* p = reinterpret_cast<const uint8_t*>(&font.pixels[(size_t(font.size - 1 - y) * font.size + x) * 4]);
      if (p[3] == 0) continue;
      ASSERT_NE(owner[size_t(y) * font.size + x], 0) << "ink outside every cell at " << x << "," << y;
      // White glyphs: the colour comes from the current colour, the shape from alpha alone.
      ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << x << "," << y;
    }
}

TEST_P(FontsTest, SampleGlyphsHaveInkWhereTheirMetricsSay) {
  // 'A', Cyrillic Zhe, and the space, which is present but blank.
  for (int b : {0x41, 0xC6, 0x20}) {
    int x0, y0, x1, y1;
    Cell(b, x0, y0, x1, y1);
    int inked = 0, topInk = y1, bottomInk = y0, leftInk = x1, rightInk = x0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (font.Alpha(x, y) > 128) {
          ++inked;
          topInk = std::min(topInk, y);
          bottomInk = std::max(bottomInk, y);
          leftInk = std::min(leftInk, x);
          rightInk = std::max(rightInk, x);
        }
    if (b == 0x20) {
      EXPECT_EQ(inked, 0);
      continue;
    }
    const int h = y1 - y0, w = x1 - x0;
    EXPECT_GT(inked, h * w / 10) << b;
    // Capitals stand on the baseline and reach cap height: the upper part of the cell, not its
    // descender zone, and they fill the cell's width.
    EXPECT_LT(topInk - y0, h * 3 / 10) << b;
    EXPECT_LT(bottomInk - y0, h * 9 / 10) << b;
    EXPECT_GT(bottomInk - y0, h * 6 / 10) << b;
    EXPECT_LE(leftInk - x0, 2) << b;
    EXPECT_GE(rightInk - x0, w - 3) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontsTest,
                         testing::Values(FontCase{"font", 32, 52}, FontCase{"smallfont", 20, 28}),
                         [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

}  // namespace
