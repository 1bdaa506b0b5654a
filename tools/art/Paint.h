#pragma once
// Drawing helpers shared by every picture: colours, rounded shapes, the four suit shapes, text in
// the DejaVu faces, and a seeded value noise for felt, wood and parchment grain.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

// Suit codes of the card sheets: 0 clubs, 1 diamonds, 2 hearts, 3 spades.
enum Suit { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };
inline bool IsRed(int suit) { return suit == Diamonds || suit == Hearts; }

// 0xRRGGBB with a separate alpha from 0 to 1.
void SetRgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, uint32_t rgb, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A five- (or n-) pointed star path centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// The suit's outline as a path, centred on (cx, cy), `size` units tall; flipped turns it upside down.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped = false);

enum class Face { Sans, SansBold, SansCondBold, Serif, SerifBold, SerifCondBold, SerifItalic };
void UseFace(cairo_t* cr, Face face, double size);
// Draws text with its ink box centred on (cx, cy) as the current path (the caller fills or strokes).
void CenteredTextPath(cairo_t* cr, const std::string& text, Face face, double size, double cx, double cy);
// Ink width of a text.
double TextInkWidth(cairo_t* cr, const std::string& text, Face face, double size);

// Smooth value noise in 0..1, the same for the same arguments on every run.
double Noise(double x, double y, uint32_t seed);
// Sum of four octaves of Noise, in 0..1.
double Fractal(double x, double y, uint32_t seed);
// Integer hash in 0..1 for scattering details.
double Hash01(uint32_t a, uint32_t b, uint32_t seed);

// Releases the font faces (at the end of the run).
void ReleaseFaces();

}  // namespace art
