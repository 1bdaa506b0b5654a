#include "support/RenderTestFiles.h"

#include <cstring>
#include <filesystem>

#include "support/TempDir.h"

namespace {

void PutU16(std::string& s, uint16_t v) {
  s.push_back(char(v & 0xff));
  s.push_back(char(v >> 8));
}

void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}

void PutF32(std::string& s, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(s, v);
}

}  // namespace

std::string MakeBmp(int width, int height, int bits, const std::function<uint32_t(int, int)>& pixel,
                    bool writeImageSize) {
  int bytesPerPixel = bits / 8;
  uint32_t stride = uint32_t((width * bytesPerPixel + 3) / 4 * 4);
  uint32_t imageSize = stride * uint32_t(height);
  std::string s = "BM";
  PutU32(s, 54 + imageSize);
  PutU32(s, 0);
  PutU32(s, 54);
  PutU32(s, 40);
  PutU32(s, uint32_t(width));
  PutU32(s, uint32_t(height));
  PutU16(s, 1);
  PutU16(s, uint16_t(bits));
  PutU32(s, 0);
  PutU32(s, writeImageSize ? imageSize : 0);
  PutU32(s, 2835);
  PutU32(s, 2835);
  PutU32(s, 0);
  PutU32(s, 0);
  for (int row = height - 1; row >= 0; --row) {
    size_t rowStart = s.size();
    for (int x = 0; x < width; ++x) {
      uint32_t c = pixel(x, row);
      s.push_back(char((c >> 16) & 0xff));
      s.push_back(char((c >> 8) & 0xff));
      s.push_back(char(c & 0xff));
      if (bytesPerPixel == 4) s.push_back(char(c >> 24));
    }
    while (s.size() - rowStart < stride) s.push_back(0);
  }
  return s;
}

std::string MakeSolidBmp(int width, int height, int bits, uint32_t color) {
  return MakeBmp(width, height, bits, [color](int, int) { return color; });
}

void PatchU16(std::string& bytes, size_t offset, uint16_t value) {
  bytes[offset] = char(value & 0xff);
  bytes[offset + 1] = char(value >> 8);
}

void PatchU32(std::string& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + size_t(i)] = char((value >> (8 * i)) & 0xff);
}

std::string MakeFontMetricsFile(float lineHeight, const std::vector<TestGlyph>& glyphs) {
  std::string s;
  PutF32(s, lineHeight);
  for (int code = 0; code < 256; ++code) {
    const TestGlyph* found = nullptr;
    for (const TestGlyph& g : glyphs)
      if (g.code == code) found = &g;
    s.push_back(found ? 1 : 0);
    PutF32(s, found ? found->left : 0);
    PutF32(s, found ? found->top : 0);
    PutF32(s, found ? found->width : 0);
    PutF32(s, found ? found->advance : 0);
  }
  return s;
}

bool WriteTestFileWithFolders(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return WriteTestFile(path, bytes);
}
