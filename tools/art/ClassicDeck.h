#pragma once
// The traditional deck: ivory cards, red and black suits, serif indices, double-ended court cards
// in flat red, blue, yellow and black, and a red lattice back.
#include "DeckStyle.h"

namespace art {

class ClassicDeck : public DeckStyle {
 public:
  std::string File() const override { return "Graphics/Cards/classic.bmp"; }
  void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const override;
  void Ace(cairo_t* cr, const CardBox& box, int suit) const override;
  void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Back(cairo_t* cr, const CardBox& box) const override;

 protected:
  uint32_t Ink(int suit) const override { return IsRed(suit) ? 0xC8102E : 0x141414; }
  Face IndexFace() const override { return Face::SerifCondBold; }
  double IndexSize() const override { return 21; }
};

}  // namespace art
