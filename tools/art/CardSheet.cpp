#include "CardSheet.h"

#include <cmath>
#include <vector>

#include "Canvas.h"

namespace art {
namespace {

struct PipSpot {
  double u, v;  // 0..1 across the pip area: u left to right column, v top to bottom row
};

// The customary arrangement of the number cards; spots below the middle are drawn upside down.
std::vector<PipSpot> PipSpots(int rank) {
  const double third = 1.0 / 3, sixth = 1.0 / 6;
  std::vector<PipSpot> side4 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  switch (rank) {
    case 2: return {{0.5, 0}, {0.5, 1}};
    case 3: return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4: return side4;
    case 5: side4.push_back({0.5, 0.5}); return side4;
    case 6: side4.push_back({0, 0.5}); side4.push_back({1, 0.5}); return side4;
    case 7:
      side4.push_back({0, 0.5});
      side4.push_back({1, 0.5});
      side4.push_back({0.5, 0.25});
      return side4;
    case 8:
      side4.push_back({0, 0.5});
      side4.push_back({1, 0.5});
      side4.push_back({0.5, 0.25});
      side4.push_back({0.5, 0.75});
      return side4;
    case 9:
      return {{0, 0}, {0, third}, {0, 2 * third}, {0, 1}, {1, 0}, {1, third}, {1, 2 * third}, {1, 1}, {0.5, 0.5}};
    default:
      return {{0, 0}, {0, third}, {0, 2 * third}, {0, 1}, {1, 0}, {1, third}, {1, 2 * third}, {1, 1},
              {0.5, sixth}, {0.5, 1 - sixth}};
  }
}

}  // namespace

void CardSheet::DrawCell(cairo_t* cr, const DeckStyle& style, int rank, int suit) {
  const CardBox box;
  cairo_save(cr);
  RoundedRect(cr, box.x, box.y, box.w, box.h, box.r);
  cairo_clip(cr);
  if (rank == 0) {
    style.Back(cr, box);
  } else {
    style.FaceBackground(cr, box, rank, suit);
    if (rank <= 10) {
      const double left = box.Cx() - 17, right = box.Cx() + 17;
      const double top = box.y + 19.5, bottom = box.y + box.h - 19.5;
      for (const PipSpot& s : PipSpots(rank)) {
        double x = left + (right - left) * s.u, y = top + (bottom - top) * s.v;
        style.Pip(cr, suit, x, y, style.PipSize(), s.v > 0.5);
      }
    } else if (rank == 14) {
      style.Ace(cr, box, suit);
    } else {
      style.Court(cr, box, rank, suit);
    }
    style.Index(cr, box, rank, suit);
    cairo_save(cr);
    cairo_translate(cr, box.Cx(), box.Cy());
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -box.Cx(), -box.Cy());
    style.Index(cr, box, rank, suit);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  style.Edge(cr, box, rank == 0);
}

bool CardSheet::Write(const DeckStyle& style, const std::string& root) {
  Canvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  for (int rank = 2; rank <= 14; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      int cell = 4 * (rank - 2) + suit;
      cairo_save(cr);
      cairo_translate(cr, (cell % 8) * 128, (cell / 8) * 128);
      DrawCell(cr, style, rank, suit);
      cairo_restore(cr);
    }
  }
  cairo_save(cr);
  cairo_translate(cr, 7 * 128, 7 * 128);
  DrawCell(cr, style, 0, 0);
  cairo_restore(cr);
  return canvas.Save(root + "/" + style.File(), 32);
}

}  // namespace art
