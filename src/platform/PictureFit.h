#pragma once
// Where the game's logical picture (AppWindow width by height units) lies on a surface of any
// size: scaled by one factor in both directions to the largest size that fits, centred, the rest
// of the surface left to black bars. The drawing uses it in drawable pixels (the viewport), the
// mouse in window units, so both see the same picture whatever the window's shape or density.
#include <cstdint>

// A rectangle on the surface, origin at its top-left corner, y downwards.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The picture's place on a surface of surfaceWidth by surfaceHeight. The picture's sides are
// rounded to whole units and the bars split evenly (an odd unit goes to the right or bottom bar).
// An empty surface or an empty logical size gives an empty rectangle at 0, 0.
PictureRect FitPicture(int surfaceWidth, int surfaceHeight, int logicalWidth, int logicalHeight);

// The logical position of the surface point (x, y): through the inverse of FitPicture's
// rectangle (so it names the unit drawn under the point), truncated towards zero and clamped to the picture (0 to logicalWidth - 1, 0 to
// logicalHeight - 1), so a point on a bar reads as the nearest edge of the picture. False, with
// the outputs untouched, for an empty surface.
bool SurfaceToLogical(int surfaceWidth, int surfaceHeight, int logicalWidth, int logicalHeight, int x, int y,
                      int16_t& logicalX, int16_t& logicalY);
