/*
 * Supplies the Cairo helpers for painting cards and interface pictures: colours, outlines, text
 * and repeatable noise. The shape and text path helpers add to the current path and leave filling
 * or stroking to the caller. Fonts are loaded on first use and kept in a cache of plain file-level
 * state without locking, so text work belongs on one thread until the cache is released. The noise
 * depends on nothing but its arguments, so the same seed gives the same texture on every run.
 */
#include "Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <map>

namespace art {

void SetRgb(cairo_t* cr, uint32_t rgb, double alpha) {
  // Colours are packed as 0xRRGGBB and anything above the low 24 bits is ignored. 0xF6DC8A becomes
  // 246, 220 and 138, each over 255.
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void AddStop(cairo_pattern_t* p, double offset, uint32_t rgb, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                                    (rgb & 255) / 255.0, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corner arcs cross. A 10 by 4 box asked for
  // radius 5 gets 2.
  r = std::fmin(r, std::fmin(w, h) / 2);
  // Without a fresh sub-path, Cairo would draw a line from the previous point to the first arc.
  // This lets callers put several rectangles in one path.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, since y grows downwards, and alternates outer and inner corners. Five
    // points give ten corners 36 degrees apart.
    double a = -M_PI / 2 + turn + i * M_PI / points;
    double r = (i % 2) ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

namespace {
// Shapes in a unit box centred on the origin, y downwards, about one unit tall.
void HeartUnit(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
  cairo_curve_to(cr, -0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
  cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.42, 0, -0.3);
  cairo_curve_to(cr, 0.02, -0.42, 0.1, -0.5, 0.24, -0.5);
  cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
  cairo_curve_to(cr, 0.5, 0.1, 0.12, 0.32, 0, 0.5);
  cairo_close_path(cr);
}

void SpadeUnit(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.5, -0.1, 0.5, 0.14);
  cairo_curve_to(cr, 0.5, 0.32, 0.36, 0.4, 0.24, 0.4);
  cairo_curve_to(cr, 0.13, 0.4, 0.06, 0.34, 0.035, 0.27);
  cairo_curve_to(cr, 0.05, 0.38, 0.1, 0.45, 0.2, 0.5);
  cairo_line_to(cr, -0.2, 0.5);
  cairo_curve_to(cr, -0.1, 0.45, -0.05, 0.38, -0.035, 0.27);
  cairo_curve_to(cr, -0.06, 0.34, -0.13, 0.4, -0.24, 0.4);
  cairo_curve_to(cr, -0.36, 0.4, -0.5, 0.32, -0.5, 0.14);
  cairo_curve_to(cr, -0.5, -0.1, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

void DiamondUnit(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.32, 0.24, -0.14, 0.38, 0);
  cairo_curve_to(cr, 0.24, 0.14, 0.1, 0.32, 0, 0.5);
  cairo_curve_to(cr, -0.1, 0.32, -0.24, 0.14, -0.38, 0);
  cairo_curve_to(cr, -0.24, -0.14, -0.1, -0.32, 0, -0.5);
  cairo_close_path(cr);
}

void ClubUnit(cairo_t* cr) {
  // Every piece runs clockwise on screen so the non-zero fill rule unites them.
  const double r = 0.215;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.26, 0.08, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.26, 0.08, r, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The three lobes leave the origin uncovered, as their centres lie at least 0.27 away with a
  // radius of 0.215. This small disc closes the gap.
  cairo_arc(cr, 0, 0.0, 0.14, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_move_to(cr, -0.045, 0.05);
  cairo_line_to(cr, 0.045, 0.05);
  cairo_curve_to(cr, 0.05, 0.3, 0.1, 0.44, 0.2, 0.5);
  cairo_line_to(cr, -0.2, 0.5);
  cairo_curve_to(cr, -0.1, 0.44, -0.05, 0.3, -0.045, 0.05);
  cairo_close_path(cr);
}
}  // namespace

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) {
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_translate(cr, cx, cy);
  // A negative y scale turns the symbol upside down and reverses every piece's direction alike, so
  // the club's parts still unite. The size must not be zero, because Cairo rejects a matrix it
  // cannot invert.
  cairo_scale(cr, size, flipped ? -size : size);
  switch (suit) {
    case Clubs: ClubUnit(cr); break;
    case Diamonds: DiamondUnit(cr); break;
    case Hearts: HeartUnit(cr); break;
    default: SpadeUnit(cr); break;
  }
  // Cairo transforms points as they are added, so the shape stays where it was built. Restoring
  // the matrix here keeps the caller's line widths from being scaled by `size`.
  cairo_set_matrix(cr, &saved);
}

namespace {
FT_Library library = nullptr;
std::map<Face, cairo_font_face_t*> faces;
// Just the address of this key matters; it identifies the FreeType face attached to a Cairo font.
const cairo_user_data_key_t ftKey{};

const char* FaceFile(Face face) {
  switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
    case Face::SansCondBold: return "DejaVuSansCondensed-Bold.ttf";
    case Face::Serif: return "DejaVuSerif.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    case Face::SerifCondBold: return "DejaVuSerifCondensed-Bold.ttf";
    default: return "DejaVuSerif-Italic.ttf";
  }
}

cairo_font_face_t* GetFace(Face face) {
  auto it = faces.find(face);
  if (it != faces.end()) return it->second;
  if (!library) FT_Init_FreeType(&library);
  std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + FaceFile(face);
  FT_Face ft = nullptr;
  cairo_font_face_t* cf = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &ft) == 0) {
    cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Cairo may hold the font longer than the cache does, so the FreeType face is tied to it and
    // freed when the last reference goes.
    cairo_font_face_set_user_data(cf, &ftKey, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
  } else {
    std::fprintf(stderr, "gen_art: font %s missing, using Cairo's default\n", path.c_str());
    cf = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }
  // The fallback is cached as well, so a missing font is reported once until the cache is cleared.
  // The cache owns this reference, and callers must not destroy the result.
  faces[face] = cf;
  return cf;
}
}  // namespace

void UseFace(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, GetFace(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting is turned off so that letter shapes and measurements scale evenly instead of snapping
  // to whole pixels.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void CenteredTextPath(cairo_t* cr, const std::string& text, Face face, double size, double cx, double cy) {
  UseFace(cr, face, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the visible ink rather than the text origin. With a bearing of 1, a width of 9 and cx
  // = 16, the text starts at 10.5 and its ink spans 11.5 to 20.5.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, text.c_str());
}

double TextInkWidth(cairo_t* cr, const std::string& text, Face face, double size) {
  UseFace(cr, face, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // This is the width of the ink, not the advance, so spaces at either end add nothing.
  return e.width;
}

namespace {
uint32_t Mix(uint32_t a, uint32_t b, uint32_t seed) {
  // Unsigned arithmetic wraps on overflow, which the hash relies on. The shifts carry high bits
  // down into the low 24 that the caller keeps.
  uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}
}  // namespace

// Dividing by the largest 24-bit value makes both 0 and 1 possible results.
double Hash01(uint32_t a, uint32_t b, uint32_t seed) { return (Mix(a, b, seed) & 0xFFFFFF) / double(0xFFFFFF); }

double Noise(double x, double y, uint32_t seed) {
  // Floor, unlike a plain cast, rounds negatives down: -0.25 falls in cell -1 with offset 0.75, so
  // the pattern runs on smoothly across zero.
  double fx = std::floor(x), fy = std::floor(y);
  int32_t ix = int32_t(fx), iy = int32_t(fy);
  double tx = x - fx, ty = y - fy;
  // This easing flattens the slope at the cell borders, which hides the grid when the four corner
  // values are blended.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  double a = Hash01(uint32_t(ix), uint32_t(iy), seed), b = Hash01(uint32_t(ix + 1), uint32_t(iy), seed);
  double c = Hash01(uint32_t(ix), uint32_t(iy + 1), seed), d = Hash01(uint32_t(ix + 1), uint32_t(iy + 1), seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fractal(double x, double y, uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < 4; ++i) {
    sum += amp * Noise(x, y, seed + i);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // The four weights add up to 0.9375, so dividing by their sum brings the result back to the 0 to
  // 1 range.
  return sum / norm;
}

void ReleaseFaces() {
  // This drops just the cache's own references. Asking for a face afterwards loads it again.
  for (auto& [face, cf] : faces) cairo_font_face_destroy(cf);
  faces.clear();
  // The FreeType library stays: Cairo's glyph caches may release their faces after this.
}

}  // namespace art
