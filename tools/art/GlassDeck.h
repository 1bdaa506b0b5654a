#pragma once
// Cards of frosted glass: a cool sheen over the face, a clear bevelled rim through which the table
// shows, gem-cut pips (ruby, topaz, emerald, sapphire), see-through court figures, and a faceted
// crystal back.
#include "DeckStyle.h"

namespace art {

class GlassDeck : public DeckStyle {
 public:
  std::string File() const override { return "Graphics/Cards/glass.bmp"; }
  void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const override;
  void Ace(cairo_t* cr, const CardBox& box, int suit) const override;
  void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Back(cairo_t* cr, const CardBox& box) const override;
  void Edge(cairo_t* cr, const CardBox& box, bool back) const override;

 protected:
  uint32_t Ink(int suit) const override;
  Face IndexFace() const override { return Face::SansBold; }
  double IndexSize() const override { return 20; }
};

}  // namespace art
