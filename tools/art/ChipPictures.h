#pragma once
// chips.bmp 256x128 (32-bit): the table's chips seen from the players' side, one chip of each
// value in cells of 64x32, four to a row, from the smallest value up (white 1, red 5, green 25,
// black 100, purple 500, yellow 1000, orange 5000, blue 25000, brown 100000). The game draws a
// cell at half size, 32 by 16 units: the top face is an ellipse 27 units wide and 10 tall whose
// top lies 1 unit below the cell's top, and the edge under it is 4 units tall, so chips laid 4
// units apart make a stack.
// Player/cardglow.bmp 128x128 (32-bit): white, its alpha a soft light around a card of 64x90
// standing in the middle (rounded corners), drawn tinted behind the lit cards of a showdown.
#include <string>

namespace art {

bool WriteChipPictures(const std::string& root);

}  // namespace art
