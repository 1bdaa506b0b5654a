#include "BmpImage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
}  // namespace

cairo_surface_t* LoadBmpSurface(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
  const uint32_t offset = U32(b, 10);
  const int width = int(U32(b, 18)), height = int(U32(b, 22));
  const int bits = b[28] | (b[29] << 8);
  if ((bits != 24 && bits != 32) || width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  const size_t row = (size_t(width) * (bits / 8) + 3) & ~size_t(3);
  if (offset + row * height > b.size()) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  uint8_t* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = &b[offset + row * (height - 1 - y)];
    uint32_t* dst = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = src + x * (bits / 8);
      uint32_t a = bits == 32 ? p[3] : 255;
      uint32_t r = p[2] * a / 255, g = p[1] * a / 255, bl = p[0] * a / 255;
      dst[x] = (a << 24) | (r << 16) | (g << 8) | bl;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}
