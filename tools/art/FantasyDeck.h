#pragma once
// A deck out of an old tale: aged parchment with a gilt border, crimson and ink suits with gold
// edges, court figures (an elf queen, a helmeted knight, a wizard king) under a gothic arch
// against the night sky, aces in a runic ring, and a midnight back with a dragon's eye.
#include "DeckStyle.h"

namespace art {

class FantasyDeck : public DeckStyle {
 public:
  std::string File() const override { return "Graphics/Cards/fantasy.bmp"; }
  void FaceBackground(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Pip(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) const override;
  void Ace(cairo_t* cr, const CardBox& box, int suit) const override;
  void Court(cairo_t* cr, const CardBox& box, int rank, int suit) const override;
  void Back(cairo_t* cr, const CardBox& box) const override;
  void Edge(cairo_t* cr, const CardBox& box, bool back) const override;

 protected:
  uint32_t Ink(int suit) const override { return IsRed(suit) ? 0x9A1620 : 0x1E1A30; }
  Face IndexFace() const override { return Face::SerifBold; }
  double IndexSize() const override { return 20; }
};

}  // namespace art
