#pragma once
// The game's one pseudo-random source: a 15-bit linear congruential generator giving 0 to 32767,
// the same sequence on every machine for the same seed. Seeded from the millisecond tick count at
// start-up and whenever a music track starts.
#include <cstdint>

constexpr int RandomMax = 32767;

void SeedRandom(uint32_t seed);
int NextRandom();  // 0 to RandomMax

// The generator's whole state. A loop that draws many numbers takes it into a RandomSequence and
// sets it back before anything else draws; the sequence then goes on as if NextRandom had drawn.
uint32_t RandomState();
void SetRandomState(uint32_t state);

// The generator on a state of its own: Next gives the numbers NextRandom would from that state.
class RandomSequence {
 public:
  explicit RandomSequence(uint32_t state) : state(state) {}
  int Next() {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7fff);
  }
  uint32_t State() const { return state; }

 private:
  uint32_t state;
};
