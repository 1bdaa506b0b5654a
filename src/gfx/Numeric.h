#pragma once
// Small numeric helpers of the drawing code, in single precision as the animations use them.

// Degrees to radians with the game's own constant (3.14 / 180 in single precision).
float DegToRad(float degrees);
// A random float from 0 to `max` inclusive, from the game's random generator.
float RandomUpTo(float max);
// a times b percent.
float PercentOf(float a, float b);
