#include "gfx/TextDrawing.h"

#include <algorithm>

#include "gfx/Draw.h"
#include "gfx/RenderBackend.h"
#include "text/TextTable.h"

namespace {

struct FontChoice {
  unsigned texture;
  const FontMetrics& metrics;
};

FontChoice ChooseFont(const BitmapFont& font, float size) {
  if (size <= 20) return {font.SmallFontTexture, font.smallFontMetrics};
  return {font.FontTexture, font.fontMetrics};
}

float LineWidth(const FontMetrics& m, const std::string& text, size_t begin, size_t end, float size) {
  float width = 0;
  for (size_t i = begin; i < end; ++i) {
    uint8_t b = uint8_t(text[i]);
    width += m.present[b] ? size * m.advance[b] / m.lineHeight : size / 2;
  }
  return width;
}

void DrawLine(RenderBackend& r, const FontMetrics& m, const std::string& text, size_t begin, size_t end,
              float cx, float cy, float size) {
  const float h = m.lineHeight;
  for (size_t i = begin; i < end; ++i) {
    uint8_t b = uint8_t(text[i]);
    if (!m.present[b]) {
      cx += size / 2;
      continue;
    }
    float quadWidth = size * m.width[b] / h;
    float s0 = m.left[b], s1 = m.left[b] + m.width[b];
    float tTop = 1 - m.top[b], tBottom = 1 - m.top[b] - h;
    r.Begin(Primitive::Quads);
    r.TexCoord(s0, tTop);
    r.Vertex(cx, cy);
    r.TexCoord(s0, tBottom);
    r.Vertex(cx, cy + size);
    r.TexCoord(s1, tBottom);
    r.Vertex(cx + quadWidth, cy + size);
    r.TexCoord(s1, tTop);
    r.Vertex(cx + quadWidth, cy);
    r.End();
    cx += size * m.advance[b] / h;
  }
}

}  // namespace

float DrawText(const BitmapFont& font, const std::string& text, float x, float y, float size, int align,
               bool shadow) {
  if (shadow) {
    ColorWord remembered = CurrentColor();
    SetColor(OpaqueBlack);
    DrawText(font, text, x + 1, y + 1, size, align, false);
    SetColor(remembered);
  }
  RenderBackend& r = Renderer();
  r.PushMatrix();
  r.LoadIdentity();
  FontChoice chosen = ChooseFont(font, size);
  r.BindTexture(chosen.texture);

  float widest = 0;
  float lineY = y;
  size_t begin = 0;
  while (true) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    float width = LineWidth(chosen.metrics, text, begin, end, size);
    float startX = x;
    if (align == AlignRight) startX = x - width;
    if (align == AlignCenter) startX = x - width / 2;
    DrawLine(r, chosen.metrics, text, begin, end, startX, lineY, size);
    if (width > widest) widest = width;
    lineY += size;
    if (end == text.size()) break;
    begin = end + 1;
  }
  r.PopMatrix();
  return widest;
}

float DrawText(const std::string& text, float x, float y, float size, int align, bool shadow) {
  return DrawText(TheBitmapFont(), text, x, y, size, align, shadow);
}

float DrawTextByKey(const std::string& key, float x, float y, int align, bool shadow) {
  TextTable& table = TheTextTable();
  return DrawText(table.GetText(key), x, y, table.GetNumber(key), align, shadow);
}

float MeasureText(const std::string& text, float size) { return DrawText(text, 0, -1000, size, AlignLeft, false); }

float TextWidth(const std::string& text, float size) {
  const FontMetrics& metrics = ChooseFont(TheBitmapFont(), size).metrics;
  float widest = 0;
  for (size_t begin = 0;;) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    widest = std::max(widest, LineWidth(metrics, text, begin, end, size));
    if (end == text.size()) break;
    begin = end + 1;
  }
  return widest;
}
