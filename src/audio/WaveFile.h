#pragma once
// Reader of RIFF wave files. The whole file is held in memory (sound effects are small); every
// chunk must lie inside the RIFF chunk, which must lie inside the file, so nothing is ever read
// past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The format block of the "fmt " chunk.
struct WaveFormat {
  static constexpr uint16_t PcmTag = 1;
  static constexpr uint16_t FloatTag = 3;
  static constexpr uint16_t ExtensibleTag = 0xFFFE;

  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  // The extra format bytes that follow the 16-byte block for tags other than PCM (their count is
  // the block's extra-size field); always empty for PCM.
  std::vector<uint8_t> extra;

  // The tag that says how samples are coded: formatTag, or for the extensible tag the first two
  // bytes of its sub-format GUID (0 when the extra bytes are too short to hold one).
  uint16_t SampleTag() const;
};

class WaveFile {
 public:
  // Reads and parses the file; false when it cannot be read or is no usable wave file.
  bool Open(const std::string& path);
  // Parses a whole file image (copied). False, with the reader left empty, when the outer chunk
  // is not "RIFF"/"WAVE", a chunk does not fit in its parent, the "fmt " chunk is missing or
  // shorter than 16 bytes, the extra format bytes do not fit in it, or the "data" chunk is
  // missing or empty.
  bool Parse(const uint8_t* bytes, size_t size);
  bool Parse(std::vector<uint8_t>&& bytes);

  bool IsOpen() const { return dataSize_ != 0; }
  const WaveFormat& Format() const { return format_; }
  // Size of the "data" chunk in bytes; 0 when nothing is open.
  uint32_t DataSize() const { return dataSize_; }
  // Offset of the sample data in the file image.
  size_t DataOffset() const { return dataOffset_; }

  // Copies sample data from its start into `out`: up to `size` bytes, then silence (128 for
  // 8-bit formats, else 0) for the rest. Returns how many bytes came from the file.
  size_t Read(uint8_t* out, size_t size) const;

  // The silence byte of the open format.
  uint8_t SilenceByte() const { return format_.bitsPerSample == 8 ? 128 : 0; }

 private:
  void Clear();

  std::vector<uint8_t> bytes_;
  WaveFormat format_;
  size_t dataOffset_ = 0;
  uint32_t dataSize_ = 0;
};
