#pragma once
// The default deck: bright and illustrated. Four vivid suit colours with glossy pips, big corner
// indices that stay readable at half size, court cards as illustrated portraits on a coloured
// panel, and a star-burst back.
#include "DeckStyle.h"

namespace art {

class AnimeDeck : public DeckStyle {
 public:
  std::string File() const override { return "Graphics/Cards/anime.bmp"; }
  void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const override;
  void Index(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Ace(cairo_t* cr, const CardBox& box, int suit) const override;
  void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Back(cairo_t* cr, const CardBox& box) const override;
  void Edge(cairo_t* cr, const CardBox& box, bool back) const override;

 protected:
  uint32_t Ink(int suit) const override;
  Face IndexFace() const override { return Face::SansBold; }
  double IndexSize() const override { return 21; }
};

}  // namespace art
