// Feeds arbitrary bytes to the font metric reader, then lays out every byte code with the result
// on the null renderer, so bad metrics that slip through show up as UB in the text layout.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/BitmapFont.h"
#include "gfx/FontMetrics.h"
#include "gfx/TextDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BitmapFont font;
  font.fontMetrics.Parse(data, size);
  font.smallFontMetrics = font.fontMetrics;
  std::string all;
  for (int code = 0; code < 256; ++code) all.push_back(char(code));
  DrawText(font, all, 0, 0, 30, AlignCenter, true);
  DrawText(font, all, 0, 0, 12, AlignRight);
  return 0;
}
