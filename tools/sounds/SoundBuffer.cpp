/*
 * Builds a silent buffer of fixed length, then adds to it, shapes and scales it in place, and
 * converts it to integers. Normalize relies on Peak, so a fade belongs before it: fading
 * afterwards can lower the peak just set.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

// A negative duration gives an empty buffer.
SoundBuffer::SoundBuffer(double seconds, int sampleRate)
    : rate_(sampleRate), samples_(size_t(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f) {}

void SoundBuffer::Mix(const SoundBuffer& other, double atSeconds, float gain) {
  const size_t start = IndexAt(atSeconds);
  for (size_t i = 0; i < other.Size() && start + i < samples_.size(); ++i) samples_[start + i] += gain * other[i];
}

void SoundBuffer::Fade(double inSeconds, double outSeconds) {
  const size_t n = samples_.size();
  const size_t fadeIn = std::min(n, IndexAt(inSeconds));
  const size_t fadeOut = std::min(n, IndexAt(outSeconds));
  // The gain is 0 at the first sample and 0.5 halfway; a zero-length fade skips the loop and its
  // division.
  for (size_t i = 0; i < fadeIn; ++i) samples_[i] *= float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(fadeIn)));
  for (size_t i = 0; i < fadeOut; ++i)
    samples_[n - 1 - i] *= float(0.5 - 0.5 * std::cos(M_PI * double(i) / double(fadeOut)));
}

void SoundBuffer::Normalize(float peak) {
  const float current = Peak();
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& s : samples_) s *= scale;
}

float SoundBuffer::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

float SoundBuffer::Rms() const {
  if (samples_.empty()) return 0.0f;
  // Summed in double so that small squares still count in a long sound.
  double sum = 0.0;
  for (float s : samples_) sum += double(s) * s;
  return float(std::sqrt(sum / double(samples_.size())));
}

std::vector<int16_t> SoundBuffer::ToPcm16() const {
  std::vector<int16_t> out(samples_.size());
  // A sample of 1.0 scales to 32767 and is clamped to 32766.
  for (size_t i = 0; i < samples_.size(); ++i)
    out[i] = int16_t(std::clamp(std::lround(samples_[i] * 32767.0f), -32766L, 32766L));
  return out;
}
