// contactsheet <data root> <out.png> [--deck <sheet.bmp> <scale> [cell...]]
// Without --deck: one PNG with every picture of the game (on a checkerboard where transparent) and
// every card of the five sets at half size (the size of the computer seats' cards) plus a few at
// full size, on table green. With --deck: that card sheet alone at the given scale, or only the
// listed cells in a row.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BmpImage.h"

namespace {

const char* const Pictures[] = {
    "Graphics/Backgrounds/background.bmp",   "Graphics/Backgrounds/menubackground.bmp",
    "Graphics/Interface/title.bmp",          "Graphics/Interface/loadwait.bmp",
    "Graphics/Interface/player.bmp",         "Graphics/Interface/playerwindow.bmp",
    "Graphics/Player/glow.bmp",              "Graphics/Player/playerglow.bmp",
    "Graphics/Interface/gametypes.bmp",      "Graphics/Interface/profilelist.bmp",
    "Graphics/Interface/Buttons/menubutton.bmp", "Graphics/Interface/Buttons/shortbutton.bmp",
    "Graphics/Interface/Buttons/buttonswitch.bmp", "Graphics/Interface/dealer.bmp",
    "Graphics/Interface/winer.bmp",          "Graphics/Interface/check.bmp",
    "Graphics/Interface/listgradient.bmp",   "Graphics/Interface/cursor.bmp",
    "Graphics/Interface/cursor1.bmp",        "Dat/cursor_normal.bmp",
    "Dat/cursor_hover.bmp",
};
const char* const Decks[] = {"anime", "fantasy", "flowers", "glass", "classic"};

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = 0; i * 8 < w; ++i) {
      double v = ((i + j) % 2) ? 0.55 : 0.75;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 12);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Draws `s` scaled to fit w by h at (x, y); returns the height used.
double Fit(cairo_t* cr, cairo_surface_t* s, double x, double y, double w, double h) {
  double sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
  double k = std::min(1.0, std::min(w / sw, h / sh));
  Checker(cr, x, y, sw * k, sh * k);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  return sh * k;
}

void Cell(cairo_t* cr, cairo_surface_t* sheet, int cell, double x, double y, double size) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, size, size);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 128, size / 128);
  cairo_set_source_surface(cr, sheet, -(cell % 8) * 128.0, -(cell / 8) * 128.0);
  // Bilinear like the game's textures (no mipmaps).
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

int DeckOnly(const std::string& path, const std::string& out, double scale, std::vector<int> cells) {
  cairo_surface_t* sheet = LoadBmpSurface(path);
  if (!sheet) return std::fprintf(stderr, "cannot read %s\n", path.c_str()), 1;
  if (cells.empty())
    for (int c = 0; c < 64; ++c) cells.push_back(c);
  const int columns = std::min<int>(8, cells.size()), rows = (int(cells.size()) + 7) / 8;
  const double size = 128 * scale;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(columns * size), int(rows * size));
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 0.05, 0.35, 0.18);
  cairo_paint(cr);
  for (size_t i = 0; i < cells.size(); ++i) Cell(cr, sheet, cells[i], (i % 8) * size, (i / 8) * size, size);
  cairo_destroy(cr);
  cairo_surface_write_to_png(target, out.c_str());
  cairo_surface_destroy(target);
  cairo_surface_destroy(sheet);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contactsheet <data root> <out.png> [--deck <sheet.bmp> <scale>]\n");
    return 2;
  }
  const std::string root = argv[1], out = argv[2];
  if (argc >= 5 && std::string(argv[3]) == "--deck") {
    std::vector<int> cells;
    for (int i = 6; i < argc; ++i) cells.push_back(std::atoi(argv[i]));
    return DeckOnly(argv[4], out, argc > 5 ? std::atof(argv[5]) : 1, cells);
  }

  const int width = 1800, height = 2300;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
  cairo_paint(cr);

  double x = 10, y = 20, rowHeight = 0;
  const double tileW = 340, tileH = 260;
  for (const char* name : Pictures) {
    cairo_surface_t* s = LoadBmpSurface(root + "/" + name);
    if (x + tileW > width) x = 10, y += rowHeight + 30, rowHeight = 0;
    Label(cr, name, x, y - 5);
    double used = 20;
    if (s) {
      used = Fit(cr, s, x, y, tileW, tileH);
      cairo_surface_destroy(s);
    } else {
      Label(cr, "MISSING", x, y + 15);
    }
    rowHeight = std::max(rowHeight, used);
    x += tileW + 15;
  }
  y += rowHeight + 40;

  const int showcase[] = {51, 47, 42, 37, 32, 33, 21, 6, 63};
  for (const char* deck : Decks) {
    cairo_surface_t* sheet = LoadBmpSurface(root + "/Graphics/Cards/" + deck + ".bmp");
    Label(cr, deck, 10, y - 5);
    cairo_set_source_rgb(cr, 0.05, 0.33, 0.17);
    cairo_rectangle(cr, 10, y, width - 20, 4 * 64 + 8);
    cairo_fill(cr);
    if (sheet) {
      for (int c = 0; c < 53; ++c) {
        int cell = c == 52 ? 63 : c;
        Cell(cr, sheet, cell, 14 + (c % 14) * 56, y + 4 + (c / 14) * 64, 64);
      }
      for (int i = 0; i < 9; ++i) Cell(cr, sheet, showcase[i], 820 + i * 105, y + 4, 128);
      for (int i = 0; i < 9; ++i) Cell(cr, sheet, showcase[i], 820 + i * 105, y + 136, 96);
      cairo_surface_destroy(sheet);
    }
    y += 4 * 64 + 40;
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(target, out.c_str());
  cairo_surface_destroy(target);
  return 0;
}
