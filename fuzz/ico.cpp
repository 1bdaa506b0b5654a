// Feeds arbitrary bytes to the window icon reader.
#include <cstddef>
#include <cstdint>

#include "base/IcoReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IcoImage image;
  DecodeIco(data, size, image);
  return 0;
}
