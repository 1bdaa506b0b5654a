#pragma once
// Runs the real program in-process, frame by frame, under a manual clock: the same start-up, main
// loop pass and shut-down as main(), with SDL events pushed as a player would make them and the
// finished frame read back before it is presented.
#include <SDL.h>

#include <string>
#include <vector>

#include "base/Clock.h"
#include "support/TempDir.h"

struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // top row first
  // Colour of the pixel at logical (x, y) of the 1024 by 768 picture (placed in the frame as the
  // game places it: scaled uniformly, centred), as 0xAABBGGRR.
  uint32_t At(int logicalX, int logicalY) const;
  // Writes the frame as a PNG (for a person to look at when a test fails).
  bool SavePng(const std::string& path) const;
};

class GameDriver {
 public:
  // Works in a fresh temporary directory with the build's Data linked in (made under
  // `tempParent`, /tmp by default).
  GameDriver();
  explicit GameDriver(const std::string& tempParent);
  ~GameDriver();

  int Start();                 // the program's start-up; its exit code (0 to go on)
  void Frames(int count = 1);  // main loop passes, each after advancing the clock by one 60th
  bool Running() const;        // no stop requested yet
  int Presents() const;        // frames presented (buffer swaps) since the process started
  int Finish();                // the program's shut-down; its exit code

  // Input as the player makes it; positions in logical units, mapped to the window's client area
  // as the picture lies in it.
  void MoveMouse(int logicalX, int logicalY);
  void Click(int logicalX, int logicalY);
  // The left button held down at one point, moved with it held, let go.
  void MouseDown(int logicalX, int logicalY);
  void DragTo(int logicalX, int logicalY);
  void MouseUp(int logicalX, int logicalY);
  // The wheel turned by `notches` (positive away from the player) with the mouse at the point.
  void Wheel(int logicalX, int logicalY, int notches);
  void PressKey(SDL_Keycode key, bool right = false);
  void Type(const std::string& utf8);
  void CloseWindow();

  // The next frame, read just before it is presented.
  FrameImage CaptureFrame();

  ManualClock clock;
  ScopedTempDir dir;

 private:
  ScopedClock scopedClock_{clock};
  bool started_ = false;
  bool finished_ = false;
};
