#pragma once
// Second-order IIR filter (the audio cookbook's low-pass, high-pass and band-pass forms), direct
// form I. Frequencies in Hz; `q` 0.707 gives a flat response for the low- and high-pass.
#include <cmath>

class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad() = default;
  Biquad(Kind kind, double frequency, double q, double sampleRate) { Set(kind, frequency, q, sampleRate); }

  // May be called between samples (sweeps) without resetting the filter's memory.
  void Set(Kind kind, double frequency, double q, double sampleRate) {
    const double w = 2.0 * M_PI * frequency / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
      case Kind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = b0; break;
      case Kind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = b0; break;
      case Kind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB peak gain
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
  }

  float Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return float(y);
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
