#pragma once
// A Cairo drawing surface of one picture: ARGB32, fully transparent when made. Saves itself as a
// BMP through the shared writer (24-bit drops the alpha channel, 32-bit keeps it).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Top row first, not premultiplied.
  std::vector<uint8_t> Rgba() const;
  // `path` is relative to the working directory; bits is 24 or 32. False when writing fails.
  bool Save(const std::string& path, int bits) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};
