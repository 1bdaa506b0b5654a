/*
 * Paints the glass deck with Cairo, taking light, middle and deep shades of each suit's colour
 * from three parallel tables. The face background, the court panel and the back share one painter
 * for diagonal streaks of light, and the ace lays a roundel and then reuses the ordinary pip for
 * its gem. Many layers are translucent, so their order decides the final colour. The rim works on
 * pixels already on the card and lowers their alpha, so it has to run after the face or back has
 * been painted.
 */
#include "GlassDeck.h"

#include <cmath>

#include "CourtFigure.h"

namespace art {
namespace {
// All three tables are indexed by suit number, so they must keep the same order, and a suit must
// lie in 0 to 3.
const uint32_t Gem[4] = {0x0E8A5C, 0xE8860C, 0xD6104A, 0x1446B8};
const uint32_t GemLight[4] = {0x7CF0C0, 0xFFD27A, 0xFF8AA8, 0x8AB4FF};
const uint32_t GemDeep[4] = {0x03442C, 0x7A3A00, 0x6A0020, 0x061E5C};

// Diagonal bands of light across the glass.
void Sheen(cairo_t* cr, const CardBox& box, double alpha) {
  // Each streak is a peak between two zero-alpha stops. With alpha 0.7 the main one peaks at 0.7
  // and the thinner second one at 0.42.
  cairo_pattern_t* g = cairo_pattern_create_linear(box.x, box.y, box.x + box.w, box.y + box.h * 0.8);
  AddStop(g, 0.0, 0xFFFFFF, 0);
  AddStop(g, 0.18, 0xFFFFFF, alpha);
  AddStop(g, 0.26, 0xFFFFFF, 0);
  AddStop(g, 0.3, 0xFFFFFF, alpha * 0.6);
  AddStop(g, 0.34, 0xFFFFFF, 0);
  AddStop(g, 1, 0xFFFFFF, 0);
  cairo_set_source(cr, g);
  // Paint fills the whole current clip, not just the box, so a caller that wants the light on one
  // area has to clip first.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}
}  // namespace

uint32_t GlassDeck::Ink(int suit) const { return Gem[suit]; }

void GlassDeck::FaceBackground(cairo_t* cr, const CardBox& box, int, int) const {
  cairo_pattern_t* g = cairo_pattern_create_linear(box.x, box.y, box.x + box.w * 0.3, box.y + box.h);
  AddStop(g, 0, 0xF4FBFF);
  AddStop(g, 0.55, 0xE2F1F8);
  AddStop(g, 1, 0xC6E2EE);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  Sheen(cr, box, 0.7);
}

void GlassDeck::Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const {
  SuitPath(cr, suit, cx, cy, size, flipped);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - size * 0.4, cy - size * 0.5, cx + size * 0.4, cy + size * 0.5);
  AddStop(g, 0, GemLight[suit]);
  AddStop(g, 0.45, Gem[suit]);
  AddStop(g, 1, GemDeep[suit]);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, GemDeep[suit], 0.8);
  // The outline scales with the pip down to a floor: size 38 gives 1.52, while anything below 12.5
  // stays at 0.5.
  cairo_set_line_width(cr, std::fmax(0.5, size * 0.04));
  cairo_stroke(cr);
  if (size < 10) return;
  // Facets: lines from the centre to the outline, and a bright table on top.
  cairo_save(cr);
  // The stroke above used up the path, so the outline is built again to serve as a clip.
  SuitPath(cr, suit, cx, cy, size, flipped);
  cairo_clip(cr);
  SetRgb(cr, 0xFFFFFF, 0.35);
  cairo_set_line_width(cr, std::fmax(0.4, size * 0.03));
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + 0.3;
    cairo_move_to(cr, cx, cy);
    // Rays run a full `size` from the centre, past the outline, and the clip trims them to the
    // gem.
    cairo_line_to(cr, cx + std::cos(a) * size, cy + std::sin(a) * size);
  }
  cairo_stroke(cr);
  // The highlight ignores `flipped`, so light falls from the upper left on upside-down pips too.
  cairo_move_to(cr, cx - size * 0.35, cy - size * 0.5);
  cairo_line_to(cr, cx - size * 0.05, cy - size * 0.5);
  cairo_line_to(cr, cx - size * 0.35, cy + size * 0.1);
  cairo_close_path(cr);
  SetRgb(cr, 0xFFFFFF, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void GlassDeck::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  const double cx = box.Cx(), cy = box.Cy();
  // A cut-glass roundel under a big gem.
  for (int ring = 0; ring < 3; ++ring) {
    // The discs have radii 34, 29 and 24 and alphas 0.18, 0.26 and 0.34. They overlap, so the
    // middle builds up to about 0.6 coverage.
    cairo_arc(cr, cx, cy, 34 - ring * 5, 0, 2 * M_PI);
    SetRgb(cr, GemLight[suit], 0.18 + ring * 0.08);
    cairo_fill(cr);
  }
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, cx + std::cos(a) * 19, cy + std::sin(a) * 19);
    cairo_line_to(cr, cx + std::cos(a) * 34, cy + std::sin(a) * 34);
  }
  SetRgb(cr, 0xFFFFFF, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  Pip(cr, suit, cx, cy, 38, false);
}

void GlassDeck::Court(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double px = box.x + 19, py = box.y + 7, pw = box.w - 38, ph = box.h - 14;
  cairo_save(cr);
  RoundedRect(cr, px, py, pw, ph, 4);
  // The path is kept after clipping because the same rectangle is filled with the glow below.
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(px + pw / 2, py + 30, 4, px + pw / 2, py + 50, 70);
  AddStop(g, 0, 0xFFFFFF, 0.9);
  AddStop(g, 1, GemLight[suit], 0.55);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  FigurePalette pal{0xFFFFFF, 0xDDEEFF, GemLight[suit], Gem[suit], GemDeep[suit], 0xFFFFFF, 0xE8F6FF,
                    GemLight[(suit + 2) % 4], GemDeep[suit], GemDeep[suit], Gem[suit]};
  FigureStyle style;
  style.eyes = EyeStyle::Blank;
  style.fillAlpha = 0.62;
  style.outlineWidth = 0.8;
  style.outlineAlpha = 0.85;
  int s = suit;
  // The figure is given 6 units more than the panel on either side; the clip cuts off what spills
  // over.
  DrawCourtFigure(cr, px - 6, py + 2, pw + 12, ph - 2, rank, pal, style,
                  [s](cairo_t* c, double x, double y, double sz) {
                    SuitPath(c, s, x, y, sz);
                    SetRgb(c, Gem[s], 0.9);
                    cairo_fill(c);
                  });
  Sheen(cr, box, 0.5);
  cairo_restore(cr);
  // The border waits until the clip is gone, since the clip would hide the outer half of its
  // stroke.
  RoundedRect(cr, px, py, pw, ph, 4);
  SetRgb(cr, GemDeep[suit], 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void GlassDeck::Back(cairo_t* cr, const CardBox& box) const {
  cairo_pattern_t* g = cairo_pattern_create_linear(box.x, box.y, box.x + box.w, box.y + box.h);
  AddStop(g, 0, 0x5FD3E6);
  AddStop(g, 0.5, 0x1C8FB8);
  AddStop(g, 1, 0x0C4F86);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  const double cx = box.Cx(), cy = box.Cy();
  // Nested diamonds cut like a crystal, each facet lit a little differently.
  for (int ring = 7; ring >= 1; --ring) {
    double rx = ring * 7.0, ry = ring * 9.5;
    for (int q = 0; q < 4; ++q) {
      double ax = (q == 0 || q == 3) ? 1 : -1, ay = (q < 2) ? -1 : 1;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + ax * rx, cy);
      cairo_line_to(cr, cx, cy + ay * ry);
      cairo_close_path(cr);
      // Quadrants get 0.08, 0.18 or 0.28, and the ring number shifts the pattern. Ring 7 gives
      // 0.18, 0.28, 0.08, 0.18. Larger rings go first, so the smaller ones add their light on top.
      double light = 0.08 + 0.1 * ((q + ring) % 3);
      SetRgb(cr, 0xFFFFFF, light);
      cairo_fill(cr);
    }
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
    SetRgb(cr, 0xFFFFFF, 0.45);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  Sheen(cr, box, 0.45);
}

void GlassDeck::Edge(cairo_t* cr, const CardBox& box, bool) const {
  // Clear rim: cut the outer band down to partial alpha so the felt shows through, then light it.
  cairo_save(cr);
  RoundedRect(cr, box.x, box.y, box.w, box.h, box.r);
  RoundedRect(cr, box.x + 3, box.y + 3, box.w - 6, box.h - 6, box.r - 2.5);
  // With the even-odd rule the two nested rectangles leave just the 3-unit band between them as
  // the clip.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // This operator multiplies existing alpha by the source's, so an opaque pixel drops to 0.6. The
  // tint that follows raises it to about 0.74.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  SetRgb(cr, 0xE8FAFF, 0.35);
  cairo_paint(cr);
  cairo_restore(cr);
  RoundedRect(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1, box.r - 0.5);
  SetRgb(cr, 0xFFFFFF, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  RoundedRect(cr, box.x + 3, box.y + 3, box.w - 6, box.h - 6, box.r - 2.5);
  SetRgb(cr, 0x2A6A88, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

}  // namespace art
