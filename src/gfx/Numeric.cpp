#include "gfx/Numeric.h"

#include "base/Random.h"

float DegToRad(float degrees) { return degrees * 0.017444445f; }

float RandomUpTo(float max) { return float(NextRandom()) * max * 0.000030518509f; }

float PercentOf(float a, float b) { return a * b * 0.01f; }
