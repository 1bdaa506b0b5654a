#pragma once
// The offscreen GL window of the rendering tests: made through the platform layer with the game's
// initial drawing state and the OpenGL backend in force; removed again (null backend restored)
// when the object goes. Frames are read back before the swap (the offscreen driver is
// single-buffered).
#include <cstdint>
#include <string>
#include <vector>

class GlTestWindow {
 public:
  // A window of width by height screen units (the offscreen driver's drawable has that size).
  explicit GlTestWindow(int width = 1024, int height = 768);
  ~GlTestWindow();
  GlTestWindow(const GlTestWindow&) = delete;
  GlTestWindow& operator=(const GlTestWindow&) = delete;

  bool Ok() const { return ok_; }

  // Reads the whole drawable into this object (waits for the drawing to finish).
  bool Capture();
  // The captured colour word (red lowest, alpha highest) at pixel column x, row y from the top.
  uint32_t Pixel(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Writes the last capture as "<name>.png" beside the test log; returns the path written.
  std::string SavePng(const std::string& name) const;

 private:
  bool ok_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> topDown_;
};

// True when every channel of `actual` is within `tolerance` of `expected` (alpha ignored).
bool ColorNear(uint32_t actual, uint32_t expected, int tolerance = 8);
std::string ColorText(uint32_t color);
