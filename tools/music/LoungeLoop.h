#pragma once
// The menu music: a relaxed lounge-jazz loop (electric piano, walking bass, brushes, vibraphone
// melody) in three eight-bar sections, synthesised so that its end runs seamlessly into its start.
#include <vector>

struct StereoSamples {
  int sampleRate = 0;
  std::vector<float> left, right;  // equal length, within [-1, 1]
};

class LoungeLoop {
 public:
  // Length of one pass of the loop in seconds (24 bars at 96 beats a minute).
  static double Seconds();
  // Renders one pass; the same samples on every call.
  static StereoSamples Render(int sampleRate);
};
