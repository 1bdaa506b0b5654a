#pragma once
// Reads the game's uncompressed 24- and 32-bit BMP files into a Cairo surface (premultiplied).
// 24-bit pictures come out opaque. Returns null for anything else.
#include <cairo.h>

#include <string>

cairo_surface_t* LoadBmpSurface(const std::string& path);
