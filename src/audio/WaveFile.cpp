#include "audio/WaveFile.h"

#include <algorithm>
#include <cstring>

#include "base/ByteStream.h"
#include "base/Files.h"

namespace {

constexpr uint32_t FourCC(const char (&id)[5]) {
  return uint32_t(uint8_t(id[0])) | uint32_t(uint8_t(id[1])) << 8 | uint32_t(uint8_t(id[2])) << 16 |
         uint32_t(uint8_t(id[3])) << 24;
}

constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t RiffHeaderBytes = 12;  // "RIFF", size, "WAVE"

struct Chunk {
  size_t offset = 0;  // of the chunk's data
  uint32_t size = 0;
};

enum class Search { Found, Missing, Broken };

// Walks the chunks in [begin, end) for `id`. A chunk whose size runs past `end` breaks the file:
// its size cannot be trusted, and neither can anything after it.
Search FindChunk(const std::vector<uint8_t>& bytes, size_t begin, size_t end, uint32_t id, Chunk& found) {
  ByteReader reader(bytes.data(), end);
  size_t position = begin;
  while (end - position >= ChunkHeaderBytes) {
    reader.Seek(position);
    uint32_t chunkId = reader.U32();
    uint32_t size = reader.U32();
    size_t data = position + ChunkHeaderBytes;
    if (size > end - data) return Search::Broken;
    if (chunkId == id) {
      found = {data, size};
      return Search::Found;
    }
    // Chunks are padded to an even length.
    position = data + size + (size & 1);
    if (position > end) break;
  }
  return Search::Missing;
}

bool ReadFormat(const std::vector<uint8_t>& bytes, const Chunk& chunk, WaveFormat& format) {
  if (chunk.size < 16) return false;
  ByteReader reader(bytes.data() + chunk.offset, chunk.size);
  format.formatTag = reader.U16();
  format.channels = reader.U16();
  format.samplesPerSec = reader.U32();
  format.avgBytesPerSec = reader.U32();
  format.blockAlign = reader.U16();
  format.bitsPerSample = reader.U16();
  format.extra.clear();
  // PCM has no extra bytes, whatever the chunk holds. A 16-byte block of another tag has no
  // room for the extra-size field; it counts as 0.
  if (format.formatTag == WaveFormat::PcmTag || reader.Remaining() < 2) return true;
  uint16_t extraSize = reader.U16();
  if (extraSize > reader.Remaining()) return false;
  format.extra.resize(extraSize);
  if (extraSize) reader.Bytes(format.extra.data(), extraSize);
  return !reader.Failed();
}

}  // namespace

uint16_t WaveFormat::SampleTag() const {
  if (formatTag != ExtensibleTag) return formatTag;
  // Extensible extra bytes: valid bits (2), channel mask (4), then the sub-format GUID whose
  // first two bytes are the classic tag.
  if (extra.size() < 8) return 0;
  return uint16_t(extra[6] | extra[7] << 8);
}

bool WaveFile::Open(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    Clear();
    return false;
  }
  return Parse(std::move(bytes));
}

bool WaveFile::Parse(const uint8_t* bytes, size_t size) {
  return Parse(std::vector<uint8_t>(bytes, bytes + size));
}

bool WaveFile::Parse(std::vector<uint8_t>&& bytes) {
  Clear();
  ByteReader reader(bytes);
  uint32_t riff = reader.U32();
  uint32_t riffSize = reader.U32();
  uint32_t form = reader.U32();
  if (reader.Failed() || riff != FourCC("RIFF") || form != FourCC("WAVE")) return false;
  if (riffSize < 4 || riffSize > bytes.size() - ChunkHeaderBytes) return false;
  size_t riffEnd = ChunkHeaderBytes + size_t(riffSize);

  Chunk fmt;
  if (FindChunk(bytes, RiffHeaderBytes, riffEnd, FourCC("fmt "), fmt) != Search::Found) return false;
  WaveFormat format;
  if (!ReadFormat(bytes, fmt, format)) return false;

  // The data chunk is looked for from the start of the RIFF data again, wherever "fmt " was.
  Chunk data;
  if (FindChunk(bytes, RiffHeaderBytes, riffEnd, FourCC("data"), data) != Search::Found) return false;
  if (data.size == 0) return false;

  bytes_ = std::move(bytes);
  format_ = std::move(format);
  dataOffset_ = data.offset;
  dataSize_ = data.size;
  return true;
}

size_t WaveFile::Read(uint8_t* out, size_t size) const {
  size_t copied = std::min(size, size_t(dataSize_));
  if (copied) std::memcpy(out, bytes_.data() + dataOffset_, copied);
  if (size > copied) std::memset(out + copied, SilenceByte(), size - copied);
  return copied;
}

void WaveFile::Clear() {
  bytes_.clear();
  format_ = WaveFormat{};
  dataOffset_ = 0;
  dataSize_ = 0;
}
