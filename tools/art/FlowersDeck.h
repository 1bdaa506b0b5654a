#pragma once
// A garden deck: cream paper with climbing vines in the free corners, rose and forest-green suits,
// court figures crowned with flower wreaths in an oval of blossoms, and a sage back of rosettes.
#include "DeckStyle.h"

namespace art {

class FlowersDeck : public DeckStyle {
 public:
  std::string File() const override { return "Graphics/Cards/flowers.bmp"; }
  void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const override;
  void Ace(cairo_t* cr, const CardBox& box, int suit) const override;
  void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Back(cairo_t* cr, const CardBox& box) const override;

 protected:
  uint32_t Ink(int suit) const override { return IsRed(suit) ? 0xCC2A5A : 0x1F5A3A; }
  Face IndexFace() const override { return Face::SerifBold; }
  double IndexSize() const override { return 20; }
};

// A five-petal blossom centred on (cx, cy), r its radius (shared with the other pictures).
void Blossom(cairo_t* cr, double cx, double cy, double r, uint32_t petal, uint32_t heart, double turn = 0);
void Leaf(cairo_t* cr, double x, double y, double length, double angle, uint32_t colour);

}  // namespace art
