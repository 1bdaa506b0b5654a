#include <cstdio>

#include "table/TheGame.h"
#include "text/TextTable.h"

namespace {

const char* const ActionButtons[] = {"Raise", "Call", "Fold"};
const char* const RaiseControls[] = {"RaisePlus", "RaiseMinus", "RaisePlus2", "RaiseMinus2", "Allin"};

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
  if (params.betType != 1) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, false);
    Buttons.SetVisible(name, false);
  }
}

void TheGame::ShowActionButtons(int32_t highest, int32_t bet, int32_t stake) {
  const bool canRaise = params.betType == 1 || table.raises < 4;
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
  if (seat && seat->money + seat->bet == raiseAmount)
    Buttons.SetCaption("Raise", WithAmount("AllinButton", raiseAmount - bet));
  if (params.betType != 1) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, true);
    Buttons.SetVisible(name, true);
  }
}
