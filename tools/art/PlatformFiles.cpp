#include "PlatformFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "AnimeDeck.h"
#include "BmpWriter.h"
#include "Canvas.h"
#include "CardSheet.h"
#include "Paint.h"

namespace art {
namespace {

void Shadowed(cairo_t* cr, const std::function<void(cairo_t*)>& shape, uint32_t fill) {
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2);
  shape(cr);
  SetRgb(cr, 0x000000, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  shape(cr);
  SetRgb(cr, fill);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x000000);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

std::vector<uint8_t> CursorArrow() {
  Canvas canvas(64, 64);
  cairo_t* cr = canvas.Cr();
  Shadowed(
      cr,
      [](cairo_t* c) {
        // Tip on the top-left pixel, about 27 pixels tall.
        cairo_move_to(c, 0.8, 0.8);
        cairo_line_to(c, 0.8, 23);
        cairo_line_to(c, 6.2, 18);
        cairo_line_to(c, 10.2, 26.5);
        cairo_line_to(c, 14, 24.8);
        cairo_line_to(c, 10, 16.5);
        cairo_line_to(c, 17, 16.5);
        cairo_close_path(c);
      },
      0xFFFFFF);
  return canvas.Rgba();
}

std::vector<uint8_t> CursorHand() {
  Canvas canvas(64, 64);
  cairo_t* cr = canvas.Cr();
  // Drawn with the fingertip at the origin and leaned left so the tip lands on the hot spot.
  cairo_translate(cr, 2.2, 1.2);
  cairo_rotate(cr, -0.42);
  auto hand = [](cairo_t* c) {
    cairo_new_sub_path(c);
    RoundedRect(c, -3.2, 0, 6.4, 16, 3.2);        // index finger
    RoundedRect(c, 2, 9.5, 5.8, 9, 2.9);          // folded middle finger
    RoundedRect(c, 6.6, 10.5, 5.6, 8.5, 2.8);     // ring finger
    RoundedRect(c, 11, 11.8, 5, 7.5, 2.5);        // little finger
    RoundedRect(c, -3.2, 12, 19.2, 14, 5);        // palm
    cairo_new_sub_path(c);
    cairo_move_to(c, -3, 15);
    cairo_curve_to(c, -7, 12.5, -10, 14.5, -8.5, 17.5);
    cairo_line_to(c, -3, 23);
    cairo_close_path(c);                          // thumb
  };
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2);
  hand(cr);
  SetRgb(cr, 0x000000, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  hand(cr);
  SetRgb(cr, 0x000000);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetRgb(cr, 0xFFFFFF);
  cairo_fill(cr);
  // Cuff.
  RoundedRect(cr, -2.5, 25, 17.5, 5, 1.5);
  SetRgb(cr, 0x2A6ACF);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x000000);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return canvas.Rgba();
}

namespace {

// Drawn on a 64 by 64 grid and scaled, so that every size is drawn sharp from the same art.
void DrawIcon(cairo_t* cr, int size) {
  cairo_scale(cr, size / 64.0, size / 64.0);
  RoundedRect(cr, 2, 2, 60, 60, 12);
  cairo_pattern_t* felt = cairo_pattern_create_radial(26, 22, 4, 32, 32, 44);
  AddStop(felt, 0, 0x38A058);
  AddStop(felt, 1, 0x0C4A22);
  cairo_set_source(cr, felt);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(felt);
  SetRgb(cr, 0xD8B050);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  static const AnimeDeck deck;
  const struct {
    int rank, suit;
    double cx, angle;
  } cards[2] = {{13, Hearts, 25, -0.3}, {14, Spades, 38, 0.22}};
  for (const auto& c : cards) {
    cairo_save(cr);
    cairo_translate(cr, c.cx, 33);
    cairo_rotate(cr, c.angle);
    cairo_scale(cr, 0.4, 0.4);
    cairo_translate(cr, -64, -64);
    CardSheet::DrawCell(cr, deck, c.rank, c.suit);
    cairo_restore(cr);
  }
}

std::vector<uint8_t> IconPicture() {
  Canvas canvas(64, 64);
  DrawIcon(canvas.Cr(), 64);
  return canvas.Rgba();
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One-entry ICO: the image is a BMP without its file header, twice as tall as the icon (the colour
// rows and then the 1-bit AND mask, both bottom row first).
bool WriteIco(const std::string& path, const std::vector<uint8_t>& rgba, int size) {
  const uint32_t maskRow = ((uint32_t(size) + 31) / 32) * 4;
  const uint32_t colourBytes = uint32_t(size) * size * 4, maskBytes = maskRow * size;
  const uint32_t imageBytes = 40 + colourBytes + maskBytes;
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(uint8_t(size));
  out.push_back(uint8_t(size));
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, imageBytes);
  Put32(out, 22);
  Put32(out, 40);
  Put32(out, uint32_t(size));
  Put32(out, uint32_t(size) * 2);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, colourBytes + maskBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * size + x) * 4];
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
      out.push_back(p[3]);
    }
  for (int y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskRow, 0);
    for (int x = 0; x < size; ++x)
      if (rgba[(size_t(y) * size + x) * 4 + 3] < 128) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace

bool WriteIconPngs(const std::string& folder, const std::vector<int>& sizes) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  for (int size : sizes) {
    if (size < 1 || size > 1024) return false;
    Canvas canvas(size, size);
    DrawIcon(canvas.Cr(), size);
    cairo_surface_flush(canvas.Surface());
    const std::string path = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
    ok = cairo_surface_write_to_png(canvas.Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS && ok;
  }
  return ok;
}

bool WritePlatformFiles(const std::string& root) {
  bool ok = WriteIco(root + "/Dat/ico.ico", IconPicture(), 64);
  ok = WriteBmp(root + "/Dat/cursor_normal.bmp", 64, 64, CursorArrow(), 32) && ok;
  ok = WriteBmp(root + "/Dat/cursor_hover.bmp", 64, 64, CursorHand(), 32) && ok;
  return ok;
}

}  // namespace art
