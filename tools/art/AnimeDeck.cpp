#include "AnimeDeck.h"

#include <cmath>

#include "CourtFigure.h"

namespace art {
namespace {
// Per suit: main colour, light tint, deep shade.
const uint32_t Main[4] = {0x12A150, 0xFF6A13, 0xF2245C, 0x3B2DA8};
const uint32_t Light[4] = {0xC9F5D9, 0xFFE1C7, 0xFFD3E0, 0xDAD5FF};
const uint32_t Deep[4] = {0x06602E, 0xB83C00, 0x9E0B36, 0x1C1260};

void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.15, cy - r * 0.15, cx + r * 0.15, cy - r * 0.15, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.15, cx + r * 0.15, cy + r * 0.15, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.15, cy + r * 0.15, cx - r * 0.15, cy + r * 0.15, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.15, cx - r * 0.15, cy - r * 0.15, cx, cy - r);
  cairo_close_path(cr);
  SetRgb(cr, 0xFFFFFF, alpha);
  cairo_fill(cr);
}
}  // namespace

uint32_t AnimeDeck::Ink(int suit) const { return Main[suit]; }

void AnimeDeck::FaceBackground(cairo_t* cr, const CardBox& box, int, int suit) const {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  AddStop(g, 0, 0xFFFFFF);
  AddStop(g, 0.7, 0xFFFFFF);
  AddStop(g, 1, Light[suit]);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  RoundedRect(cr, box.x + 3, box.y + 3, box.w - 6, box.h - 6, box.r - 2.5);
  SetRgb(cr, Main[suit], 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void AnimeDeck::Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const {
  SuitPath(cr, suit, cx, cy, size, flipped);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - size * 0.3, cy - size * 0.5, cx + size * 0.3, cy + size * 0.5);
  AddStop(g, 0, Main[suit]);
  AddStop(g, 1, Deep[suit]);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, Deep[suit], 0.9);
  cairo_set_line_width(cr, std::fmax(0.6, size * 0.045));
  cairo_stroke(cr);
  if (size >= 10) {
    // Glossy highlight on the upper left of the shape.
    cairo_save(cr);
    SuitPath(cr, suit, cx, cy, size, flipped);
    cairo_clip(cr);
    double hx = cx - size * 0.16, hy = cy + (flipped ? 0.14 : -0.14) * size;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, size * 0.16, size * 0.1);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void AnimeDeck::Index(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double cx = box.x + 10;
  RankPath(cr, rank, cx, box.y + 13, 16);
  SetRgb(cr, 0xFFFFFF);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetRgb(cr, Main[suit]);
  cairo_fill(cr);
  Pip(cr, suit, cx, box.y + 31, 12, false);
}

void AnimeDeck::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  const double cx = box.Cx(), cy = box.Cy();
  // A burst of soft rays behind a big glossy pip.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 44);
  AddStop(g, 0, Light[suit], 1);
  AddStop(g, 1, Light[suit], 0);
  cairo_set_source(cr, g);
  for (int i = 0; i < 12; ++i) {
    double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 46, a0, a1);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  SetRgb(cr, Main[suit], 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Pip(cr, suit, cx, cy, 40, false);
  Sparkle(cr, cx + 22, cy - 26, 5, 0.95);
  Sparkle(cr, cx - 24, cy + 24, 4, 0.95);
  SetRgb(cr, Main[suit]);
  Sparkle(cr, cx + 24, cy + 20, 3, 0.9);
}

void AnimeDeck::Court(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double px = box.x + 20, py = box.y + 7, pw = box.w - 40, ph = box.h - 14;
  cairo_save(cr);
  RoundedRect(cr, px, py, pw, ph, 5);
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + ph);
  AddStop(g, 0, Light[suit]);
  AddStop(g, 1, Main[suit]);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A halo behind the head and a few sparkles.
  cairo_arc(cr, px + pw / 2, py + 26, 24, 0, 2 * M_PI);
  SetRgb(cr, 0xFFFFFF, 0.55);
  cairo_fill(cr);
  Sparkle(cr, px + 7, py + 10, 3.5, 0.9);
  Sparkle(cr, px + pw - 6, py + 44, 3, 0.8);
  Sparkle(cr, px + 6, py + 60, 2.5, 0.7);

  static const uint32_t hair[4] = {0x1E9E8C, 0xF2A41C, 0xE0457B, 0x3D4FD8};
  static const uint32_t eyes[4] = {0x18B070, 0xE06010, 0xD02060, 0x4060F0};
  static const uint32_t robes[4] = {0x17A35A, 0xFF7A1A, 0xF23A6A, 0x4A3CC4};
  FigurePalette pal{0xFFE8DA, 0xF4C2AE, hair[suit], robes[suit], Deep[suit], 0xFFF2A0, 0xFFCC33, 0x4FD0FF,
                    eyes[suit], 0x3A2030, 0xE83060};
  if (rank == 13) pal.hair = (suit == Diamonds || suit == Clubs) ? 0xB8B8C8 : 0x6A4A3A;
  pal.jewel = suit == Hearts ? 0x40C0FF : 0xFF3070;
  FigureStyle style;
  style.eyes = EyeStyle::Illustrated;
  style.outlineWidth = 0.7;
  style.blush = true;
  int s = suit;
  DrawCourtFigure(cr, px - 8, py + 1, pw + 16, ph - 1, rank, pal, style, [s](cairo_t* c, double x, double y, double sz) {
    // The emblem is drawn in design units; undo the scale for the outline width.
    cairo_save(c);
    SuitPath(c, s, x, y, sz);
    SetRgb(c, 0xFFFFFF);
    cairo_fill_preserve(c);
    cairo_set_line_width(c, sz * 0.12);
    SetRgb(c, Deep[s]);
    cairo_stroke(c);
    cairo_restore(c);
  });
  cairo_restore(cr);
  RoundedRect(cr, px, py, pw, ph, 5);
  SetRgb(cr, Deep[suit]);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void AnimeDeck::Back(cairo_t* cr, const CardBox& box) const {
  cairo_pattern_t* g = cairo_pattern_create_linear(box.x, box.y, box.x + box.w, box.y + box.h);
  AddStop(g, 0, 0xFF4FA0);
  AddStop(g, 0.5, 0x8A3CF0);
  AddStop(g, 1, 0x20B8F0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  const double cx = box.Cx(), cy = box.Cy();
  // Rays from the centre.
  for (int i = 0; i < 16; ++i) {
    double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, 100, a0, a1);
    cairo_close_path(cr);
  }
  SetRgb(cr, 0xFFFFFF, 0.12);
  cairo_fill(cr);
  // Scattered small stars, placed by a fixed hash so every build is the same.
  for (int i = 0; i < 26; ++i) {
    double x = box.x + 8 + Hash01(i, 1, 77) * (box.w - 16);
    double y = box.y + 8 + Hash01(i, 2, 77) * (box.h - 16);
    if (std::hypot(x - cx, y - cy) < 30) continue;
    Sparkle(cr, x, y, 1.5 + 2.5 * Hash01(i, 3, 77), 0.85);
  }
  // Central medallion: a white star on a ring.
  cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
  SetRgb(cr, 0xFFFFFF, 0.95);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 21, 0, 2 * M_PI);
  cairo_pattern_t* m = cairo_pattern_create_radial(cx - 6, cy - 6, 2, cx, cy, 22);
  AddStop(m, 0, 0xFFB0E0);
  AddStop(m, 1, 0xC040E0);
  cairo_set_source(cr, m);
  cairo_fill(cr);
  cairo_pattern_destroy(m);
  StarPath(cr, cx, cy + 1, 17, 7.5, 5);
  SetRgb(cr, 0xFFF4A0);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xFF8A00);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Sparkle(cr, cx - 5, cy - 5, 3, 0.9);
  // White border.
  RoundedRect(cr, box.x + 2.5, box.y + 2.5, box.w - 5, box.h - 5, box.r - 2);
  SetRgb(cr, 0xFFFFFF);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, box.x + 6.5, box.y + 6.5, box.w - 13, box.h - 13, box.r - 4);
  SetRgb(cr, 0xFFFFFF, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void AnimeDeck::Edge(cairo_t* cr, const CardBox& box, bool back) const {
  RoundedRect(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1, box.r - 0.5);
  SetRgb(cr, back ? 0x602080 : 0x50406A, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace art
