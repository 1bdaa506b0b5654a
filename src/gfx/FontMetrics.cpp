#include "gfx/FontMetrics.h"

#include <cmath>

#include "base/ByteStream.h"
#include "base/Files.h"
#include "base/Log.h"

void FontMetrics::Clear() { *this = FontMetrics(); }

bool FontMetrics::Parse(const uint8_t* data, size_t size) {
  Clear();
  if (size != FileSize) return false;
  ByteReader in(data, size);
  FontMetrics read;
  read.lineHeight = in.F32();
  if (!std::isfinite(read.lineHeight) || read.lineHeight <= 0) return false;
  for (int i = 0; i < 256; ++i) {
    read.present[i] = in.U8() != 0;
    read.left[i] = in.F32();
    read.top[i] = in.F32();
    read.width[i] = in.F32();
    read.advance[i] = in.F32();
    if (!std::isfinite(read.left[i]) || !std::isfinite(read.top[i]) || !std::isfinite(read.width[i]) ||
        !std::isfinite(read.advance[i]))
      return false;
  }
  if (in.Failed()) return false;
  *this = read;
  return true;
}

bool FontMetrics::ReadFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(path, bytes) && Parse(bytes)) return true;
  Clear();
  Log::Warning("Can't load font texture metric file!");
  return false;
}
