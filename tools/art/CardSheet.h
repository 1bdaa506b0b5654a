#pragma once
// The card pictures: an 8 by 8 sheet of 128 by 128 cells, 32-bit. Face of rank r (2..14) and suit s
// in cell 4 (r - 2) + s, cells numbered row by row from the top-left; the back in cell 63; cells
// 52 to 62 empty. Pictures are stored upright: the game's 2D and 3D card drawing both show a cell
// the way it reads in the file.
#include <cairo.h>

#include <string>

#include "DeckStyle.h"

namespace art {

class CardSheet {
 public:
  // Draws one card (rank 0 for the back) into the 128 by 128 cell at the current origin.
  static void DrawCell(cairo_t* cr, const DeckStyle& style, int rank, int suit);
  // Writes the whole sheet to root + "/" + style.File(). False when the file cannot be written.
  static bool Write(const DeckStyle& style, const std::string& root);
};

}  // namespace art
