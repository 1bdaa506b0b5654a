#pragma once
// Files for the platform layer: "Dat/ico.ico" (one 64x64 entry holding a 32-bit BMP image with its
// AND mask) and the two mouse cursors "Dat/cursor_normal.bmp" (an arrow) and
// "Dat/cursor_hover.bmp" (a pointing hand), 64x64 32-bit with alpha, hot spot at the top-left pixel.
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// The cursor pictures as RGBA, top row first (also used for the interface copies).
std::vector<uint8_t> CursorArrow();
std::vector<uint8_t> CursorHand();

bool WritePlatformFiles(const std::string& root);

// The same icon art as PNG files "<N>x<N>.png" in `folder`, one for each size, for the desktop's
// icon theme.
bool WriteIconPngs(const std::string& folder, const std::vector<int>& sizes);

}  // namespace art
