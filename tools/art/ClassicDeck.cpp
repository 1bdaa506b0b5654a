#include "ClassicDeck.h"

#include <cmath>

#include "CourtFigure.h"

namespace art {

void ClassicDeck::FaceBackground(cairo_t* cr, const CardBox&, int, int) const {
  SetRgb(cr, 0xFFFDF6);
  cairo_paint(cr);
}

void ClassicDeck::Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const {
  SuitPath(cr, suit, cx, cy, size, flipped);
  SetRgb(cr, Ink(suit));
  cairo_fill(cr);
}

void ClassicDeck::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  const double cx = box.Cx(), cy = box.Cy();
  if (suit != Spades) {
    Pip(cr, suit, cx, cy, 34, false);
    return;
  }
  // The ace of spades carries the deck's ornament: a large spade in a scrolled ring.
  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
  SetRgb(cr, 0x141414);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_arc(cr, cx + 33.5 * std::cos(a), cy + 33.5 * std::sin(a), 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  SuitPath(cr, Spades, cx, cy, 44);
  SetRgb(cr, 0x141414);
  cairo_fill(cr);
  SuitPath(cr, Spades, cx, cy - 2, 22);
  SetRgb(cr, 0xFFFDF6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void ClassicDeck::Court(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double fx = box.x + 19, fy = box.y + 8, fw = box.w - 38, fh = box.h - 16;
  const bool red = IsRed(suit);
  FigurePalette pal{0xFCE3C8, 0xF0C8A0, 0xF2C230, red ? 0xC8102Eu : 0x1F3C9Au, red ? 0x1F3C9Au : 0xC8102Eu,
                    0xF2C230, 0xF2C230, red ? 0x1F3C9Au : 0xC8102Eu, 0x1F3C9A, 0x141414, 0xC8102E};
  if (rank == 13) pal.hair = suit % 2 ? 0xF2C230u : 0x5A3A1Au;
  if (rank == 11) pal.hair = suit % 2 ? 0x5A3A1Au : 0xF2C230u;
  FigureStyle style;
  style.eyes = EyeStyle::Classic;
  style.shaded = false;
  style.outlineWidth = 0.75;
  cairo_save(cr);
  cairo_rectangle(cr, fx, fy, fw, fh);
  SetRgb(cr, 0xFFF7DC);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  auto emblem = [this, suit](cairo_t* c, double x, double y, double s) { Pip(c, suit, x, y, s, false); };
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      cairo_translate(cr, box.Cx(), box.Cy());
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -box.Cx(), -box.Cy());
    }
    cairo_rectangle(cr, fx, fy, fw, fh / 2);
    cairo_clip(cr);
    DrawCourtFigure(cr, fx - 2, fy + 1, fw + 4, fh / 2 + 2, rank, pal, style, emblem);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // Frame and the diagonal-free divider of a double-ended card.
  cairo_rectangle(cr, fx + 0.5, fy + 0.5, fw - 1, fh - 1);
  SetRgb(cr, 0x141414);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, fx, fy + fh / 2);
  cairo_line_to(cr, fx + fw, fy + fh / 2);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  Pip(cr, suit, fx + fw - 6, fy + 7, 8, false);
  Pip(cr, suit, fx + 6, fy + fh - 7, 8, true);
}

void ClassicDeck::Back(cairo_t* cr, const CardBox& box) const {
  SetRgb(cr, 0xFFFDF6);
  cairo_paint(cr);
  const double ix = box.x + 5, iy = box.y + 5, iw = box.w - 10, ih = box.h - 10;
  cairo_save(cr);
  RoundedRect(cr, ix, iy, iw, ih, 3);
  cairo_clip(cr);
  SetRgb(cr, 0xA5122A);
  cairo_paint(cr);
  // Fine lattice of crossing diagonals.
  SetRgb(cr, 0xFFFDF6, 0.85);
  cairo_set_line_width(cr, 0.8);
  for (double d = -ih; d < iw + ih; d += 6) {
    cairo_move_to(cr, ix + d, iy);
    cairo_line_to(cr, ix + d - ih, iy + ih);
    cairo_move_to(cr, ix + d - ih, iy);
    cairo_line_to(cr, ix + d, iy + ih);
  }
  cairo_stroke(cr);
  // Small rosettes where the lattice is densest.
  for (double y = iy + 6; y < iy + ih; y += 12)
    for (double x = ix + 3 + (int((y - iy) / 12) % 2) * 6; x < ix + iw; x += 12) {
      cairo_arc(cr, x, y, 1.3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  // Central oval medallion.
  const double cx = box.Cx(), cy = box.Cy();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 1.35);
  cairo_arc(cr, 0, 0, 20, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, 0xA5122A);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xFFFDF6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int s = 0; s < 4; ++s) {
    double a = s * M_PI / 2 - M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 13);
    SuitPath(cr, s, 0, 0, 10);
    cairo_restore(cr);
    SetRgb(cr, 0xFFFDF6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  RoundedRect(cr, ix + 0.5, iy + 0.5, iw - 1, ih - 1, 3);
  SetRgb(cr, 0x7A0C1E);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace art
