#pragma once
// Reads the window icon: an ICO file whose first entry is a 32-bit BMP image (BITMAPINFOHEADER,
// height doubled for the AND mask, bottom row first, BGRA). Everything is checked against the
// buffer; a file that does not fit gives false.
#include <cstddef>
#include <cstdint>
#include <vector>

struct IcoImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first, width * height * 4 bytes
};

bool DecodeIco(const uint8_t* data, size_t size, IcoImage& out);
