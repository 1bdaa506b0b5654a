#pragma once
// The sound output the game's effects play through: a device that turns PCM data into sound
// buffers, each played once (or looped), stopped and given its own volume. Two implementations
// exist: the mixer on a real device (SdlSoundSystem) and a silent one that only keeps time.
#include <cstddef>
#include <cstdint>
#include <memory>

// Volumes are hundredths of a decibel of attenuation: 0 is full volume, -10000 is silence.
constexpr int FullVolume = 0;
constexpr int SilentVolume = -10000;

enum class SampleType : uint8_t {
  U8,   // unsigned 8-bit, silence 128
  S16,  // signed 16-bit little-endian
  S24,  // signed 24-bit little-endian, packed in 3 bytes
  S32,  // signed 32-bit little-endian
  F32,  // IEEE float little-endian, -1 to 1
};

// The layout of interleaved PCM frames.
struct PcmFormat {
  SampleType type = SampleType::S16;
  uint16_t channels = 2;       // 1 to 8
  uint32_t sampleRate = 22050; // frames per second, above 0

  uint32_t BytesPerSample() const;
  uint32_t FrameBytes() const { return BytesPerSample() * channels; }
};

inline uint32_t PcmFormat::BytesPerSample() const {
  switch (type) {
    case SampleType::U8: return 1;
    case SampleType::S16: return 2;
    case SampleType::S24: return 3;
    case SampleType::S32:
    case SampleType::F32: return 4;
  }
  return 0;
}

// One sound made by a SoundSystem. Destroying it stops it. The system that made it must outlive it.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  // Starts the sound from its beginning (also when it is already playing); false when refused.
  virtual bool Play(bool looping) = 0;
  virtual void Stop() = 0;
  // Moves the play position to the start; a playing sound goes on from there.
  virtual void Rewind() = 0;
  virtual bool IsPlaying() = 0;
  // Volume in hundredths of a decibel, clamped to SilentVolume..FullVolume. A new buffer is at
  // FullVolume.
  virtual void SetVolume(int volume) = 0;
  virtual int Volume() const = 0;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // A buffer holding a copy of `size` bytes of PCM in `format` (a whole number of frames, at least
  // one). Null when the device cannot take the format or has no room left.
  virtual std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, const uint8_t* pcm,
                                                    size_t size) = 0;
};
