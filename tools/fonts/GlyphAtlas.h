#pragma once
// One bitmap font of the game: every printable byte of the code page rendered from a TrueType face
// into a square RGBA texture (white, coverage in alpha) plus its metric record per byte.
//
// Every glyph cell has the same height: the drawing code stretches a cell of `lineHeight` texture
// units over one text line. A cell starts at the pen position, so `left` is where the pen stands and
// `advance` how far it moves. All metrics are in texture units (the texture spans 0..1 both ways and
// is square, so horizontal and vertical units match); `top` counts down from the top of the picture.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct GlyphMetric {
  bool present = false;
  float left = 0, top = 0, width = 0, advance = 0;
};

class GlyphAtlas {
 public:
  // Renders `fontPath` so that one cell is `cellHeight` pixels tall. False (with a message on
  // stderr) when the face cannot be loaded or a glyph of the code page is missing from it.
  bool Build(const std::string& fontPath, int cellHeight);

  // The texture as a top-down 32-bit BMP, and the 4,356-byte metric file.
  bool WriteBitmap(const std::string& path) const;
  bool WriteMetrics(const std::string& path) const;

  int TextureSize() const { return size_; }
  int CellHeight() const { return cellHeight_; }
  const GlyphMetric& Metric(uint8_t byte) const { return metrics_[byte]; }
  // Alpha of texel (x, y), y counted from the top row.
  uint8_t AlphaAt(int x, int y) const { return rgba_[(size_t(y) * size_ + x) * 4 + 3]; }

 private:
  int size_ = 0;
  int cellHeight_ = 0;
  std::vector<uint8_t> rgba_;
  std::array<GlyphMetric, 256> metrics_{};
};
