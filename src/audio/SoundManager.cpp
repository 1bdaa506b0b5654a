#include "audio/SoundManager.h"

#include <vector>

#include "audio/WaveFile.h"

namespace {

constexpr uint16_t MaxChannels = 8;
constexpr uint32_t MaxSampleRate = 384000;

// The wave format as PCM the sound systems play; false for formats the game cannot play.
bool PcmFormatOf(const WaveFormat& wave, PcmFormat& pcm) {
  uint16_t tag = wave.SampleTag();
  if (tag == WaveFormat::PcmTag) {
    switch (wave.bitsPerSample) {
      case 8: pcm.type = SampleType::U8; break;
      case 16: pcm.type = SampleType::S16; break;
      case 24: pcm.type = SampleType::S24; break;
      case 32: pcm.type = SampleType::S32; break;
      default: return false;
    }
  } else if (tag == WaveFormat::FloatTag && wave.bitsPerSample == 32) {
    pcm.type = SampleType::F32;
  } else {
    return false;
  }
  if (wave.channels == 0 || wave.channels > MaxChannels) return false;
  if (wave.samplesPerSec == 0 || wave.samplesPerSec > MaxSampleRate) return false;
  pcm.channels = wave.channels;
  pcm.sampleRate = wave.samplesPerSec;
  return wave.blockAlign == pcm.FrameBytes();
}

}  // namespace

SoundResult SoundManager::Create(const std::string& path, uint32_t bufferCount,
                                 std::unique_ptr<CSound>& sound) const {
  if (!system_) return SoundResult::NotInitialised;
  if (path.empty() || bufferCount == 0 || bufferCount > MaxBuffers) return SoundResult::InvalidArgument;

  WaveFile wave;
  if (!wave.Open(path)) return SoundResult::LoadFailed;
  PcmFormat format;
  if (!PcmFormatOf(wave.Format(), format)) return SoundResult::BufferFailed;

  // A buffer holds whole frames: a last frame cut short is completed with silence.
  size_t frameBytes = format.FrameBytes();
  size_t bufferBytes = (size_t(wave.DataSize()) + frameBytes - 1) / frameBytes * frameBytes;
  std::vector<uint8_t> pcm(bufferBytes);
  wave.Read(pcm.data(), pcm.size());

  std::vector<std::unique_ptr<SoundBuffer>> buffers;
  for (uint32_t i = 0; i < bufferCount; ++i) {
    auto buffer = system_->CreateBuffer(format, pcm.data(), pcm.size());
    if (!buffer) return SoundResult::BufferFailed;
    buffers.push_back(std::move(buffer));
  }
  sound = std::make_unique<CSound>(std::move(buffers), wave.DataSize());
  return SoundResult::Ok;
}
