#pragma once
// The pot panel at the right of the table: the word "Pot", the amount (running down while it is
// paid out), the golden "+$" label that hops once when chips come in, and the stake line with the
// blind markers (or the ante in Seven Card Stud).
#include <string>
#include <vector>

#include "gfx/ColorWord.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Pot.h"

struct PotText {
  std::string text;
  float x = 0, y = 0, size = 0;
  int align = 0;
  ColorWord color = OpaqueWhite;
};

struct PotView {
  int shownAmount = 0;           // the figure after "$"
  std::vector<PotText> texts;    // in drawing order, after the separator and the "Pot" word
  int smallBlindMarkerX = 0, smallBlindMarkerY = 0;
  int bigBlindMarkerX = 0, bigBlindMarkerY = 0;
  bool blindMarkers = false;     // the flop games show the two blind markers
};

// What the panel shows now; clears `recentlyAdded` once its label has run out.
PotView LayoutPot(Pot& pot, int32_t stake, GameKind kind);
// Draws the panel: the separator, "Pot", then the layout.
void DrawPot(Pot& pot, int32_t stake, GameKind kind);
