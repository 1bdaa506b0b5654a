#include "base/Random.h"

namespace {
RandomSequence Generator(1);
}

void SeedRandom(uint32_t seed) { Generator = RandomSequence(seed); }

int NextRandom() { return Generator.Next(); }

uint32_t RandomState() { return Generator.State(); }

void SetRandomState(uint32_t state) { Generator = RandomSequence(state); }
