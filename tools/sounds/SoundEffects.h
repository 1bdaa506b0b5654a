#pragma once
// The game's sound effects, synthesised: each call returns the same samples every time (fixed
// seeds), mono at `EffectSampleRate`, faded in and out and normalised below full scale.
#include <string>
#include <vector>

#include "SoundBuffer.h"

constexpr int EffectSampleRate = 22050;

struct SoundEffect {
  std::string fileName;  // as played by the game, e.g. "click.wav"
  SoundBuffer samples;
};

// All twelve effects, in a fixed order.
std::vector<SoundEffect> MakeSoundEffects();
