#pragma once
// Writes the game's pictures: uncompressed BMP, 24 or 32 bits, bottom row first, rows padded to
// four bytes, with the image-size field filled in.
#include <cstdint>
#include <string>
#include <vector>

// `pixels` holds width * height RGBA bytes, top row first, not premultiplied.
// 32-bit files keep the alpha channel; 24-bit files drop it. Returns false when the file cannot be
// written. Parent folders are created.
bool WriteBmp(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, int bits);

// Cairo's ARGB32 surfaces are premultiplied native-endian words; this turns one into RGBA bytes.
std::vector<uint8_t> RgbaFromCairoArgb(const uint8_t* data, int width, int height, int stride);
