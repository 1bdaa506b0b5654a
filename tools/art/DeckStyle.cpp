/*
 * Supplies the corner index, ace and card outline a deck inherits unless it overrides them, drawn
 * through the deck's own virtual pip, ink and font.
 */
#include "DeckStyle.h"

namespace art {

std::string DeckStyle::RankText(int rank) {
  switch (rank) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return std::to_string(rank);
  }
}

void DeckStyle::RankPath(cairo_t* cr, int rank, double cx, double cy, double maxWidth) const {
  const std::string text = RankText(rank);
  double width = TextInkWidth(cr, text, IndexFace(), IndexSize());
  cairo_save(cr);
  // Moving to the centre before scaling keeps the squeeze centred on cx: a width of 20 against a
  // limit of 16 scales x by 0.8.
  cairo_translate(cr, cx, cy);
  // "10" is two glyphs in the space of one: squeeze it rather than shrink it.
  if (width > maxWidth) cairo_scale(cr, maxWidth / width, 1);
  CenteredTextPath(cr, text, IndexFace(), IndexSize(), 0, 0);
  // The path outlives the restore, so the caller can still fill it.
  cairo_restore(cr);
}

void DeckStyle::Index(cairo_t* cr, const CardBox& box, int rank, int suit) const {
  const double cx = box.x + 10;
  RankPath(cr, rank, cx, box.y + 13, 16);
  SetRgb(cr, Ink(suit));
  cairo_fill(cr);
  Pip(cr, suit, cx, box.y + 31, 12, false);
}

void DeckStyle::Ace(cairo_t* cr, const CardBox& box, int suit) const {
  Pip(cr, suit, box.Cx(), box.Cy(), suit == Spades ? 50 : 40, false);
}

void DeckStyle::Edge(cairo_t* cr, const CardBox& box, bool) const {
  // The half-unit inset keeps the 1 wide line inside the box.
  RoundedRect(cr, box.x + 0.5, box.y + 0.5, box.w - 1, box.h - 1, box.r - 0.5);
  SetRgb(cr, 0x000000, 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace art
