#pragma once
// Synthetic pictures and font metric files for the graphics tests, written the way the game's
// generators write them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A BMP file of width by height at 24 or 32 bits. `pixel(x, y)` gives the colour word (red in the
// lowest byte, alpha in the highest) of column x, row y counted from the top. The image-size field
// is filled in unless `writeImageSize` is false (then it is 0).
std::string MakeBmp(int width, int height, int bits, const std::function<uint32_t(int, int)>& pixel,
                    bool writeImageSize = true);
// One colour everywhere.
std::string MakeSolidBmp(int width, int height, int bits, uint32_t color);

// Overwrites a little-endian field of a file held in memory.
void PatchU16(std::string& bytes, size_t offset, uint16_t value);
void PatchU32(std::string& bytes, size_t offset, uint32_t value);

struct TestGlyph {
  uint8_t code;
  float left, top, width, advance;
};
// A 4,356-byte metric file with the given glyphs present and every other byte code absent.
std::string MakeFontMetricsFile(float lineHeight, const std::vector<TestGlyph>& glyphs);

// Creates the folders of `path` (relative to the working directory) and writes the file there.
bool WriteTestFileWithFolders(const std::string& path, const std::string& bytes);
