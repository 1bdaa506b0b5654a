// Feeds arbitrary bytes to the BMP decoder and touches every pixel byte it hands back, so a
// decoder that accepts a file too short for its rows shows up as a read past the buffer.
#include <cstddef>
#include <cstdint>

#include "gfx/BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BitmapFile bitmap;
  if (!bitmap.Decode(data, size)) return 0;
  unsigned sum = 0;
  size_t bytes = bitmap.rowBytes * size_t(bitmap.height);
  for (size_t i = 0; i < bytes; ++i) sum += bitmap.pixels[i];
  return sum == 0xffffffffu ? 1 : 0;
}
