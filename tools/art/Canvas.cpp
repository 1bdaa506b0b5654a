#include "Canvas.h"

#include "BmpWriter.h"

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<uint8_t> Canvas::Rgba() const {
  cairo_surface_flush(surface_);
  return RgbaFromCairoArgb(cairo_image_surface_get_data(surface_), width_, height_,
                           cairo_image_surface_get_stride(surface_));
}

bool Canvas::Save(const std::string& path, int bits) const { return WriteBmp(path, width_, height_, Rgba(), bits); }
