#pragma once
// One look of the card sheets. The sheet lays the cards out (cells, corner indices, pip positions)
// and asks its style for each layer; a style overrides what makes it different.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "Paint.h"

namespace art {

// Where the card lies in its 128 by 128 cell: a portrait card centred left to right, the rest of
// the cell transparent (the game draws the whole cell, square).
struct CardBox {
  double x = 18, y = 1, w = 92, h = 126, r = 7;
  double Cx() const { return x + w / 2; }
  double Cy() const { return y + h / 2; }
};

class DeckStyle {
 public:
  virtual ~DeckStyle() = default;

  // File written under the data root, e.g. "Graphics/Cards/anime.bmp".
  virtual std::string File() const = 0;

  // The card's ground, drawn clipped to the card's rounded shape.
  virtual void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const = 0;
  // One suit symbol centred on (cx, cy), `size` tall.
  virtual void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const = 0;
  // The top-left corner index; the sheet turns the card to draw the bottom-right one.
  virtual void Index(cairo_t* cr, const CardBox& box, int rank, int suit) const;
  virtual void Ace(cairo_t* cr, const CardBox& box, int suit) const;
  virtual void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const = 0;
  // The back, clipped to the card shape like the faces.
  virtual void Back(cairo_t* cr, const CardBox& box) const = 0;
  // Outline over the finished card, not clipped.
  virtual void Edge(cairo_t* cr, const CardBox& box, bool back) const;

  virtual double PipSize() const { return 17; }

 protected:
  virtual uint32_t Ink(int suit) const { return IsRed(suit) ? 0xD0102A : 0x111111; }
  virtual Face IndexFace() const { return Face::SansCondBold; }
  virtual double IndexSize() const { return 22; }
  // Draws the rank text of the index centred on (cx, cy) as a path, squeezed to `maxWidth`.
  void RankPath(cairo_t* cr, int rank, double cx, double cy, double maxWidth) const;

 public:
  static std::string RankText(int rank);
};

}  // namespace art
