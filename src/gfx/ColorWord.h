#pragma once
// A colour as one 32-bit word: red in the lowest byte, then green, blue, and alpha in the highest
// byte (0 transparent, 255 opaque).
#include <cstdint>

using ColorWord = uint32_t;

constexpr ColorWord MakeColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
  return ColorWord(red) | ColorWord(green) << 8 | ColorWord(blue) << 16 | ColorWord(alpha) << 24;
}
constexpr uint8_t RedOf(ColorWord c) { return uint8_t(c); }
constexpr uint8_t GreenOf(ColorWord c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(ColorWord c) { return uint8_t(c >> 16); }
constexpr uint8_t AlphaOf(ColorWord c) { return uint8_t(c >> 24); }

constexpr ColorWord OpaqueWhite = MakeColor(255, 255, 255, 255);
constexpr ColorWord OpaqueBlack = MakeColor(0, 0, 0, 255);
