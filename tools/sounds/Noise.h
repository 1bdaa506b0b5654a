#pragma once
// Deterministic pseudo-random source for the synthesised sounds and music: the same seed gives
// the same samples on every build (xorshift32, never seeded with 0).
#include <cstdint>

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  float Unit() { return float(NextBits() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  // White noise sample in [-1, 1).
  float White() { return Unit() * 2.0f - 1.0f; }

 private:
  uint32_t state_;
};
