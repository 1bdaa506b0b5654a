#pragma once
// The game's one pseudo-random source: a 15-bit linear congruential generator giving 0 to 32767,
// the same sequence on every machine for the same seed. Seeded from the millisecond tick count at
// start-up and whenever a music track starts.
#include <cstdint>

constexpr int RandomMax = 32767;

void SeedRandom(uint32_t seed);
int NextRandom();  // 0 to RandomMax
