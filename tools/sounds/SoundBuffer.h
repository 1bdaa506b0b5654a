#pragma once
// A mono sound being synthesised: float samples at a fixed rate, nominally within [-1, 1].
#include <cstdint>
#include <string>
#include <vector>

class SoundBuffer {
 public:
  SoundBuffer(double seconds, int sampleRate);

  int SampleRate() const { return rate_; }
  size_t Size() const { return samples_.size(); }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  // Sample index of a time in seconds, not checked against the size.
  size_t IndexAt(double seconds) const { return size_t(seconds * rate_ + 0.5); }

  // Adds `other` times `gain`, starting at `atSeconds`; what falls past the end is dropped.
  void Mix(const SoundBuffer& other, double atSeconds, float gain);
  // Raised-cosine fade from silence over the first `inSeconds` and to silence over the last
  // `outSeconds`, so the sound starts and ends without a click.
  void Fade(double inSeconds, double outSeconds);
  // Scales so that the largest magnitude becomes `peak` (a silent buffer stays silent).
  void Normalize(float peak);

  float Peak() const;
  float Rms() const;
  // 16-bit samples, rounded and kept one step inside full scale.
  std::vector<int16_t> ToPcm16() const;

 private:
  int rate_;
  std::vector<float> samples_;
};
