/*
 * Paints the parchment deck: each card layer is built back to front from cairo paths, gradients
 * and hash-placed details. Ground, court and back each paint a full gradient, then lay ornaments
 * over it, so the order of the calls decides what stays visible. Pips and emblems share the suit
 * outlines and the deck's ink, while one gold pair ties the borders, rings and arch together. The
 * ground and the back rely on the caller's clip; the court sets its own.
 */
#include "FantasyDeck.h"

#include <cmath>

#include "CourtFigure.h"

namespace art {
namespace {
const uint32_t Gold = 0xC9A13B, GoldDark = 0x7A5A14;

// Position, radius and opacity each take their own hash channel, 1 to 4, so a star's size does not
// follow from its place. The seed sets the pattern: the backs pass a constant, the courts one
// built from rank and suit.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    double sx = x + Hash01(i, 1, seed) * w, sy = y + Hash01(i, 2, seed) * h;
    double r = 0.4 + 0.8 * Hash01(i, 3, seed);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    SetRgb(cr, 0xFFF6D0, 0.5 + 0.5 * Hash01(i, 4, seed));
    cairo_fill(cr);
  }
}
}  // namespace

void FantasyDeck::FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  // Parchment: a warm ground darkened toward the edges with mottled stains.
  cairo_pattern_t* g = cairo_pattern_create_radial(box.Cx(), box.Cy(), 10, box.Cx(), box.Cy(), 80);
  AddStop(g, 0, 0xF4E6C4);
  AddStop(g, 0.7, 0xE8D2A2);
  AddStop(g, 1, 0xC8A46A);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // With suits 0 to 3 each card gets its own seed: rank 11 suit 3 gives 47, rank 12 suit 0 gives
  // 48.
  const uint32_t seed = uint32_t(rank * 4 + suit);
  for (int i = 0; i < 7; ++i) {
    double x = box.x + Hash01(i, 1, seed) * box.w, y = box.y + Hash01(i, 2, seed) * box.h;
    double r = 5 + 10 * Hash01(i, 3, seed);
    cairo_pattern_t* s = cairo_pattern_create_radial(x, y, 0, x, y, r);
    AddStop(s, 0, 0xB08850, 0.16);
    // The last stop is fully transparent and cairo extends it past the circle, so painting the
    // whole clip below tints only the stain itself.
    AddStop(s, 1, 0xB08850, 0);
    cairo_set_source(cr, s);
    cairo_paint(cr);
    cairo_pattern_destroy(s);
  }
  // Gilt double border.
  RoundedRect(cr, box.x + 3, box.y + 3, box.w - 6, box.h - 6, box.r - 2.5);
  SetRgb(cr, Gold);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  RoundedRect(cr, box.x + 5.5, box.y + 5.5, box.w - 11, box.h - 11, box.r - 4);
  SetRgb(cr, GoldDark, 0.7);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

void FantasyDeck::Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const {
  SuitPath(cr, suit, cx, cy, size, flipped);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx, cy - size / 2, cx, cy + size / 2);
  AddStop(g, 0, IsRed(suit) ? 0xC8283A : 0x3A3458);
  AddStop(g, 1, Ink(suit));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The bright gold edge needs some room, so pips under 12 get the dark tone. The width on the
  // next line has a floor of 0.5: size 17 gives 0.85, while size 8 would give 0.4 and gets 0.5.
  SetRgb(cr, size >= 12 ? Gold : GoldDark);
  cairo_set_line_width(cr, std::fmax(0.5, size * 0.05));
  cairo_stroke(cr);
}

void FantasyDeck::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  const double cx = box.Cx(), cy = box.Cy();
  // A runic ring: two circles with marks between them.
  cairo_arc(cr, cx, cy, 33, 0, 2 * M_PI);
  SetRgb(cr, 0x2A2040, 0.12);
  cairo_fill(cr);
  for (double r : {33.0, 27.0}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetRgb(cr, GoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The marks stand 20 degrees apart and run from radius 28.5 to 31.5, clear of the rings at 27
  // and 33. All go into one path, stroked once after the loop.
  for (int i = 0; i < 18; ++i) {
    double a = i * 2 * M_PI / 18;
    double c = std::cos(a), s = std::sin(a);
    // The hash arguments do not include the suit, so the four aces carry the same marks.
    double kind = Hash01(i, 9, 5);
    cairo_move_to(cr, cx + c * 28.5, cy + s * 28.5);
    cairo_line_to(cr, cx + c * 31.5, cy + s * 31.5);
    if (kind > 0.5) {
      double b = a + 0.08;
      cairo_line_to(cr, cx + std::cos(b) * 30, cy + std::sin(b) * 30);
    }
  }
  SetRgb(cr, 0x3A2A10);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // Starts at minus 90 degrees, which is the top because y grows downward.
    double a = i * M_PI / 2 - M_PI / 2;
    StarPath(cr, cx + std::cos(a) * 33, cy + std::sin(a) * 33, 4, 1.5, 4);
    SetRgb(cr, Gold);
    cairo_fill(cr);
  }
  Pip(cr, suit, cx, cy, 36, false);
}

void FantasyDeck::Court(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  // With the default box the arch is 54 wide and 110 tall, and its tip rises 4 above py.
  const double px = box.x + 19, py = box.y + 8, pw = box.w - 38, ph = box.h - 16;
  // Gothic arch: straight sides, a pointed top.
  auto arch = [&]() {
    cairo_move_to(cr, px, py + ph);
    cairo_line_to(cr, px, py + 24);
    cairo_curve_to(cr, px, py + 10, px + pw * 0.3, py + 2, px + pw / 2, py - 4);
    cairo_curve_to(cr, px + pw * 0.7, py + 2, px + pw, py + 10, px + pw, py + 24);
    cairo_line_to(cr, px + pw, py + ph);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  arch();
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + ph);
  AddStop(g, 0, 0x0E1030);
  AddStop(g, 1, IsRed(suit) ? 0x5A1A3A : 0x1A3A4A);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Stars keep to the upper half, behind the head. The seeds differ for all twelve courts: jacks
  // use 77 to 80, queens 84 to 87, kings 91 to 94.
  Stars(cr, px, py, pw, ph * 0.5, 18, uint32_t(rank * 7 + suit));
  cairo_arc(cr, px + pw - 10, py + 16, 5, 0, 2 * M_PI);
  SetRgb(cr, 0xFFF4C8);
  cairo_fill(cr);
  // A second disc in the sky's top colour, shifted right and up, bites the moon into a crescent.
  // Change it together with the gradient's first stop.
  cairo_arc(cr, px + pw - 8, py + 14.5, 4.3, 0, 2 * M_PI);
  SetRgb(cr, 0x0E1030);
  cairo_fill(cr);

  // Indexed directly by suit, so suit must be 0 to 3.
  static const uint32_t robe[4] = {0x2E6B3A, 0x6A2C8A, 0x9A1620, 0x23305E};
  static const uint32_t robeDark[4] = {0x163A1E, 0x3A144E, 0x500A10, 0x101830};
  uint32_t hair = rank == 13 ? 0xDAD6CC : (rank == 12 ? (suit % 2 ? 0xF0D890 : 0x2A1A14) : 0x5A3A1A);
  // The colours are matched to FigurePalette by position; reordering its fields would swap them
  // without a compile error.
  FigurePalette pal{0xF2D6B8, 0xD8B090, hair, robe[suit], robeDark[suit], Gold, 0xE0B84A, 0x40E0C0,
                    0x3070A0, 0x1A1010, 0xA02030};
  FigureStyle style;
  style.eyes = EyeStyle::Classic;
  style.headgear = Headgear::Helmet;
  style.elfEars = true;
  style.outlineWidth = 0.8;
  int s = suit;
  // The figure is 5 wider than the arch on both sides, so the clip trims the shoulders instead of
  // leaving gaps. Its bottom edge still lands on the arch's base.
  DrawCourtFigure(cr, px - 5, py + 8, pw + 10, ph - 8, rank, pal, style,
                  [s, this](cairo_t* c, double x, double y, double sz) {
                    SuitPath(c, s, x, y, sz);
                    SetRgb(c, 0xF2E2B0);
                    cairo_fill_preserve(c);
                    SetRgb(c, Ink(s));
                    cairo_set_line_width(c, sz * 0.1);
                    cairo_stroke(c);
                  });
  cairo_restore(cr);
  // The clip used up the first path, so the arch is built again. Stroking after the restore keeps
  // the outer half of the line, which the clip would cut off.
  arch();
  SetRgb(cr, Gold);
  cairo_set_line_width(cr, 1.6);
  // Keeping the path lets the thin dark line run down the middle of the gold one.
  cairo_stroke_preserve(cr);
  SetRgb(cr, GoldDark);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

void FantasyDeck::Back(cairo_t* cr, const CardBox& box) const {
  const double cx = box.Cx(), cy = box.Cy();
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 5, cx, cy, 80);
  AddStop(g, 0, 0x3A2A6A);
  AddStop(g, 1, 0x0A0A24);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  Stars(cr, box.x, box.y, box.w, box.h, 50, 99);
  // Interlaced ring: two circles crossed by eight loops.
  for (int i = 0; i < 8; ++i) {
    // Neighbouring loop centres are about 18.4 apart and two radii make 18, so the 1.3 wide
    // strokes just touch.
    double a = i * M_PI / 4;
    cairo_arc(cr, cx + std::cos(a) * 24, cy + std::sin(a) * 24, 9, 0, 2 * M_PI);
    SetRgb(cr, Gold);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  for (double r : {24.0, 31.0}) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetRgb(cr, Gold);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // The dragon's eye.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // These curves peak at three quarters of their control height, 9.75, so the pupil's reach of 9
  // stays inside the lids.
  cairo_move_to(cr, -18, 0);
  cairo_curve_to(cr, -8, -13, 8, -13, 18, 0);
  cairo_curve_to(cr, 8, 13, -8, 13, -18, 0);
  cairo_close_path(cr);
  cairo_pattern_t* iris = cairo_pattern_create_radial(0, 0, 1, 0, 0, 13);
  AddStop(iris, 0, 0xFFF060);
  AddStop(iris, 0.6, 0xF09020);
  AddStop(iris, 1, 0x802000);
  cairo_set_source(cr, iris);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(iris);
  SetRgb(cr, Gold);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -9);
  cairo_curve_to(cr, 3, -3, 3, 3, 0, 9);
  cairo_curve_to(cr, -3, 3, -3, -3, 0, -9);
  SetRgb(cr, 0x100808);
  cairo_fill(cr);
  cairo_arc(cr, -5, -4, 1.6, 0, 2 * M_PI);
  SetRgb(cr, 0xFFFFFF, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  // Corner flourishes and a gilt frame.
  for (int q = 0; q < 4; ++q) {
    // Odd q is the right side and q below 2 the top, giving top left, top right, bottom left,
    // bottom right.
    double x = q % 2 ? box.x + box.w - 12 : box.x + 12, y = q < 2 ? box.y + 12 : box.y + box.h - 12;
    StarPath(cr, x, y, 5, 1.8, 4);
    SetRgb(cr, Gold);
    cairo_fill(cr);
  }
  RoundedRect(cr, box.x + 4, box.y + 4, box.w - 8, box.h - 8, box.r - 3);
  SetRgb(cr, Gold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void FantasyDeck::Edge(cairo_t* cr, const CardBox& box, bool) const {
  RoundedRect(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1, box.r - 0.5);
  SetRgb(cr, 0x3A2410, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace art
