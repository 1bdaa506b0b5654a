#pragma once
// A texture cut into a grid of equal frames, numbered row by row from the top-left cell, shown as
// an animation or as whichever frame its owner picks. The texture is looked up by name at every
// draw, so a sprite may be set up before its picture is registered.
#include <string>

#include "base/Timer.h"
#include "gfx/ColorWord.h"

class SpriteSheet {
 public:
  SpriteSheet() = default;

  // Stores these seven values; frame, timer, colour and scale are left alone. A duration of 0
  // means the frame never advances by itself.
  void Setup(const std::string& textureName, int frameWidth, int frameHeight, int columns, int rows,
             float duration, bool loop);
  void SetScale(float x, float y, float z);

  // Moves `frame` on by the whole frames that the time since the last change covers (one pass of
  // all frames takes `duration` seconds), wrapping with `loop` or stopping on the last frame.
  void Advance();

  // Advances, then draws the current frame in the flat projection with its top-left corner at
  // (x, y), frameWidth by frameHeight units scaled by the sprite's scale, in the current colour.
  void Draw2D(int x, int y);

  // Advances, then places a frameWidth by frameHeight quad in the perspective scene at (x, y, z),
  // turned by angleZ, angleY, angleX degrees (in that order) and scaled; the current frame is on
  // its front and the grid's last cell (a card's back) on its back, so with back faces culled
  // only one shows. Draws in `color`. Leaves `frame` on the last cell: owners that show a
  // particular frame set it before every call.
  void Draw3D(float x, float y, float z, float scaleX, float scaleY, float scaleZ, float angleX, float angleY,
              float angleZ);

  Timer timer;
  float duration = 1.0f;
  bool loop = true;
  int frameWidth = 0;
  int frameHeight = 0;
  unsigned frame = 0;
  int columns = 0;
  int rows = 1;
  ColorWord color = OpaqueWhite;
  float scaleX = 1;
  float scaleY = 1;
  float scaleZ = 1;
  std::string textureName;

 private:
  struct Cell {
    float s0, s1, t0, t1;
  };
  Cell CellOf(unsigned frameNumber) const;
};
