#include "tableview/PotDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Format.h"
#include "cards/TablePace.h"
#include "gfx/Draw.h"
#include "gfx/Numeric.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "tableview/SeatDisplay.h"
#include "text/TextTable.h"

namespace {

constexpr float PotLabelRightEdge = 1020;  // logical x the "+$" label must end before

void DrawPotView(Pot& pot, const PotView& view);

PotText Text(std::string text, float x, float y, float size, int align, ColorWord color = OpaqueWhite) {
  return PotText{std::move(text), x, y, size, align, color};
}

}  // namespace

PotView LayoutPot(Pot& pot, int32_t stake, GameKind kind) {
  int amount = pot.total;
  // The amount runs down in 2.5 s of the normal pace after each side pot is taken.
  if (pot.awarding)
    amount = int(PercentOf(float(pot.total), float(100 - pot.awardTimer.Elapsed() / TablePace() * 40)));
  return LayoutPot(pot, stake, kind, amount);
}

int32_t PotFigure(TableState& table) {
  int64_t figure = table.pot.total;
  for (Player& seat : table.players) figure += seat.bet - PaidSoFar(seat);
  return int32_t(std::max<int64_t>(figure, 0));
}

void NoteBetsAdded(Pot& pot, int32_t added) {
  if (added <= 0) return;
  const bool running = pot.recentlyAdded > 0 && pot.addTimer.Elapsed() < 1.0;
  pot.recentlyAdded = (running ? pot.recentlyAdded : 0) + added;
  pot.addTimer.Start(1.0);
}

PotView LayoutTablePot(TableState& table, GameKind kind) {
  const int32_t figure = PotFigure(table);
  PotView view = LayoutPot(table.pot, table.stake, kind, figure);
  // While bets lie in front of the seats, the chips already in the middle, under the stake line.
  if (!table.pot.awarding && table.pot.total > 0 && figure != table.pot.total) {
    TextTable& texts = TheTextTable();
    view.texts.push_back(Text(Format("%s $%i", texts.GetText("PotMiddle").c_str(), table.pot.total), 844, 610,
                              texts.GetNumber("PotMiddle"), AlignCenter, MakeColor(200, 220, 200)));
  }
  return view;
}

void DrawPot(TableState& table, GameKind kind) { DrawPotView(table.pot, LayoutTablePot(table, kind)); }

PotView LayoutPot(Pot& pot, int32_t stake, GameKind kind, int32_t figure) {
  PotView view;
  view.shownAmount = figure < 0 ? 0 : figure;

  double added = pot.addTimer.Elapsed();
  float bounce = float(std::sin(added * 3.14) * 5);
  if (added > 1.0) {
    bounce = 0;
    pot.recentlyAdded = 0;
  }
  view.texts.push_back(Text(Format("$%i", view.shownAmount), 934, 540, 30, AlignRight));
  if (pot.recentlyAdded > 0 && added < 1.0) {
    // Beside the pot figure, made smaller where a long amount would run off the screen (above
    // the figure it would run into the bet line of the seat beside the panel).
    const std::string label = Format("+$%i", pot.recentlyAdded);
    // Scaled by the width at the hop's largest size, so that the label keeps one place and shape.
    const float fit = std::min(1.0f, (PotLabelRightEdge - 944) / TextWidth(label, 25));
    view.texts.push_back(Text(label, 944, 540 - bounce, (20 + bounce) * fit, AlignLeft, MakeColor(228, 188, 0)));
  }

  if (kind == StudKind) {
    std::string line = Format("%s - $%i", TheTextTable().GetText("ANTE").c_str(), stake);
    view.texts.push_back(Text(line, 844, 585, 20, AlignCenter));
    return view;
  }
  std::string small = Format("- $%i", stake / 2);
  int w1 = int(MeasureText(small, 20));
  view.texts.push_back(Text(small, float(855 - w1), 585, 20, AlignCenter));
  view.smallBlindMarkerX = 819 - w1 / 2 - w1;
  view.smallBlindMarkerY = 580;
  std::string big = Format("- $%i", stake);
  int w2 = int(MeasureText(big, 20));
  view.texts.push_back(Text(big, float(865 + w2), 585, 20, AlignCenter));
  view.bigBlindMarkerX = 829 + w2 - w2 / 2;
  view.bigBlindMarkerY = 580;
  view.blindMarkers = true;
  return view;
}

namespace {

void DrawPotView(Pot& pot, const PotView& view) {
  DrawFramedQuad(744, 570, 200, 1, MakeColor(255, 255, 255, 30), OpaqueWhite, 0, 0);
  SetProjectionMode(1);
  SetColor(MakeColor(50, 250, 100));
  DrawTextByKey("Pot", 754, 540, AlignLeft);
  for (const PotText& t : view.texts) {
    SetColor(t.color);
    DrawText(t.text, t.x, t.y, t.size, t.align);
  }
  if (view.blindMarkers) {
    SetColor(OpaqueWhite);
    pot.markerSprite.frame = 1;
    pot.markerSprite.Draw2D(view.smallBlindMarkerX, view.smallBlindMarkerY);
    pot.markerSprite.frame = 2;
    pot.markerSprite.Draw2D(view.bigBlindMarkerX, view.bigBlindMarkerY);
  }
}

}  // namespace
