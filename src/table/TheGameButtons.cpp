#include <cstdio>
#include <cstdlib>

#include "gfx/Draw.h"
#include "gfx/TextDrawing.h"
#include "table/TheGame.h"
#include "tablemodel/BettingRules.h"
#include "text/TextTable.h"

namespace {

const char* const ActionButtons[] = {"Raise", "Call", "Fold"};
const char* const RaiseControls[] = {"RaisePlus", "RaiseMinus", "RaisePlus2", "RaiseMinus2", "Allin"};

const char* const DoubleStepButtons[] = {"RaisePlus2", "RaiseMinus2"};
const char* const DoubleStepText = "x2";
// Room between an arrow and its label.
constexpr float LabelGap = 3;

std::string WithAmount(const char* key, int32_t amount) {
  char text[256];
  std::snprintf(text, sizeof text, "%s $%i", TheTextTable().GetText(key).c_str(), int(amount));
  return text;
}

}  // namespace

void TheGame::HideActionButtons() {
  for (const char* name : ActionButtons) {
    Buttons.SetVisible(name, false);
    Buttons.SetEnabled(name, false);
  }
  Buttons.SetCaption("Raise", TheTextTable().GetText("RaiseButton"));
  Buttons.SetCaption("Call", TheTextTable().GetText("CallButton"));
  if (params.betType == LimitBetting) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, false);
    Buttons.SetVisible(name, false);
  }
}

void TheGame::ShowActionButtons(int32_t highest, int32_t bet, int32_t stake) {
  const bool canRaise = RuledSizes() ? LegalRaise(table, table.current, params).mayRaise
                                     : params.betType == 1 || table.raises < 4;
  if (canRaise)
    Buttons.SetColors("Raise", TextColor, HoverColor);
  else
    Buttons.SetColors("Raise", DisabledColor, DisabledColor);
  Buttons.SetEnabled("Raise", canRaise);
  Buttons.SetCaption("Raise", WithAmount("RaiseButton", raiseAmount - bet));
  Buttons.SetEnabled("Call", true);
  Buttons.SetEnabled("Fold", true);
  for (const char* name : ActionButtons) Buttons.SetVisible(name, true);
  Buttons.SetCaption("Call", WithAmount("CallButton", highest - bet));
  if (highest == 0) {
    if (raiseAmount == 0) raiseAmount = stake;
    Buttons.SetCaption("Raise", WithAmount("MakeBetButton", raiseAmount));
    Buttons.SetCaption("Call", TheTextTable().GetText("CheckButton"));
  } else if (highest == bet) {
    Buttons.SetCaption("Call", TheTextTable().GetText("CheckButton"));
  }
  const Player* seat = table.current >= 0 && table.current < int32_t(table.players.size())
                           ? &table.players[size_t(table.current)]
                           : nullptr;
  // A total the stack cannot reach (the lower bound wins over the stack) goes all-in, so the
  // caption offers the all-in the seat can pay, not the total.
  if (seat && int64_t(seat->money) + seat->bet <= int64_t(raiseAmount))
    Buttons.SetCaption("Raise", WithAmount("AllinButton", seat->money + seat->bet - bet));
  if (params.betType == LimitBetting) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, true);
    Buttons.SetVisible(name, true);
  }
}

std::vector<TheGame::StepLabel> TheGame::DoubleStepLabels() {
  std::vector<StepLabel> labels;
  if (params.betType == LimitBetting) return labels;
  for (const char* name : DoubleStepButtons) {
    const ScreenButton& button = Buttons.Button(name);
    // The picture covers x to x + |width| whichever way it faces; a negative width mirrors it.
    const float pictureLeft = float(button.x);
    const float pictureRight = float(button.x + std::abs(button.right - button.x));
    const bool pointsLeft = button.right < button.x;
    const float size = float(button.textSize);
    const float width = MeasureText(DoubleStepText, size);
    StepLabel label;
    label.button = name;
    // Centred on the arrow's height, as a caption would be.
    label.y = float(button.y + button.hitHeight / 2 - button.textSize / 2);
    label.align = pointsLeft ? AlignRight : AlignLeft;
    label.x = pointsLeft ? pictureLeft - LabelGap : pictureRight + LabelGap;
    label.left = pointsLeft ? label.x - width : label.x;
    label.right = label.left + width;
    label.top = label.y;
    label.bottom = label.y + size;
    labels.push_back(label);
  }
  return labels;
}

void TheGame::DrawDoubleStepLabels() {
  for (const StepLabel& label : DoubleStepLabels()) {
    const ScreenButton& button = Buttons.Button(label.button);
    if (!button.visible) continue;
    SetColor(Buttons.hovered == label.button ? button.hoverTextColor : button.textColor);
    DrawText(DoubleStepText, label.x, label.y, float(button.textSize), label.align, true);
  }
  SetColor(OpaqueWhite);
}
