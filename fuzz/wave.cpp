// Feeds arbitrary bytes to the wave reader: it must never read outside the image, and what it
// accepts must be data that lies inside it.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "audio/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveFile wave;
  if (!wave.Parse(data, size)) return 0;
  if (wave.DataSize() == 0 || wave.DataOffset() + wave.DataSize() > size) std::abort();
  std::vector<uint8_t> out(size_t(wave.DataSize()) + 3);
  if (wave.Read(out.data(), out.size()) != wave.DataSize()) std::abort();
  return 0;
}
