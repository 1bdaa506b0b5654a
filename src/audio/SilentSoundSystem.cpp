#include "audio/SilentSoundSystem.h"

#include <algorithm>

#include "base/Clock.h"

namespace {

double NowSeconds() {
  Clock& clock = GameClock();
  double frequency = clock.Frequency();
  return double(clock.Counter()) / (frequency > 0 ? frequency : 1.0);
}

class SilentSoundBuffer final : public SoundBuffer {
 public:
  explicit SilentSoundBuffer(double duration) : duration_(duration) {}

  bool Play(bool looping) override {
    playing_ = true;
    looping_ = looping;
    start_ = NowSeconds();
    return true;
  }
  void Stop() override { playing_ = false; }
  void Rewind() override {
    if (IsPlaying()) start_ = NowSeconds();
  }
  bool IsPlaying() override {
    if (playing_ && !looping_ && NowSeconds() - start_ >= duration_) playing_ = false;
    return playing_;
  }
  void SetVolume(int volume) override { volume_ = std::clamp(volume, SilentVolume, FullVolume); }
  int Volume() const override { return volume_; }

 private:
  double duration_;
  double start_ = 0;
  bool playing_ = false;
  bool looping_ = false;
  int volume_ = FullVolume;
};

}  // namespace

std::unique_ptr<SoundBuffer> SilentSoundSystem::CreateBuffer(const PcmFormat& format, const uint8_t*,
                                                             size_t size) {
  uint32_t frameBytes = format.FrameBytes();
  if (frameBytes == 0 || format.sampleRate == 0 || size < frameBytes) return nullptr;
  double duration = double(size / frameBytes) / double(format.sampleRate);
  return std::make_unique<SilentSoundBuffer>(duration);
}
