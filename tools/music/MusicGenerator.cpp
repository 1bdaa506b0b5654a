// Writes the menu music, Data/Music/Track1.mp3, and prints its length and level.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "LoungeLoop.h"
#include "Mp3Encoder.h"

int main() {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  // The game's mixer runs at 22,050 Hz, so a track at that rate needs no resampling.
  const StereoSamples music = LoungeLoop::Render(22050);
  const auto rendered = Clock::now();
  const char* path = "Data/Music/Track1.mp3";
  if (!EncodeMp3(path, music, 4)) {
    std::fprintf(stderr, "cannot encode %s\n", path);
    return 1;
  }
  const auto encoded = Clock::now();

  double sum = 0;
  float peak = 0;
  for (size_t i = 0; i < music.left.size(); ++i) {
    sum += double(music.left[i]) * music.left[i] + double(music.right[i]) * music.right[i];
    peak = std::max({peak, std::fabs(music.left[i]), std::fabs(music.right[i])});
  }
  const double rms = std::sqrt(sum / (2.0 * double(music.left.size())));
  auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::printf("Track1.mp3: %.2f s, peak %.1f dBFS, rms %.1f dBFS, synthesis %.0f ms, encoding %.0f ms\n",
              double(music.left.size()) / music.sampleRate, 20 * std::log10(peak), 20 * std::log10(rms),
              ms(rendered - begin), ms(encoded - rendered));
  return 0;
}
