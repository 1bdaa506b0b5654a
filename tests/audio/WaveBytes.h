#pragma once
// Building wave file images for the audio tests, chunk by chunk, so a test can break any part.
#include <cstdint>
#include <string>

namespace wavebytes {

inline std::string U16(uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// A chunk with its true size and the pad byte after an odd body.
inline std::string Chunk(const std::string& id, const std::string& body) {
  std::string chunk = id + U32(uint32_t(body.size())) + body;
  if (body.size() & 1) chunk += '\0';
  return chunk;
}

inline std::string Riff(const std::string& chunks, const std::string& form = "WAVE") {
  return "RIFF" + U32(uint32_t(form.size() + chunks.size())) + form + chunks;
}

// The 16-byte format block.
inline std::string FormatBlock(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  uint16_t blockAlign = uint16_t(channels * bits / 8);
  return U16(tag) + U16(channels) + U32(rate) + U32(rate * blockAlign) + U16(blockAlign) + U16(bits);
}

// A whole PCM file of `seconds` of a quiet square wave.
inline std::string PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, double seconds) {
  uint32_t frames = uint32_t(rate * seconds);
  uint32_t sampleBytes = bits / 8u;
  std::string data;
  data.reserve(size_t(frames) * channels * sampleBytes);
  for (uint32_t f = 0; f < frames; ++f) {
    bool high = (f / 50) % 2 == 0;
    for (uint16_t c = 0; c < channels; ++c) {
      if (bits == 8) {
        data += char(high ? 160 : 96);
      } else {
        std::string sample(sampleBytes, '\0');
        sample.back() = char(high ? 0x10 : 0xF0);
        data += sample;
      }
    }
  }
  return Riff(Chunk("fmt ", FormatBlock(1, channels, rate, bits)) + Chunk("data", data));
}

}  // namespace wavebytes
