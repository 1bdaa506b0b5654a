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
    state = Step(state);
    return ValueOf(state);
  }
  uint32_t State() const { return state; }

  static constexpr uint32_t Multiplier = 214013u;
  static constexpr uint32_t Increment = 2531011u;
  static constexpr uint32_t Step(uint32_t s) { return s * Multiplier + Increment; }
  static constexpr int ValueOf(uint32_t s) { return int((s >> 16) & 0x7fff); }

  // Step made `steps` times over is again s x multiplier + increment (both mod 2^32).
  struct Jump {
    uint32_t multiplier = 1;
    uint32_t increment = 0;
    constexpr uint32_t From(uint32_t s) const { return s * multiplier + increment; }
  };
  static constexpr Jump JumpOf(uint64_t steps) {
    Jump total;
    for (Jump power{Multiplier, Increment}; steps > 0; steps >>= 1) {
      if (steps & 1) total = {total.multiplier * power.multiplier, total.increment * power.multiplier + power.increment};
      power = {power.multiplier * power.multiplier, power.increment * (power.multiplier + 1)};
    }
    return total;
  }

 private:
  uint32_t state;
};

// The same numbers as RandomSequence from the same state, with two steps under way at a time:
// each state is made from the one two draws back, so a loop that draws once per pass does not
// wait for the step of its previous pass.
class RandomLookahead {
 public:
  explicit RandomLookahead(uint32_t state)
      : current(RandomSequence::Step(state)), following(RandomSequence::Step(current)) {}
  int Next() {
    const uint32_t drawn = current;
    current = following;
    following = drawn * DoubleMultiplier + DoubleIncrement;
    return RandomSequence::ValueOf(drawn);
  }
  // The state after the last number drawn, as RandomSequence::State would give it.
  uint32_t State() const { return (current - RandomSequence::Increment) * InverseMultiplier; }

 private:
  static constexpr uint32_t DoubleMultiplier = RandomSequence::Multiplier * RandomSequence::Multiplier;
  static constexpr uint32_t DoubleIncrement = RandomSequence::Increment * (RandomSequence::Multiplier + 1);
  // The multiplier is odd, so it has an inverse modulo 2^32 (Newton's iteration, five rounds).
  static constexpr uint32_t InverseMultiplier = [] {
    uint32_t x = RandomSequence::Multiplier;
    for (int k = 0; k < 5; ++k) x *= 2 - RandomSequence::Multiplier * x;
    return x;
  }();
  static_assert(RandomSequence::Multiplier * InverseMultiplier == 1);
  uint32_t current;
  uint32_t following;
};
