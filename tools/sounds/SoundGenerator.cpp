// Writes the game's sound effects to Data/Sounds and prints the level of each.
#include <cmath>
#include <cstdio>

#include "SoundEffects.h"
#include "WaveWriter.h"

int main() {
  for (const SoundEffect& effect : MakeSoundEffects()) {
    const std::string path = "Data/Sounds/" + effect.fileName;
    if (!WriteWave(path, EffectSampleRate, 1, effect.samples.ToPcm16())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-13s %.2f s  peak %5.1f dBFS  rms %5.1f dBFS\n", effect.fileName.c_str(),
                double(effect.samples.Size()) / EffectSampleRate, 20 * std::log10(effect.samples.Peak()),
                20 * std::log10(effect.samples.Rms()));
  }
  return 0;
}
