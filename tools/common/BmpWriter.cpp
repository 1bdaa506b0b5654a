#include "BmpWriter.h"

#include <cstdio>
#include <filesystem>

namespace {
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
}  // namespace

bool WriteBmp(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, int bits) {
  if ((bits != 24 && bits != 32) || width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4)
    return false;
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  const int bytesPerPixel = bits / 8;
  const uint32_t rowSize = (uint32_t(width) * bytesPerPixel + 3) & ~3u;
  const uint32_t imageSize = rowSize * uint32_t(height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + imageSize);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));
  Put16(out, 1);
  Put16(out, uint32_t(bits));
  Put32(out, 0);
  Put32(out, imageSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
      if (bits == 32) out.push_back(p[3]);
    }
    while (out.size() - start < rowSize) out.push_back(0);
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

std::vector<uint8_t> RgbaFromCairoArgb(const uint8_t* data, int width, int height, int stride) {
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t v = row[x];
      uint32_t a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      if (a > 0 && a < 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
      p[0] = uint8_t(r > 255 ? 255 : r);
      p[1] = uint8_t(g > 255 ? 255 : g);
      p[2] = uint8_t(b > 255 ? 255 : b);
      p[3] = uint8_t(a);
    }
  }
  return rgba;
}
