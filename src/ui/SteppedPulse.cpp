#include "ui/SteppedPulse.h"

#include <cmath>

float SteppedPulse(double phase, float low, float high, float step) {
  const double swing = 0.5 + 0.5 * std::sin(phase);
  double scale = low + (high - low) * swing;
  if (step > 0) scale = low + std::round((scale - low) / step) * step;
  return static_cast<float>(scale);
}
