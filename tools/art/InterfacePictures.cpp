/*
 * Renders the game's interface pictures and saves each as a 32-bit bitmap below a given root
 * folder. Most are drawn on a canvas with a few shared painters for panels, chips, gold strokes
 * and lettering, while the glows and the list gradient are computed pixel by pixel and handed
 * straight to the bitmap writer. Cards in the title, loading and game-type pictures come from the
 * default deck's own cell painter, scaled and turned, so they follow changes to that deck. Each
 * picture function reports whether its files were written, and the entry point attempts all of
 * them before returning the combined result.
 */
#include "InterfacePictures.h"

#include <algorithm>
#include <cmath>

#include "AnimeDeck.h"
#include "BmpWriter.h"
#include "Canvas.h"
#include "CardSheet.h"
#include "Paint.h"
#include "PlatformFiles.h"

namespace art {
namespace {

const uint32_t GoldLight = 0xF6DC8A, Gold = 0xC9A04A, GoldDark = 0x7A5A18;

// Strokes and uses up whatever path the caller has built. `top` and `bottom` say where the light
// and dark ends of the gold fall, so they should match the shape's vertical extent.
void GoldStroke(cairo_t* cr, double top, double bottom, double width) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(g, 0, GoldLight);
  AddStop(g, 0.5, Gold);
  AddStop(g, 1, GoldDark);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
}

// Draws one card of the default deck, `height` tall, centred on (cx, cy) and turned by `angle`.
void MiniCard(cairo_t* cr, int rank, int suit, double cx, double cy, double height, double angle) {
  // One deck object is built on the first call and shared by every later card.
  static const AnimeDeck deck;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // The cell is treated as 128 units square with its centre at (64, 64). Cairo applies the latest
  // transform first, so the cell is centred on the origin, scaled, turned and then moved into
  // place. A height of 96 gives a scale of 0.75.
  const double k = height / 128;
  cairo_scale(cr, k, k);
  cairo_translate(cr, -64, -64);
  CardSheet::DrawCell(cr, deck, rank, suit);
  cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
  // Stacks rounded rectangles from the widest inwards, each with a thin share of the alpha, so the
  // darkness grows towards the shape. Spread 8 and alpha 0.35 give layers of about 0.044, which
  // reach roughly 0.3 where all eight overlap. A spread below 1 draws nothing.
  for (int i = int(spread); i >= 1; --i) {
    RoundedRect(cr, x - i, y - i + 3, w + 2 * i, h + 2 * i, r + i);
    SetRgb(cr, 0x000000, alpha / spread);
    cairo_fill(cr);
  }
}

// A seat window: dark glass with a gold rim and a lighter strip for the name.
void SeatPanel(cairo_t* cr, double x, double y, double w, double h, double r, double nameStrip) {
  SoftShadow(cr, x, y, w, h, r, 8, 0.35);
  RoundedRect(cr, x, y, w, h, r);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(body, 0, 0x23332C, 0.86);
  AddStop(body, 1, 0x050907, 0.8);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, r);
  // The name strip is a plain rectangle, so without this clip its square corners would stick out
  // of the rounded window.
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, nameStrip);
  cairo_pattern_t* strip = cairo_pattern_create_linear(0, y, 0, y + nameStrip);
  AddStop(strip, 0, 0xFFFFFF, 0.22);
  AddStop(strip, 1, 0xFFFFFF, 0.06);
  cairo_set_source(cr, strip);
  cairo_fill(cr);
  cairo_pattern_destroy(strip);
  // The half unit centres the one-unit line on a pixel row, which keeps it from blurring over two.
  cairo_move_to(cr, x + 10, y + nameStrip + 0.5);
  cairo_line_to(cr, x + w - 10, y + nameStrip + 0.5);
  SetRgb(cr, Gold, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Inset by half the stroke width, so the 2-unit gold rim stays inside the window's edge.
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r - 1);
  GoldStroke(cr, y, y + h, 2);
  // This dark line covers 3 to 4 units from the edge, leaving one unit of glass between it and the
  // gold.
  RoundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, r - 3);
  SetRgb(cr, 0x000000, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

bool SeatWindows(const std::string& dir) {
  Canvas comp(256, 256);
  SeatPanel(comp.Cr(), 32, 30, 185, 80, 12, 24);
  bool ok = comp.Save(dir + "player.bmp", 32);
  Canvas human(512, 512);
  SeatPanel(human.Cr(), 50, 120, 400, 155, 16, 26);
  // The save stands before `&& ok` so that the second window is written even when the first one
  // failed.
  return human.Save(dir + "playerwindow.bmp", 32) && ok;
}

void Chip(cairo_t* cr, double cx, double cy, double r, uint32_t colour, uint32_t stripe) {
  cairo_arc(cr, cx + 0.8, cy + 1.2, r, 0, 2 * M_PI);
  SetRgb(cr, 0x000000, 0.4);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetRgb(cr, colour);
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    // The edge marks are short thick arcs, each about 19 degrees wide in a 45-degree step. The
    // radius is reduced by half the line width, so with r = 13 they cover 9 to 13 and end flush
    // with the rim.
    cairo_arc(cr, cx, cy, r - 2, a - 0.17, a + 0.17);
    SetRgb(cr, stripe);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // At 0.66 of the radius this disc stays clear of the edge marks: 8.58 against 9 when r is 13.
  cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, r);
  AddStop(g, 0, 0xFFFFFF, 0.35);
  AddStop(g, 1, 0xFFFFFF, 0);
  SetRgb(cr, colour);
  // The plain colour goes down first and the path is kept, because the highlight is translucent
  // and needs that colour beneath it.
  cairo_fill_preserve(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
  SetRgb(cr, 0x000000, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void ChipLabel(cairo_t* cr, const std::string& text, double cx, double cy, double size, uint32_t colour) {
  CenteredTextPath(cr, text, Face::SansCondBold, size, cx, cy);
  SetRgb(cr, colour);
  cairo_fill(cr);
}

bool Markers(const std::string& dir) {
  // Four 32-unit cells lie side by side with centres at x = 16, 48, 80 and 112. Radius 13 leaves
  // room for the offset shadow within each cell.
  Canvas canvas(128, 32);
  cairo_t* cr = canvas.Cr();
  // Dealer: a white puck.
  cairo_arc(cr, 16.8, 17.2, 13, 0, 2 * M_PI);
  SetRgb(cr, 0x000000, 0.4);
  cairo_fill(cr);
  cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
  cairo_pattern_t* puck = cairo_pattern_create_radial(12, 11, 1, 16, 16, 14);
  AddStop(puck, 0, 0xFFFFFF);
  AddStop(puck, 1, 0xC8C8C0);
  cairo_set_source(cr, puck);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(puck);
  SetRgb(cr, 0x404040);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ChipLabel(cr, "D", 16, 16, 17, 0x111111);
  Chip(cr, 48, 16, 13, 0x1E5AC8, 0xFFFFFF);
  ChipLabel(cr, "SB", 48, 16, 11, 0xFFFFFF);
  Chip(cr, 80, 16, 13, 0xF0B020, 0x3A2A00);
  ChipLabel(cr, "BB", 80, 16, 11, 0x201400);
  Chip(cr, 112, 16, 13, 0xC81E2E, 0xFFFFFF);
  // A star standing on two points reaches further above its centre than below, here 6.5 against
  // about 5.3, so it sits half a unit low to look centred.
  StarPath(cr, 112, 16.5, 6.5, 2.8, 5);
  SetRgb(cr, 0xFFFFFF);
  cairo_fill(cr);
  return canvas.Save(dir + "dealer.bmp", 32);
}

bool WinnerRibbon(const std::string& dir) {
  Canvas canvas(128, 32);
  cairo_t* cr = canvas.Cr();
  // Folded tails behind the band.
  for (int side = -1; side <= 1; side += 2) {
    // The tails run from x = 20 out to 2 and from 108 out to 126. The band, drawn later from 14 to
    // 114, hides their inner ends.
    double x0 = 64 + side * 44, x1 = 64 + side * 62;
    cairo_move_to(cr, x0, 9);
    cairo_line_to(cr, x1, 9);
    // This point lies 6 units back towards the middle and cuts the notch in the tail's end.
    cairo_line_to(cr, x1 - side * 6, 15.5);
    cairo_line_to(cr, x1, 22);
    cairo_line_to(cr, x0, 22);
    cairo_close_path(cr);
    SetRgb(cr, 0x9A6A10);
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x4A3000);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  RoundedRect(cr, 14, 6, 100, 16, 3);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 6, 0, 22);
  AddStop(band, 0, 0xFFF0A0);
  AddStop(band, 0.45, 0xE8B830);
  AddStop(band, 1, 0xA87410);
  cairo_set_source(cr, band);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(band);
  SetRgb(cr, 0x5A3A00);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = -2; i <= 2; ++i) {
    // The middle place is left free for the crown, so stars stand at x = 26, 45, 83 and 102.
    if (i == 0) continue;
    StarPath(cr, 64 + i * 19, 14, 5, 2.1, 5);
    SetRgb(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x8A5A00);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // Crown in the middle, rising above the band.
  cairo_move_to(cr, 55, 20);
  cairo_line_to(cr, 54, 6);
  cairo_line_to(cr, 59.5, 11);
  cairo_line_to(cr, 64, 2);
  cairo_line_to(cr, 68.5, 11);
  cairo_line_to(cr, 74, 6);
  cairo_line_to(cr, 73, 20);
  cairo_close_path(cr);
  SetRgb(cr, 0xFFD84A);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x5A3A00);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, 64, 15.5, 2, 0, 2 * M_PI);
  SetRgb(cr, 0xD0203A);
  cairo_fill(cr);
  return canvas.Save(dir + "winer.bmp", 32);
}

// White pictures whose alpha is the shape; the game tints them with its colour.
bool Glows(const std::string& dir) {
  std::vector<uint8_t> round(256 * 256 * 4), halo(256 * 256 * 4);
  // The seat glow surrounds the window and the cards below it (window at (34.5, 31), 185x80).
  const double rx0 = 40, ry0 = 36, rx1 = 214, ry1 = 168, rr = 20;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Samples are taken at pixel centres, which keeps the glow symmetrical about 128.
      double px = x + 0.5, py = y + 0.5;
      double d = std::hypot(px - 128, py - 128) / 128;
      // Beyond the circle that touches the picture's edges, 1 - d is negative, and a fractional
      // power of it would not be a number, hence the floor at zero. Halfway out, 0.5 to the power
      // 1.8 times 0.9 is about 0.26, stored as 66.
      double a = std::pow(std::max(0.0, 1 - d), 1.8) * 0.9;
      uint8_t* p = &round[(size_t(y) * 256 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
      // qx and qy measure how far the pixel lies outside the rectangle left after insetting by the
      // corner radius, and are zero within it. Subtracting `rr` from their length gives a distance
      // to the rounded outline that is negative inside.
      double qx = std::max({rx0 + rr - px, 0.0, px - (rx1 - rr)});
      double qy = std::max({ry0 + rr - py, 0.0, py - (ry1 - rr)});
      double sd = std::hypot(qx, qy) - rr;
      // Both formulas give 0.85 on the outline, so no seam shows there. Inside, the glow sinks to
      // about 0.59 at a distance of -20; outside, it fades to about 0.31 at 12 pixels.
      double h = sd < 0 ? 0.55 + 0.3 * std::exp(sd / 10) : 0.85 * std::exp(-sd / 12);
      uint8_t* q = &halo[(size_t(y) * 256 + x) * 4];
      q[0] = q[1] = q[2] = 255;
      q[3] = uint8_t(std::clamp(h, 0.0, 1.0) * 255 + 0.5);
    }
  bool ok = WriteBmp(dir + "glow.bmp", 256, 256, round, 32);
  return WriteBmp(dir + "playerglow.bmp", 256, 256, halo, 32) && ok;
}

bool CheckMark(const std::string& dir) {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.Cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A stroke uses up its path, so the tick is rebuilt for each pass. The dark pass is 7.5 wide and
  // the bright one 4.5, which leaves a rim of 1.5 on either side.
  auto tick = [cr]() {
    cairo_move_to(cr, 5, 18);
    cairo_line_to(cr, 12.5, 26);
    cairo_line_to(cr, 27, 5);
  };
  tick();
  SetRgb(cr, 0x000000, 0.7);
  cairo_set_line_width(cr, 7.5);
  cairo_stroke(cr);
  tick();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 26);
  AddStop(g, 0, 0xE8FF70);
  AddStop(g, 1, 0x3CC840);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  return canvas.Save(dir + "check.bmp", 32);
}

bool ProfileListPanel(const std::string& dir) {
  Canvas canvas(512, 512);
  cairo_t* cr = canvas.Cr();
  // The list rows are 41 units apart from 96 down (the names are drawn by the game).
  const double x = 96, y = 86, w = 328, h = 350;
  SoftShadow(cr, x, y, w, h, 18, 10, 0.4);
  RoundedRect(cr, x, y, w, h, 18);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(g, 0, 0x10241A, 0.8);
  AddStop(g, 1, 0x040806, 0.75);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 8; ++i) {
    // Rows are 38 high in steps of 41, so 3 units separate them. The eighth runs from 383 to 421,
    // inside the panel's bottom edge at 436.
    double ry = 96 + 41 * i;
    RoundedRect(cr, x + 10, ry, w - 20, 38, 8);
    SetRgb(cr, 0xFFFFFF, i % 2 ? 0.04 : 0.08);
    cairo_fill(cr);
  }
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, 17);
  GoldStroke(cr, y, y + h, 2);
  return canvas.Save(dir + "profilelist.bmp", 32);
}

bool ListGradient(const std::string& dir) {
  std::vector<uint8_t> px(256 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 256; ++x) {
      double u = (x + 0.5) / 256, v = (y + 0.5) / 32;
      // Rises from 0 to 1 over the outer fifth at either end and is flat between; at u = 0.1 it is
      // 0.5.
      double across = std::min(1.0, std::min(u, 1 - u) * 5);
      double down = std::sin(M_PI * v);
      // The cubic smooths the start and end of that ramp. The vertical factor stays between 0.35
      // and 1, so the bar thins towards its top and bottom without vanishing, and the product
      // needs no clamping.
      double a = across * across * (3 - 2 * across) * (0.35 + 0.65 * down * down);
      uint8_t* p = &px[(size_t(y) * 256 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(a * 255 + 0.5);
    }
  return WriteBmp(dir + "listgradient.bmp", 256, 32, px, 32);
}

void GoldText(cairo_t* cr, const std::string& text, Face face, double size, double cx, double cy, double outline) {
  cairo_save(cr);
  // The shadow is the same lettering moved right and down with a heavier outline. The restore also
  // discards its line settings, so they are set again for the real text.
  cairo_translate(cr, 3, 4);
  CenteredTextPath(cr, text, face, size, cx, cy);
  SetRgb(cr, 0x000000, 0.55);
  cairo_set_line_width(cr, outline * 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  CenteredTextPath(cr, text, face, size, cx, cy);
  SetRgb(cr, 0x2A1800);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke straddles the letter edges and the gold fill then covers its inner half, so an
  // outline of 3 shows as 1.5 around each letter.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - size * 0.4, 0, cy + size * 0.4);
  AddStop(g, 0, 0xFFF6C0);
  // The drop from bright to dark between 0.45 and 0.55 is what makes the letters look like
  // polished metal.
  AddStop(g, 0.45, 0xF2C84A);
  AddStop(g, 0.55, 0xC8901E);
  AddStop(g, 1, 0xF0D070);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

bool Title(const std::string& dir) {
  Canvas canvas(512, 256);
  cairo_t* cr = canvas.Cr();
  // Only x 0..426 and y 68..256 of the picture are on screen.
  MiniCard(cr, 14, Spades, 150, 128, 96, -0.35);
  // Later cards overlap earlier ones. The group is centred on x = 213, the middle of the 426
  // visible columns.
  MiniCard(cr, 14, Hearts, 213, 118, 96, 0);
  MiniCard(cr, 14, Diamonds, 276, 128, 96, 0.35);
  GoldText(cr, "POKER", Face::SerifBold, 92, 213, 176, 3);
  for (int s = 0; s < 4; ++s) {
    // Subtracting 1.5 centres four symbols on 213, at x = 168, 198, 228 and 258.
    double x = 213 + (s - 1.5) * 30;
    SuitPath(cr, s, x, 232, 18);
    SetRgb(cr, IsRed(s) ? 0xE8203A : 0xF4F4F4);
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x000000, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 213 + side * 70, 232);
    cairo_line_to(cr, 213 + side * 170, 232);
    GoldStroke(cr, 230, 234, 2);
  }
  return canvas.Save(dir + "title.bmp", 32);
}

bool LoadingPicture(const std::string& dir) {
  Canvas canvas(512, 256);
  cairo_t* cr = canvas.Cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(256, 140, 10, 256, 140, 150);
  AddStop(glow, 0, 0xFFE8A0, 0.55);
  AddStop(glow, 1, 0xFFE8A0, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // A royal flush fanned out from a point below the cards.
  const int ranks[5] = {10, 11, 12, 13, 14};
  for (int i = 0; i < 5; ++i) {
    // Angles run from -0.56 to 0.56 radians around a pivot at (256, 300). Each card is turned by
    // the angle that places it, so it stands along its own radius. The first lands near (176, 153)
    // and the middle one at (256, 130), after the lift of 20.
    double a = (i - 2) * 0.28;
    double cx = 256 + std::sin(a) * 150, cy = 300 - std::cos(a) * 150;
    MiniCard(cr, ranks[i], Spades, cx, cy - 20, 150, a);
  }
  return canvas.Save(dir + "loadwait.bmp", 32);
}

void Label(cairo_t* cr, const std::string& text, double cx, double cy) {
  CenteredTextPath(cr, text, Face::SansCondBold, 17, cx, cy);
  SetRgb(cr, 0x000000, 0.85);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The dark outline goes under the light fill, which keeps the letters readable over cards and
  // felt.
  cairo_stroke_preserve(cr);
  SetRgb(cr, 0xFFF4C0);
  cairo_fill(cr);
}

bool GameTypes(const std::string& dir) {
  Canvas canvas(1024, 128);
  cairo_t* cr = canvas.Cr();
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    // Each frame is drawn in its own 0 to 256 coordinates. The save and restore around it stop the
    // shifts from adding up.
    cairo_translate(cr, k * 256, 0);
    // A felt plate in the middle 190 units of the frame.
    RoundedRect(cr, 36, 4, 184, 120, 14);
    cairo_pattern_t* g = cairo_pattern_create_radial(128, 50, 10, 128, 64, 110);
    AddStop(g, 0, 0x2E8A4A);
    AddStop(g, 1, 0x0C3A1E);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    GoldStroke(cr, 4, 124, 2.5);
    switch (k) {
      case 0: {
        const int r[4] = {14, 13, 12, 11}, s[4] = {Spades, Hearts, Clubs, Diamonds};
        for (int i = 0; i < 4; ++i) MiniCard(cr, r[i], s[i], 128 + (i - 1.5) * 27, 52, 78, (i - 1.5) * 0.16);
        Label(cr, "OMAHA", 128, 106);
        break;
      }
      case 1:
        MiniCard(cr, 14, Spades, 112, 52, 80, -0.16);
        MiniCard(cr, 14, Hearts, 144, 52, 80, 0.16);
        Label(cr, "TEXAS HOLD'EM", 128, 106);
        break;
      case 2: {
        for (int i = 0; i < 7; ++i) {
          // The first two cards and the last pass rank 0 instead of a face rank. The four between
          // them show ranks 11 to 14, and (i * 3) % 4 gives those four different suits: 2, 1, 0,
          // 3.
          bool down = i < 2 || i == 6;
          MiniCard(cr, down ? 0 : 9 + i, (i * 3) % 4, 128 + (i - 3) * 22, 50, 70, 0);
        }
        Label(cr, "SEVEN CARD STUD", 128, 106);
        break;
      }
      default:
        // The stack is drawn from the bottom up, y = 78 to 50, so each chip covers part of the one
        // below.
        for (int i = 0; i < 5; ++i) Chip(cr, 128, 78 - i * 7, 22, i % 2 ? 0xC81E2E : 0x1E5AC8, 0xFFFFFF);
        break;
    }
    cairo_restore(cr);
  }
  return canvas.Save(dir + "gametypes.bmp", 32);
}

bool CursorCopies(const std::string& dir) {
  // Both cursors come ready-made as 64x64 pixel arrays, so no canvas is needed.
  bool ok = WriteBmp(dir + "cursor.bmp", 64, 64, CursorArrow(), 32);
  return WriteBmp(dir + "cursor1.bmp", 64, 64, CursorHand(), 32) && ok;
}

}  // namespace

bool WriteInterfacePictures(const std::string& root) {
  const std::string dir = root + "/Graphics/Interface/";
  // The call stands to the left of `&& ok` in the lines below. Swapped round, the first failure
  // would skip every later picture.
  bool ok = SeatWindows(dir);
  ok = Markers(dir) && ok;
  ok = WinnerRibbon(dir) && ok;
  // The glows go to the Player folder, not to the Interface folder used by the others.
  ok = Glows(root + "/Graphics/Player/") && ok;
  ok = CheckMark(dir) && ok;
  ok = ProfileListPanel(dir) && ok;
  ok = ListGradient(dir) && ok;
  ok = Title(dir) && ok;
  ok = LoadingPicture(dir) && ok;
  ok = GameTypes(dir) && ok;
  ok = CursorCopies(dir) && ok;
  return ok;
}

}  // namespace art
