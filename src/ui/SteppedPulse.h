#pragma once
// A pulsing scale that moves in visible steps only. A picture that swells and shrinks a little
// every frame makes every frame differ, so the whole pulse is redrawn sixty times a second although
// the eye sees a change only every few frames; rounded to steps, the frames between two steps draw
// the same picture and are not drawn again.

// The scale at `phase` (radians) of a swing between `low` and `high` (sin = -1 gives low, +1 gives
// high), rounded to the nearest multiple of `step` above `low`. A step of 0 or less leaves it smooth.
float SteppedPulse(double phase, float low, float high, float step);

// The step of scale that changes a picture `size` logical pixels across by `pixels` pixels.
inline float PulseStepForPixels(float pixels, float size) { return size > 0 ? pixels / size : 0.0f; }
