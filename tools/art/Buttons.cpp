#include "Buttons.h"

#include <functional>

#include "Canvas.h"
#include "Paint.h"

namespace art {
namespace {

using ShapeFn = std::function<void(cairo_t*)>;

// A pressable lozenge: soft drop shadow, lacquered green body with a glossy upper half, gold rim.
void DrawButton(cairo_t* cr, const ShapeFn& shape, double top, double bottom, bool hover) {
  cairo_save(cr);
  for (int i = 4; i >= 1; --i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    shape(cr);
    SetRgb(cr, 0x000000, 0.12);
    cairo_set_line_width(cr, i * 1.6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (hover) {
    for (int i = 3; i >= 1; --i) {
      shape(cr);
      SetRgb(cr, 0xFFD860, 0.14);
      cairo_set_line_width(cr, i * 2.5);
      cairo_stroke(cr);
    }
  }
  shape(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(body, 0, hover ? 0x3FA868 : 0x2A7A4A);
  AddStop(body, 0.5, hover ? 0x1E7040 : 0x134A2C);
  AddStop(body, 1, hover ? 0x0E4A28 : 0x07301A);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  // Gloss: the upper part of the shape under a white fade.
  cairo_save(cr);
  cairo_clip(cr);
  const double mid = top + (bottom - top) * 0.48;
  cairo_rectangle(cr, -10, top - 10, 4000, mid - top + 10);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, mid);
  AddStop(gloss, 0, 0xFFFFFF, hover ? 0.42 : 0.32);
  AddStop(gloss, 1, 0xFFFFFF, 0.04);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  // A faint bounce light along the bottom edge.
  cairo_rectangle(cr, -10, bottom - 7, 4000, 7);
  SetRgb(cr, 0x7FE0A0, hover ? 0.22 : 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
  // Gold rim with a dark inner line.
  shape(cr);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(rim, 0, hover ? 0xFFF0A8 : 0xF2D27A);
  AddStop(rim, 0.5, hover ? 0xE8B84A : 0xC0902E);
  AddStop(rim, 1, hover ? 0xA87A20 : 0x6E4E12);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
}

bool WriteLozenge(const std::string& path, int frameW, int frameH, double top, double bottom) {
  Canvas canvas(frameW * 2, frameH);
  cairo_t* cr = canvas.Cr();
  for (int f = 0; f < 2; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * frameW, 0);
    const double x0 = 5, x1 = frameW - 5, r = (bottom - top) / 2;
    DrawButton(
        cr, [=](cairo_t* c) { RoundedRect(c, x0, top, x1 - x0, bottom - top, r * 0.75); }, top, bottom, f == 1);
    cairo_restore(cr);
  }
  return canvas.Save(path, 32);
}

bool WriteSwitch(const std::string& path) {
  Canvas canvas(64, 32);
  cairo_t* cr = canvas.Cr();
  for (int f = 0; f < 2; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * 32, 0);
    DrawButton(
        cr,
        [](cairo_t* c) {
          cairo_new_sub_path(c);
          cairo_move_to(c, 4, 7);
          cairo_line_to(c, 17, 7);
          cairo_line_to(c, 28, 16);
          cairo_line_to(c, 17, 25);
          cairo_line_to(c, 4, 25);
          cairo_close_path(c);
          cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        },
        7, 25, f == 1);
    cairo_restore(cr);
  }
  return canvas.Save(path, 32);
}

}  // namespace

bool WriteButtons(const std::string& root) {
  const std::string dir = root + "/Graphics/Interface/Buttons/";
  bool ok = WriteLozenge(dir + "menubutton.bmp", 256, 64, 7, 57);
  ok = WriteLozenge(dir + "shortbutton.bmp", 128, 64, 5, 53) && ok;
  ok = WriteSwitch(dir + "buttonswitch.bmp") && ok;
  return ok;
}

}  // namespace art
