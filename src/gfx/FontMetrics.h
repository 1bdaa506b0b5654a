#pragma once
// Where each glyph of a bitmap font lies on its texture, read from the font's metric file.
// The file is exactly 4,356 bytes, little-endian: the line height (float32), then for each byte
// code 0 to 255 a presence byte and four float32: left, top (from the top of the texture),
// width and advance. All values are in texture units (the texture spans 0 to 1).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FontMetrics {
  static constexpr size_t FileSize = 4356;

  // Fills the metrics from a whole metric file in memory. A buffer that is not a metric file
  // (wrong length, a line height that is not a positive finite number, a glyph value that is not
  // finite) leaves every glyph absent and returns false.
  bool Parse(const uint8_t* data, size_t size);
  bool Parse(const std::vector<uint8_t>& bytes) { return Parse(bytes.data(), bytes.size()); }

  // Reads `path`; on failure logs "Can't load font texture metric file!" and returns false with
  // every glyph absent.
  bool ReadFile(const std::string& path);

  // Every glyph absent, as before any file was read.
  void Clear();

  float lineHeight = 0;
  std::array<bool, 256> present{};
  std::array<float, 256> left{};
  std::array<float, 256> top{};
  std::array<float, 256> width{};
  std::array<float, 256> advance{};
};
