#include "GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "BmpWriter.h"
#include "base/CodePage.h"

namespace {

// Transparent texels between neighbouring cells, so linear filtering never picks up a neighbour.
constexpr int CellGap = 2;
// Transparent rows inside the cell above the ascender and below the descender.
constexpr int CellPadding = 1;

bool IsPrintable(int byte) { return (byte >= 0x20 && byte < 0x7F) || (byte >= 0x80 && byte != 0x98); }

struct RenderedGlyph {
  int byte = 0;
  int inkLeft = 0;  // first ink column, relative to the pen
  int inkTop = 0;   // rows above the baseline
  int inkWidth = 0, inkRows = 0;
  double advance = 0;  // pixels, unhinted
  std::vector<uint8_t> coverage;
  int cellWidth = 0;
};

class FreeTypeFace {
 public:
  ~FreeTypeFace() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  bool Open(const std::string& path) {
    return FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(bits >> (8 * i)));
}

// Shelf packing in byte order; returns false when the cells do not fit a square of `size`.
bool Pack(const std::vector<RenderedGlyph>& glyphs, int size, int cellHeight, std::vector<std::pair<int, int>>& places) {
  places.clear();
  int x = CellGap, y = CellGap;
  for (const RenderedGlyph& g : glyphs) {
    if (x + g.cellWidth + CellGap > size) {
      x = CellGap;
      y += cellHeight + CellGap;
    }
    if (g.cellWidth + 2 * CellGap > size || y + cellHeight + CellGap > size) return false;
    places.emplace_back(x, y);
    x += g.cellWidth + CellGap;
  }
  return true;
}

}  // namespace

bool GlyphAtlas::Build(const std::string& fontPath, int cellHeight) {
  FreeTypeFace ft;
  if (!ft.Open(fontPath)) {
    std::fprintf(stderr, "cannot open font %s\n", fontPath.c_str());
    return false;
  }
  FT_Face face = ft.face;
  // The em is chosen so that ascender plus descender fill the cell between its padding rows.
  const double unitsTall = double(face->ascender) - double(face->descender);
  const double emPixels = (cellHeight - 2 * CellPadding) * face->units_per_EM / unitsTall;
  if (FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(emPixels * 64)), 72, 72) != 0) return false;
  const int baseline = CellPadding + int(std::lround(face->ascender * emPixels / face->units_per_EM));

  std::vector<RenderedGlyph> glyphs;
  int clipped = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (!IsPrintable(byte)) continue;
    const uint32_t codePoint = Cp1251CodePoint(uint8_t(byte));
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) {
      std::fprintf(stderr, "%s has no glyph for U+%04X\n", fontPath.c_str(), codePoint);
      return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    RenderedGlyph g;
    g.byte = byte;
    g.advance = slot->linearHoriAdvance / 65536.0;
    g.inkWidth = int(slot->bitmap.width);
    g.inkRows = int(slot->bitmap.rows);
    // A cell cannot start left of the pen; the rare glyph that reaches back (j, y) moves right a pixel.
    g.inkLeft = std::max(0, slot->bitmap_left);
    g.inkTop = slot->bitmap_top;
    g.coverage.resize(size_t(g.inkWidth) * g.inkRows);
    for (int row = 0; row < g.inkRows; ++row)
      std::memcpy(&g.coverage[size_t(row) * g.inkWidth], slot->bitmap.buffer + row * slot->bitmap.pitch, g.inkWidth);
    // One transparent column after the ink keeps the quad's right edge clean under filtering.
    g.cellWidth = g.inkWidth > 0 ? g.inkLeft + g.inkWidth + 1 : std::max(1, int(std::lround(g.advance)));
    if (baseline - g.inkTop < 0 || baseline - g.inkTop + g.inkRows > cellHeight) ++clipped;
    glyphs.push_back(std::move(g));
  }

  std::vector<std::pair<int, int>> places;
  size_ = 64;
  while (!Pack(glyphs, size_, cellHeight, places)) size_ *= 2;
  cellHeight_ = cellHeight;
  rgba_.assign(size_t(size_) * size_ * 4, 255);
  for (size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 0;
  metrics_ = {};

  for (size_t i = 0; i < glyphs.size(); ++i) {
    const RenderedGlyph& g = glyphs[i];
    const auto [cellX, cellY] = places[i];
    for (int row = 0; row < g.inkRows; ++row) {
      const int y = baseline - g.inkTop + row;
      if (y < 0 || y >= cellHeight) continue;
      for (int col = 0; col < g.inkWidth; ++col)
        rgba_[(size_t(cellY + y) * size_ + cellX + g.inkLeft + col) * 4 + 3] = g.coverage[size_t(row) * g.inkWidth + col];
    }
    GlyphMetric& m = metrics_[g.byte];
    m.present = true;
    m.left = float(cellX) / float(size_);
    m.top = float(cellY) / float(size_);
    m.width = float(g.cellWidth) / float(size_);
    m.advance = float(g.advance / size_);
  }
  std::printf("%s: cell %d px, em %.2f px, texture %dx%d, %zu glyphs, %d clipped\n",
              std::filesystem::path(fontPath).filename().c_str(), cellHeight, emPixels, size_, size_,
              glyphs.size(), clipped);
  return true;
}

bool GlyphAtlas::WriteBitmap(const std::string& path) const { return WriteBmp(path, size_, size_, rgba_, 32); }

bool GlyphAtlas::WriteMetrics(const std::string& path) const {
  std::vector<uint8_t> out;
  out.reserve(4 + 256 * 17);
  PutFloat(out, float(cellHeight_) / float(size_));
  for (const GlyphMetric& m : metrics_) {
    out.push_back(m.present ? 1 : 0);
    PutFloat(out, m.left);
    PutFloat(out, m.top);
    PutFloat(out, m.width);
    PutFloat(out, m.advance);
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}
