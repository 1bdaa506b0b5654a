#include "platform/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/SdlSoundDevice.h"

namespace {

SDL_AudioFormat SdlFormatOf(SampleType type) {
  switch (type) {
    case SampleType::U8: return AUDIO_U8;
    case SampleType::S16: return AUDIO_S16LSB;
    case SampleType::S24:  // widened to 32 bits first: SDL has no packed 24-bit format
    case SampleType::S32: return AUDIO_S32LSB;
    case SampleType::F32: return AUDIO_F32LSB;
  }
  return AUDIO_S16LSB;
}

std::vector<uint8_t> Widen24To32(const uint8_t* pcm, size_t size) {
  size_t samples = size / 3;
  std::vector<uint8_t> out(samples * 4);
  for (size_t i = 0; i < samples; ++i) {
    out[i * 4] = 0;
    std::memcpy(&out[i * 4 + 1], pcm + i * 3, 3);
  }
  return out;
}

// Converts PCM to the device's format; empty when SDL cannot convert it.
std::vector<uint8_t> ConvertToDevice(const PcmFormat& format, const uint8_t* pcm, size_t size,
                                     const PcmFormat& device) {
  std::vector<uint8_t> source;
  if (format.type == SampleType::S24) {
    source = Widen24To32(pcm, size);
  } else {
    source.assign(pcm, pcm + size);
  }
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, SdlFormatOf(format.type), Uint8(format.channels), int(format.sampleRate),
                                SdlFormatOf(device.type), Uint8(device.channels), int(device.sampleRate));
  if (built < 0 || source.size() > size_t(INT32_MAX / std::max(cvt.len_mult, 1))) return {};
  if (built == 0) return source;
  cvt.len = int(source.size());
  source.resize(source.size() * size_t(cvt.len_mult));
  cvt.buf = source.data();
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  source.resize(size_t(cvt.len_cvt));
  return source;
}

class SdlSoundSystem;

class SdlSoundBuffer final : public SoundBuffer {
 public:
  SdlSoundBuffer(SdlSoundSystem& system, int channel, std::vector<uint8_t> samples, Mix_Chunk* chunk)
      : system_(system), channel_(channel), samples_(std::move(samples)), chunk_(chunk) {
    Mix_Volume(channel_, MIX_MAX_VOLUME);
  }
  ~SdlSoundBuffer() override;

  bool Play(bool looping) override {
    looping_ = looping;
    return Mix_PlayChannel(channel_, chunk_, looping ? -1 : 0) == channel_;
  }
  void Stop() override { Mix_HaltChannel(channel_); }
  // The mixer cannot seek a chunk: a playing sound is started again, a stopped one starts at 0
  // anyway.
  void Rewind() override {
    if (IsPlaying()) Play(looping_);
  }
  bool IsPlaying() override { return Mix_Playing(channel_) != 0; }
  void SetVolume(int volume) override {
    volume_ = std::clamp(volume, SilentVolume, FullVolume);
    Mix_Volume(channel_, MixerVolumeOf(volume_));
  }
  int Volume() const override { return volume_; }

 private:
  SdlSoundSystem& system_;
  int channel_;
  std::vector<uint8_t> samples_;  // the chunk's sound data; the chunk does not own it
  Mix_Chunk* chunk_;
  int volume_ = FullVolume;
  bool looping_ = false;
};

class SdlSoundSystem final : public SoundSystem {
 public:
  bool Open() {
    if (!device_.IsOpen()) return false;
    if (Mix_AllocateChannels(SdlSoundChannels) != SdlSoundChannels) return false;
    for (int channel = SdlSoundChannels - 1; channel >= 0; --channel) freeChannels_.push_back(channel);
    return true;
  }

  ~SdlSoundSystem() override {
    if (device_.IsOpen()) Mix_HaltChannel(-1);
  }

  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, const uint8_t* pcm, size_t size) override {
    if (freeChannels_.empty() || format.FrameBytes() == 0 || size < format.FrameBytes()) return nullptr;
    std::vector<uint8_t> samples = ConvertToDevice(format, pcm, size, device_.DeviceFormat());
    if (samples.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), Uint32(samples.size()));
    if (!chunk) return nullptr;
    int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return std::make_unique<SdlSoundBuffer>(*this, channel, std::move(samples), chunk);
  }

  void ReturnChannel(int channel) { freeChannels_.push_back(channel); }

 private:
  SdlSoundDevice device_;
  std::vector<int> freeChannels_;  // taken from the back: channel 0 first
};

SdlSoundBuffer::~SdlSoundBuffer() {
  Mix_HaltChannel(channel_);
  Mix_FreeChunk(chunk_);
  Mix_Volume(channel_, MIX_MAX_VOLUME);
  system_.ReturnChannel(channel_);
}

}  // namespace

std::unique_ptr<SoundSystem> CreateSdlSoundSystem() {
  auto system = std::make_unique<SdlSoundSystem>();
  if (!system->Open()) return nullptr;
  return system;
}

int MixerVolumeOf(int volume) {
  if (volume <= SilentVolume) return 0;
  if (volume >= FullVolume) return MIX_MAX_VOLUME;
  return int(std::lround(MIX_MAX_VOLUME * std::pow(10.0, volume / 2000.0)));
}
