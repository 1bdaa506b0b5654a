#pragma once
// The pot panel at the right of the table: the word "Pot", the amount (counting down while it is
// paid out), the golden "+$" label that hops once when chips come in, and the stake line with the
// blind markers (or the ante in Seven Card Stud).
#include <string>
#include <vector>

#include "gfx/ColorWord.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Pot.h"
#include "tablemodel/TableState.h"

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

// What the panel shows now; clears `recentlyAdded` once its label has run out. The figure is
// `total`, running down in 2.5 s of the normal pace after each side pot is taken.
PotView LayoutPot(Pot& pot, int32_t stake, GameKind kind);
// The same with the figure given.
PotView LayoutPot(Pot& pot, int32_t stake, GameKind kind, int32_t figure);

// The whole pot at the table: every chip in the middle and in the bets in front of the seats, less
// what the winners' money lines have counted of their payouts (SeatDisplay.h), so that the
// payout counts the pot down by just what it counts the winners up.
int32_t PotFigure(TableState& table);
// The panel of the table: LayoutPot with PotFigure and, while bets lie in front of the seats and
// chips in the middle, a line under the stake line with the chips in the middle ("PotMiddle").
PotView LayoutTablePot(TableState& table, GameKind kind);
// Draws LayoutTablePot: the separator, "Pot", then the layout.
void DrawPot(TableState& table, GameKind kind);
// Chips that came into the bets this frame (ChipView::betsAdded): the panel's "+$" label hops
// for them, added to a label still running. With PotFigure the bets go into the middle with
// Pot::Collect, which adds nothing to the figure and so no label.
void NoteBetsAdded(Pot& pot, int32_t added);
