#include "Backgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Canvas.h"
#include "Paint.h"

namespace art {
namespace {

struct Rgb {
  double r, g, b;
};
Rgb Hex(uint32_t c) { return {double((c >> 16) & 255), double((c >> 8) & 255), double(c & 255)}; }
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double Smooth(double e0, double e1, double v) {
  double t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

void Put(uint8_t* data, int stride, int x, int y, Rgb c) {
  uint32_t r = uint32_t(std::clamp(c.r, 0.0, 255.0) + 0.5), g = uint32_t(std::clamp(c.g, 0.0, 255.0) + 0.5),
           b = uint32_t(std::clamp(c.b, 0.0, 255.0) + 0.5);
  reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Table geometry: a stadium around the segment from (LeftX, CentreY) to (RightX, CentreY).
const double LeftX = 312, RightX = 712, CentreY = 362;
const double FeltR = 250, BrassR = 253, TrackR = 262, RailR = 294;

// Distance from the table's centre line, and the position along the rim (for the wood grain).
void TableCoords(double x, double y, double& dist, double& along) {
  double nx = std::clamp(x, LeftX, RightX);
  double dx = x - nx, dy = y - CentreY;
  dist = std::hypot(dx, dy);
  if (x < LeftX) along = -std::atan2(dy, -dx) * RailR;
  else if (x > RightX) along = 1400 + std::atan2(dy, dx) * RailR;
  else along = x;
}

// The room's carpet: a deep red with a lattice of muted gold diamonds and a small rosette in each,
// under the light over the table, which fades with distance but never leaves the room dark.
Rgb Floor(double x, double y) {
  double d = std::hypot((x - 512) / 820, (y - 380) / 640);
  double light = 0.42 + 0.58 * std::exp(-1.6 * d * d);
  const double cell = 56;
  double u = (x + y) / cell, v = (x - y) / cell;
  double fu = u - std::floor(u) - 0.5, fv = v - std::floor(v) - 0.5;
  // Distance from the lattice lines, and from the cell's middle for the rosette.
  double line = std::min(0.5 - std::abs(fu), 0.5 - std::abs(fv));
  double rosette = std::hypot(fu, fv);
  Rgb c = Hex(0x4A1A1E);
  c = Mix(c, Hex(0x6E4A26), 1 - Smooth(0.025, 0.06, line));
  c = Mix(c, Hex(0x5E2A22), 1 - Smooth(0.08, 0.14, rosette));
  double pile = Fractal(x / 7, y / 7, 11);
  c = Scale(c, 0.86 + 0.26 * pile);
  return Scale(c, light);
}

Rgb Felt(double x, double y) {
  // Overhead light: brightest a little above the middle of the table.
  double d = std::hypot((x - 512) / 560, (y - 330) / 330);
  double light = 1.12 - 0.55 * d * d;
  Rgb base = Mix(Hex(0x0C4A24), Hex(0x2A8A48), Clamp01(light - 0.35));
  double cloud = Fractal(x / 9, y / 9, 21);
  double fibre = Hash01(uint32_t(x), uint32_t(y), 22);
  return Scale(base, 0.94 + 0.08 * cloud + 0.05 * (fibre - 0.5));
}

Rgb Wood(double dist, double along, double x, double y, double inner, double outer, bool bevel) {
  double u = (dist - inner) / (outer - inner);
  double grain = Fractal(along / 60, dist / 3.5, 31);
  double rings = 0.5 + 0.5 * std::sin(along / 9 + grain * 9);
  Rgb base = Mix(Hex(0x3A1A0A), Hex(0x7A3E1C), 0.35 + 0.45 * rings * grain + 0.2 * grain);
  if (!bevel) return Scale(base, 0.75);
  // A rounded rail: lit on the side facing the light above the table, with a specular band.
  double ny = (y - CentreY) / std::max(1.0, dist);
  double facing = -ny * 0.5 + 0.5;
  double profile = std::sin(M_PI * Clamp01(u));
  double spec = std::exp(-std::pow((u - 0.38) / 0.12, 2)) * (0.35 + 0.65 * facing);
  Rgb c = Scale(base, 0.55 + 0.55 * profile * (0.6 + 0.4 * facing));
  (void)x;
  return Mix(c, Hex(0xF2C48A), 0.35 * spec);
}

Rgb Brass(double dist, double y) {
  double u = (dist - FeltR) / (BrassR - FeltR);
  double shine = 0.7 + 0.3 * std::sin(M_PI * u) + 0.1 * (y < CentreY ? 1 : -1);
  return Scale(Hex(0xC9A04A), shine);
}

// The table and the room around it at a point of the game's logical picture (units of the
// 1024 by 768 screen, which may lie outside it).
Rgb TableScene(double px, double py) {
  double dist, along;
  TableCoords(px, py, dist, along);
  Rgb c;
  if (dist >= RailR - 1) {
    double sd, sa;
    TableCoords(px, py - 14, sd, sa);
    c = Floor(px, py);
    // Soft shadow of the table on the floor, cast a little downwards.
    double shade = 1 - 0.75 * (1 - Smooth(RailR - 6, RailR + 34, sd));
    c = Scale(c, shade);
    if (dist < RailR) c = Mix(Wood(dist, along, px, py, TrackR, RailR, true), c, dist - (RailR - 1));
  } else if (dist >= TrackR) {
    c = Wood(dist, along, px, py, TrackR, RailR, true);
    if (dist < TrackR + 1) c = Mix(Scale(Wood(dist, along, px, py, BrassR, TrackR, false), 0.6), c, dist - TrackR);
  } else if (dist >= BrassR) {
    c = Wood(dist, along, px, py, BrassR, TrackR, false);
    if (dist < BrassR + 1) c = Mix(Brass(dist, py), c, dist - BrassR);
  } else if (dist >= FeltR) {
    c = Brass(dist, py);
    if (dist < FeltR + 1) c = Mix(Felt(px, py), c, dist - FeltR);
  } else {
    c = Felt(px, py);
    // The felt darkens where it meets the rail.
    c = Scale(c, 1 - 0.35 * Smooth(FeltR - 22, FeltR, dist));
  }
  return c;
}

}  // namespace

bool WriteTableBackground(const std::string& root) {
  Canvas canvas(1024, 1024);
  cairo_surface_flush(canvas.Surface());
  uint8_t* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) Put(data, stride, x, y, TableScene(x + 0.5, y + 0.5));
  cairo_surface_mark_dirty(canvas.Surface());
  cairo_t* cr = canvas.Cr();
  // The printed betting line on the felt.
  cairo_new_sub_path(cr);
  cairo_arc(cr, RightX, CentreY, FeltR - 46, -M_PI / 2, M_PI / 2);
  cairo_arc(cr, LeftX, CentreY, FeltR - 46, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  SetRgb(cr, 0xE8D9A0, 0.22);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas.Save(root + "/Graphics/Backgrounds/background.bmp", 24);
}

bool WriteTableRoom(const std::string& root) {
  Canvas canvas(RoomPixels, RoomPixels);
  cairo_surface_flush(canvas.Surface());
  uint8_t* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  const double unitsPerPixel = RoomSize / RoomPixels;
  for (int y = 0; y < RoomPixels; ++y)
    for (int x = 0; x < RoomPixels; ++x)
      Put(data, stride, x, y, TableScene(RoomLeft + (x + 0.5) * unitsPerPixel, RoomTop + (y + 0.5) * unitsPerPixel));
  cairo_surface_mark_dirty(canvas.Surface());
  return canvas.Save(root + "/Graphics/Backgrounds/room.bmp", 24);
}

bool WriteMenuBackground(const std::string& root) {
  Canvas canvas(1024, 1024);
  cairo_surface_flush(canvas.Surface());
  uint8_t* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  const double cell = 64, stripTop = 712;
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      Rgb c;
      if (py < stripTop) {
        // Tufted leather: each diamond cushion is lit from the upper left, darker into its seams.
        double u = (px + py) / cell, v = (px - py) / cell;
        double fu = u - std::floor(u) - 0.5, fv = v - std::floor(v) - 0.5;
        double cushion = 1 - 2.2 * std::max(std::abs(fu), std::abs(fv)) * std::max(std::abs(fu), std::abs(fv));
        double slope = -(fu + fv * 0.2) * 0.5;
        double light = 1 - Clamp01(std::hypot((px - 360) / 820, (py - 260) / 620));
        Rgb base = Mix(Hex(0x06140E), Hex(0x1C4A34), light);
        double grain = Fractal(px / 6, py / 6, 41);
        c = Scale(base, (0.55 + 0.45 * cushion + slope * 0.35) * (0.92 + 0.16 * grain));
        // Buttons at the corners of the diamonds.
        double bu = u - std::round(u), bv = v - std::round(v);
        double b = std::hypot(bu, bv) * cell;
        if (b < 5) c = Mix(c, Hex(0x0A0A08), Smooth(5, 3, b));
        if (b < 2.2) c = Mix(c, Hex(0x8A7A50), 0.5 * Smooth(2.2, 0.8, b));
        if (py > stripTop - 18) c = Scale(c, 1 - 0.5 * Smooth(stripTop - 18, stripTop, py));
      } else {
        double grain = Fractal(px / 70, py / 3, 51);
        double rings = 0.5 + 0.5 * std::sin(px / 11 + grain * 10);
        Rgb base = Mix(Hex(0x2A1208), Hex(0x6A3416), 0.3 + 0.5 * rings * grain + 0.2 * grain);
        double u = (py - stripTop) / 56;
        double spec = std::exp(-std::pow((u - 0.25) / 0.1, 2));
        c = Mix(Scale(base, 0.8 + 0.3 * std::sin(M_PI * Clamp01(u))), Hex(0xE8B880), 0.25 * spec);
        if (py < stripTop + 3) c = Scale(Hex(0xC9A04A), 0.8 + 0.2 * (py - stripTop));
      }
      Put(data, stride, x, y, c);
    }
  }
  cairo_surface_mark_dirty(canvas.Surface());
  return canvas.Save(root + "/Graphics/Backgrounds/menubackground.bmp", 24);
}

}  // namespace art
