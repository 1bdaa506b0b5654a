#pragma once
// The game's pictures: uncompressed 24- or 32-bit BMP files, bottom row first, rows padded to 4
// bytes. Decoding trusts nothing in the file: every header field is checked against the file's
// length and against the others before a pixel is touched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct BitmapFile {
  // Largest width or height accepted; far beyond any picture of the game.
  static constexpr int MaxSide = 16384;

  // Parses a whole file held in memory. On success `pixels` points into `data` (blue, green, red
  // and, for 32 bits, alpha; bottom row first; rows padded to 4 bytes) and stays valid as long as
  // the buffer does. On failure returns false and `problem` says why in a few words.
  bool Decode(const uint8_t* data, size_t size);
  bool Decode(const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }

  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int components = 0;       // 3 or 4
  size_t rowBytes = 0;      // padded row length
  const uint8_t* pixels = nullptr;
  std::string problem;
};
