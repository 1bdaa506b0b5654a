/*
 * Paints the flower deck, where two small brushes, a five-petal blossom and a leaf, are repeated
 * along corners, ellipses and a grid to make nearly all the ornament. Both brushes take a
 * position, a size and an angle in radians, and leave no path behind, so they can be called in any
 * order between other shapes. Later calls cover earlier ones, so wreaths go down leaves first and
 * flowers after. Red and black suits share the layouts and differ in colour.
 */
#include "FlowersDeck.h"

#include <cmath>

#include "CourtFigure.h"

namespace art {

void Blossom(cairo_t* cr, double cx, double cy, double r, uint32_t petal, uint32_t heart, double turn) {
  for (int k = 0; k < 5; ++k) {
    double a = turn + k * 2 * M_PI / 5 - M_PI / 2;
    // Without a new sub-path cairo would join each petal to the end of the previous one with a
    // straight line.
    cairo_new_sub_path(cr);
    // Petals reach 1.03 r from the centre and overlap their neighbours; the default winding rule
    // fills the overlaps solid.
    cairo_arc(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.48, 0, 2 * M_PI);
  }
  SetRgb(cr, petal);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x000000, 0.18);
  cairo_set_line_width(cr, std::fmax(0.3, r * 0.08));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
  SetRgb(cr, heart);
  cairo_fill(cr);
}

void Leaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Rotating after the move makes (x, y) the leaf's base, not its middle, with the tip lying
  // `length` away along `angle`.
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
  cairo_close_path(cr);
  SetRgb(cr, colour);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, length * 0.85, 0);
  SetRgb(cr, 0xFFFFFF, 0.35);
  cairo_set_line_width(cr, std::fmax(0.3, length * 0.05));
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {
// A vine curling out of a corner, with leaves and two small flowers.
void CornerVine(cairo_t* cr, double x, double y, double dx, double dy, bool red) {
  // dx and dy are 1 or -1 and mirror the vine, so one set of offsets serves every corner.
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + dx * 14, y + dy * 2, x + dx * 20, y + dy * 10, x + dx * 22, y + dy * 22);
  SetRgb(cr, 0x5E8C4A);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  Leaf(cr, x + dx * 8, y + dy * 2, 7, std::atan2(dy * 0.4, dx), 0x6FA34F);
  Leaf(cr, x + dx * 18, y + dy * 9, 6, std::atan2(dy, -dx * 0.3), 0x4E8A3E);
  Blossom(cr, x + dx * 22, y + dy * 22, 4, red ? 0xF7A8C0u : 0xB8D8F0u, 0xF8D048);
  Blossom(cr, x + dx * 13, y + dy * 4, 2.6, 0xFFFFFF, 0xF8D048, 0.4);
}
}  // namespace

void FlowersDeck::FaceBackground(cairo_t* cr, const CardBox& box, int, int suit) const {
  SetRgb(cr, 0xFFF8EA);
  cairo_paint(cr);
  // Faint paper fibre.
  for (int i = 0; i < 40; ++i) {
    double x = box.x + Hash01(i, 5, 31) * box.w, y = box.y + Hash01(i, 6, 31) * box.h;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 3 + 4 * Hash01(i, 7, 31), y + 1);
  }
  // The fibres form a single path, so crossings do not turn darker as separate translucent strokes
  // would.
  SetRgb(cr, 0xE8D8B8, 0.5);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // Vines take the top right and bottom left corners, leaving the other two to the indices.
  CornerVine(cr, box.x + box.w - 3, box.y + 3, -1, 1, IsRed(suit));
  CornerVine(cr, box.x + 3, box.y + box.h - 3, 1, -1, IsRed(suit));
}

void FlowersDeck::Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const {
  SuitPath(cr, suit, cx, cy, size, flipped);
  SetRgb(cr, Ink(suit));
  cairo_fill(cr);
  // The inline would clog a small pip. The corner index, at exactly 12, still gets it.
  if (size < 12) return;
  // An inline drawn a little inside the outline, like an engraved petal.
  SuitPath(cr, suit, cx, cy, size * 0.62, flipped);
  SetRgb(cr, 0xFFFFFF, 0.55);
  cairo_set_line_width(cr, std::fmax(0.5, size * 0.04));
  cairo_stroke(cr);
}

void FlowersDeck::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  const double cx = box.Cx(), cy = box.Cy();
  // A wreath of leaves and blossoms around the suit.
  for (int i = 0; i < 14; ++i) {
    double a = i * 2 * M_PI / 14;
    double x = cx + std::cos(a) * 30, y = cy + std::sin(a) * 34;
    // The quarter turn lays each leaf along the ring instead of pointing outward.
    Leaf(cr, x, y, 9, a + M_PI / 2, i % 2 ? 0x6FA34Fu : 0x4E8A3Eu);
  }
  for (int i = 0; i < 7; ++i) {
    double a = i * 2 * M_PI / 7 + 0.2;
    Blossom(cr, cx + std::cos(a) * 31, cy + std::sin(a) * 35, 4.5, IsRed(suit) ? 0xF48FB1u : 0xFFFFFFu, 0xF8D048, a);
  }
  Pip(cr, suit, cx, cy, 34, false);
}

void FlowersDeck::Court(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double px = box.x + 19, py = box.y + 7, pw = box.w - 38, ph = box.h - 14;
  const bool red = IsRed(suit);
  cairo_save(cr);
  cairo_save(cr);
  cairo_translate(cr, px + pw / 2, py + ph / 2);
  // The unit circle becomes an ellipse under this scale. The inner restore drops the scale but
  // keeps the path, so the clip is oval and later line widths are not stretched.
  cairo_scale(cr, pw / 2, ph / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_clip_preserve(cr);
  SetRgb(cr, red ? 0xFCE4ECu : 0xE6F2E0u);
  cairo_fill(cr);
  FigurePalette pal{0xFFE9DC, 0xF2CDB8, rank == 13 ? 0xC9C2B8u : (red ? 0xB5651Du : 0x6B4423u),
                    red ? 0xE07A9Au : 0x6FA882u, red ? 0xA83A62u : 0x2F6B4Au, 0xFFF1C9, 0xE8C15A,
                    red ? 0x8E44ADu : 0xE0457Bu, 0x4C7A3A, 0x4A3030, 0xD64A70};
  FigureStyle style;
  style.eyes = EyeStyle::Classic;
  style.headgear = Headgear::Wreath;
  style.outlineWidth = 0.6;
  int s = suit;
  DrawCourtFigure(cr, px - 4, py + 5, pw + 8, ph - 5, rank, pal, style,
                  [s, red](cairo_t* c, double x, double y, double sz) {
                    SuitPath(c, s, x, y, sz);
                    SetRgb(c, red ? 0xCC2A5Au : 0x1F5A3Au);
                    cairo_fill(c);
                  });
  // Ends the oval clip, so the blossoms and leaves can straddle its rim.
  cairo_restore(cr);
  // Blossoms around the oval.
  for (int i = 0; i < 12; ++i) {
    double a = i * 2 * M_PI / 12;
    double x = px + pw / 2 + std::cos(a) * pw / 2, y = py + ph / 2 + std::sin(a) * ph / 2;
    // Flowers fall on i = 0, 3, 6 and 9: right, bottom, left and top. The leaves between tilt
    // alternately to either side.
    if (i % 3 == 0) Blossom(cr, x, y, 4, red ? 0xF48FB1u : 0xFFFFFFu, 0xF8D048, a);
    else Leaf(cr, x, y, 6, a + M_PI / 2 + (i % 2 ? 0.4 : -0.4), 0x5E9A48);
  }
}

void FlowersDeck::Back(cairo_t* cr, const CardBox& box) const {
  SetRgb(cr, 0xFFF8EA);
  cairo_paint(cr);
  const double ix = box.x + 5, iy = box.y + 5, iw = box.w - 10, ih = box.h - 10;
  cairo_save(cr);
  RoundedRect(cr, ix, iy, iw, ih, 4);
  cairo_clip(cr);
  SetRgb(cr, 0x6E9C7A);
  cairo_paint(cr);
  // Repeating rosettes on a diagonal grid.
  for (int j = -1; j * 14 < ih + 14; ++j)
    for (int i = -1; i * 14 < iw + 14; ++i) {
      // Odd rows shift by half a step. Row -1 does too, since -1 % 2 is -1 and counts as true.
      // Starting at -1 and running past the far edge leaves cut rosettes, not gaps, at the border.
      double x = ix + i * 14 + (j % 2 ? 7 : 0), y = iy + j * 14;
      Leaf(cr, x, y, 5, M_PI / 4, 0x557F60);
      Leaf(cr, x, y, 5, M_PI * 1.25, 0x557F60);
      Blossom(cr, x, y, 3.2, 0xF3E6C8, 0xE8A0B8, 0.3 * i);
    }
  // Central rose medallion.
  const double cx = box.Cx(), cy = box.Cy();
  cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
  SetRgb(cr, 0xFFF8EA);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xB8860B);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Leaves start at the centre and reach 19, inside the medallion's 22; the rose then hides their
  // bases.
  for (int i = 0; i < 8; ++i) Leaf(cr, cx, cy, 19, i * M_PI / 4 + M_PI / 8, 0x4E8A3E);
  // Radii shrink 13, 9, 5, so the largest layer must come first, and each turn of 0.6 shows petals
  // between those below.
  for (int layer = 0; layer < 3; ++layer)
    Blossom(cr, cx, cy, 13 - layer * 4, layer == 0 ? 0xD6336C : (layer == 1 ? 0xE8608Cu : 0xF7A8C0u), 0xF8D048,
            layer * 0.6);
  cairo_restore(cr);
  RoundedRect(cr, ix + 0.5, iy + 0.5, iw - 1, ih - 1, 4);
  SetRgb(cr, 0xB8860B);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace art
