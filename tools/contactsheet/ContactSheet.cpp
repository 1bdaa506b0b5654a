// contactsheet <data root> <out.png> [--deck <sheet.bmp> <scale> [cell...] | --table [deck]]
// Without --deck: one PNG with every picture of the game (on a checkerboard where transparent) and
// every card of the five sets at half size (the size of the computer seats' cards) plus a few at
// full size, on table green. With --deck: that card sheet alone at the given scale, or only the
// listed cells in a row. With --table: a mock-up of the table screen with the pictures in place.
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
    "Dat/cursor_hover.bmp",                  "Graphics/Interface/chips.bmp",
    "Graphics/Player/cardglow.bmp",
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

void Sprite(cairo_t* cr, cairo_surface_t* s, double sx, double sy, double sw, double sh, double x, double y, double w,
            double h, double alpha = 1) {
  if (!s) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / sw, h / sh);
  cairo_set_source_surface(cr, s, -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The table screen as the game lays it out: seats, cards, markers and buttons where the drawing
// code puts them, so the pictures can be judged together.
int TableMockup(const std::string& root, const std::string& out, const std::string& deck) {
  auto load = [&](const char* p) { return LoadBmpSurface(root + "/" + p); };
  cairo_surface_t* bg = load("Graphics/Backgrounds/background.bmp");
  cairo_surface_t* comp = load("Graphics/Interface/player.bmp");
  cairo_surface_t* human = load("Graphics/Interface/playerwindow.bmp");
  cairo_surface_t* marker = load("Graphics/Interface/dealer.bmp");
  cairo_surface_t* winer = load("Graphics/Interface/winer.bmp");
  cairo_surface_t* glow = load("Graphics/Player/playerglow.bmp");
  cairo_surface_t* button = load("Graphics/Interface/Buttons/menubutton.bmp");
  cairo_surface_t* shortButton = load("Graphics/Interface/Buttons/shortbutton.bmp");
  cairo_surface_t* sw = load("Graphics/Interface/Buttons/buttonswitch.bmp");
  cairo_surface_t* cards = LoadBmpSurface(root + "/Graphics/Cards/" + deck + ".bmp");
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
  cairo_t* cr = cairo_create(target);
  Sprite(cr, bg, 0, 0, 1024, 1024, 0, 0, 1024, 1024);
  const double k = 768 / (2 * 1200 * 0.30335);
  // The table's places (tablemodel/TablePlaces.h) and how far below its place a seat's cards lie.
  const double seats[8][2] = {{0, -185}, {362, -35}, {380, 165}, {200, 220}, {0, 248}, {-200, 220}, {-380, 165}, {-362, -35}};
  for (int i = 0; i < 8; ++i) {
    double px = 512 - seats[i][0] * k, py = 384 - seats[i][1] * k;
    bool isHuman = i == 0;
    double left = px - (isHuman ? 200 : 92.5), top = py - (isHuman ? 135 : 100);
    if (i == 3) Sprite(cr, glow, 0, 0, 256, 256, left + 92 - 127, top + 95 - 126, 256, 256, 1);
    if (isHuman) Sprite(cr, human, 0, 0, 512, 512, left - 50, top - 120, 512, 512);
    else Sprite(cr, comp, 0, 0, 256, 256, left - 32, top - 30, 256, 256, i == 5 ? 100 / 255.0 : 1);
    if (i == 2) Sprite(cr, marker, 0, 0, 32, 32, left - 14, top - 16, 32, 32);
    if (i == 6) Sprite(cr, winer, 0, 0, 128, 32, left + 92 - 64, top - 24, 128, 32);
    double size = isHuman ? 128 * k : 64 * k, step = isHuman ? 100 * k : 50 * k;
    for (int c = 0; c < 2; ++c) {
      int cell = isHuman ? (c ? 51 : 42) : (i == 6 ? 33 + c * 5 : 63);
      const double drop = (isHuman ? 12 : 22) * k;
      Cell(cr, cards, cell, px + (c - 0.5) * step - size / 2, py + drop - size / 2, size);
    }
  }
  const int board[5] = {48, 45, 30, 13, 2};
  for (int c = 0; c < 5; ++c) Cell(cr, cards, board[c], 512 + (c - 2) * 100 * k - 64 * k, 384 - 50 * k - 64 * k, 128 * k);
  for (int c = 0; c < 4; ++c) Cell(cr, cards, 63, 162 - 60 + c * 0.7, 605 - 60 - c * 0.7, 120);
  const double buttons[3] = {50, 384, 718};
  for (int b = 0; b < 3; ++b) Sprite(cr, button, b == 1 ? 256 : 0, 0, 256, 64, buttons[b], 703, 256, 64);
  Sprite(cr, shortButton, 0, 0, 128, 64, 5, 5, 128, 64);
  Sprite(cr, shortButton, 128, 0, 128, 64, 891, 5, 128, 64);
  Sprite(cr, sw, 0, 0, 32, 32, 905, 663, 32, 32);
  Sprite(cr, sw, 32, 0, 32, 32, 937, 663, 32, 32);
  Sprite(cr, sw, 0, 0, 32, 32, 763, 663, -32, 32);
  Sprite(cr, marker, 32, 0, 32, 32, 790, 580, 32, 32);
  Sprite(cr, marker, 64, 0, 32, 32, 870, 580, 32, 32);
  cairo_destroy(cr);
  cairo_surface_write_to_png(target, out.c_str());
  for (cairo_surface_t* s : {bg, comp, human, marker, winer, glow, button, shortButton, sw, cards, target})
    if (s) cairo_surface_destroy(s);
  return 0;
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
  if (argc >= 4 && std::string(argv[3]) == "--table") return TableMockup(root, out, argc > 4 ? argv[4] : "anime");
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
