#include "ChipPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BmpWriter.h"

#include "Canvas.h"
#include "Paint.h"

namespace art {
namespace {

struct ChipColours {
  uint32_t body;
  uint32_t stripe;
};

constexpr ChipColours Values[] = {
    {0xEDEDE4, 0x1E5AC8}, {0xC81E2E, 0xFFFFFF}, {0x1E8C3C, 0xFFFFFF}, {0x26262A, 0xFFFFFF}, {0x6A2C9A, 0xFFFFFF},
    {0xF0B020, 0x3A2A00}, {0xE8741C, 0xFFFFFF}, {0x3A9FE0, 0xFFFFFF}, {0x7A4A22, 0xF6DC8A},
};

constexpr double CellW = 64, CellH = 32;
constexpr double Rx = 27, Ry = 10, Edge = 8;

uint32_t Darker(uint32_t rgb, double k) {
  auto ch = [&](int shift) { return uint32_t(((rgb >> shift) & 255) * k) << shift; };
  return ch(16) | ch(8) | ch(0);
}

// The point of the ellipse about (cx, cy) at angle a (y downwards, 0 to the right).
void EllipsePoint(double cx, double cy, double a, double& x, double& y) {
  x = cx + Rx * std::cos(a);
  y = cy + Ry * std::sin(a);
}

// The front half of the chip's edge between the top face at cy and the bottom at cy + Edge.
void EdgeBand(cairo_t* cr, double cx, double cy, double from, double to) {
  double x, y;
  EllipsePoint(cx, cy, from, x, y);
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= 24; ++i) {
    EllipsePoint(cx, cy, from + (to - from) * i / 24, x, y);
    cairo_line_to(cr, x, y);
  }
  for (int i = 24; i >= 0; --i) {
    EllipsePoint(cx, cy + Edge, from + (to - from) * i / 24, x, y);
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void Chip(cairo_t* cr, double cx, double cy, const ChipColours& c) {
  // A soft contact shadow on the felt.
  cairo_save(cr);
  cairo_translate(cr, cx + 1, cy + Edge + 2);
  cairo_scale(cr, 1, Ry / Rx);
  cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, Rx * 0.6, 0, 0, Rx + 3);
  AddStop(shadow, 0, 0x000000, 0.45);
  AddStop(shadow, 1, 0x000000, 0);
  cairo_arc(cr, 0, 0, Rx + 3, 0, 2 * M_PI);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  cairo_restore(cr);

  // The edge: the body colour shaded round the cylinder, with the stripes' spots on it.
  EdgeBand(cr, cx, cy, 0, M_PI);
  cairo_pattern_t* side = cairo_pattern_create_linear(cx - Rx, 0, cx + Rx, 0);
  AddStop(side, 0, Darker(c.body, 0.45));
  AddStop(side, 0.4, Darker(c.body, 0.85));
  AddStop(side, 1, Darker(c.body, 0.5));
  cairo_set_source(cr, side);
  cairo_fill(cr);
  cairo_pattern_destroy(side);
  for (int i = 0; i < 4; ++i) {
    const double a = M_PI * (0.125 + 0.25 * i);
    EdgeBand(cr, cx, cy, a - 0.16, a + 0.16);
    SetRgb(cr, Darker(c.stripe, 0.9));
    cairo_fill(cr);
  }
  EdgeBand(cr, cx, cy, 0, M_PI);
  SetRgb(cr, 0x000000, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // The top face, drawn as a round chip squeezed into the ellipse.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, Ry / Rx);
  cairo_arc(cr, 0, 0, Rx, 0, 2 * M_PI);
  SetRgb(cr, c.body);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + M_PI / 8;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, Rx - 4, a - 0.17, a + 0.17);
    SetRgb(cr, c.stripe);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 0, 0, Rx * 0.62, 0, 2 * M_PI);
  SetRgb(cr, Darker(c.body, 0.92));
  cairo_fill_preserve(cr);
  SetRgb(cr, c.stripe, 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_pattern_t* shine = cairo_pattern_create_radial(-Rx * 0.3, -Rx * 0.45, 2, 0, 0, Rx);
  AddStop(shine, 0, 0xFFFFFF, 0.4);
  AddStop(shine, 1, 0xFFFFFF, 0);
  cairo_arc(cr, 0, 0, Rx, 0, 2 * M_PI);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_arc(cr, 0, 0, Rx - 0.6, 0, 2 * M_PI);
  SetRgb(cr, 0x000000, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A soft halo around a card standing in the middle: white, its alpha the light, which the game
// tints. The card's rectangle is CardW by CardH about the centre; the halo fades out beyond it.
bool CardGlow(const std::string& path) {
  constexpr int Size = 128;
  constexpr double CardW = 64, CardH = 90, Corner = 8, Reach = 14;
  std::vector<uint8_t> px(Size * Size * 4);
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      const double qx = std::max(0.0, std::abs(x + 0.5 - Size / 2.0) - (CardW / 2 - Corner));
      const double qy = std::max(0.0, std::abs(y + 0.5 - Size / 2.0) - (CardH / 2 - Corner));
      const double outside = std::hypot(qx, qy) - Corner;  // distance from the card's edge
      const double a = outside < 0 ? 1.0 : std::exp(-outside * outside / (2 * (Reach / 2.2) * (Reach / 2.2)));
      uint8_t* p = &px[(size_t(y) * Size + size_t(x)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
    }
  return WriteBmp(path, Size, Size, px, 32);
}

}  // namespace

bool WriteChipPictures(const std::string& root) {
  if (!CardGlow(root + "/Graphics/Player/cardglow.bmp")) return false;
  Canvas canvas(256, 128);
  int i = 0;
  for (const ChipColours& c : Values) {
    const double x = (i % 4) * CellW, y = (i / 4) * CellH;
    Chip(canvas.Cr(), x + CellW / 2, y + 2 + Ry, c);
    ++i;
  }
  return canvas.Save(root + "/Graphics/Interface/chips.bmp", 32);
}

}  // namespace art
