#include <algorithm>
#include <string>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "settings/PlayerSettings.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

constexpr ColorWord FigureColor = MakeColor(120, 220, 255, 255);
constexpr float FigureSize = 28, FigureGap = 2;

}  // namespace

void TheGame::ToggleOdds() {
  showOdds = !showOdds;
  PlayerSettings settings = CurrentSettings();
  settings.showOdds = showOdds;
  SetCurrentSettings(settings);
  SaveSettings();
}

std::optional<double> TheGame::ShownOdds() {
  if (!showOdds) return std::nullopt;
  return odds.Chance(table, params);
}

void TheGame::DrawOdds() {
  // The button is lit while the figure is on.
  Buttons.SetColors("Odds", showOdds ? SwitchOnColor : CaptionColor, CaptionHoverColor);
  const std::optional<double> chance = ShownOdds();
  if (!chance) return;
  SetProjectionMode(1);
  const float centre = float(OddsFigureX);
  const float top = float(OddsFigureTop);
  TextTable& texts = TheTextTable();
  SetColor(FigureColor);
  DrawText(texts.GetText("OddsWinChance"), centre, top, texts.GetNumber("OddsWinChance"), AlignCenter, true);
  DrawText(WinChanceText(*chance), centre, top + texts.GetNumber("OddsWinChance") + FigureGap, FigureSize,
           AlignCenter, true);
  SetColor(OpaqueWhite);
}

TheGame::OddsPlace TheGame::OddsFigureBox() {
  const std::optional<double> chance = ShownOdds();
  if (!chance) return {};
  TextTable& texts = TheTextTable();
  const float labelSize = texts.GetNumber("OddsWinChance");
  const float half = std::max(MeasureText(texts.GetText("OddsWinChance"), labelSize),
                              MeasureText(WinChanceText(*chance), FigureSize)) / 2;
  const float top = float(OddsFigureTop);
  return {float(OddsFigureX) - half, top, float(OddsFigureX) + half, top + labelSize + FigureGap + FigureSize};
}
