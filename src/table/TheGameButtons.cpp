#include <cstdio>
#include <cstdlib>

#include "gfx/Draw.h"
#include "gfx/TextDrawing.h"
#include "table/TheGame.h"
#include "tablemodel/BettingRules.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

const char* const ActionButtons[] = {"Raise", "Call", "Fold"};
// Every control of the raise amount, shown with the action buttons in games that have them.
const char* const RaiseControls[] = {"RaiseMin",  "RaiseHalfPot", "RaiseThreeQuartersPot", "RaisePot",
                                     "Allin",     "RaisePlus",    "RaiseMinus",            "RaisePlus2",
                                     "RaiseMinus2"};
const char* const FoldAnswers[] = {"FoldYes", "FoldNo"};

constexpr ColorWord AmountText = MakeColor(0, 255, 55, 255);
// The typed amount outside the legal range: the field and its note show the total it became.
constexpr ColorWord ClampedText = MakeColor(255, 190, 60, 255);

// The row of presets above the slider's row, right of the field.
constexpr int PresetY = 628, PresetHeight = 30, PresetWidth = 72, PresetLeft = 642, PresetGap = 4;
constexpr int PresetTextSize = 16;
// The halving and doubling buttons at the two ends of the slider's row, the arrows within them.
// The code page has no one-glyph half or times sign, so the captions spell them.
constexpr int StepButtonWidth = 42;
const char* const HalveCaption = "1/2";
const char* const DoubleCaption = "x2";

// The fold question: a box over the middle of the table.
constexpr float QuestionX = 212, QuestionY = 280, QuestionWidth = 600, QuestionHeight = 150;

std::string WithAmount(const char* key, int32_t amount) {
  char text[256];
  std::snprintf(text, sizeof text, "%s $%i", TheTextTable().GetText(key).c_str(), int(amount));
  return text;
}

}  // namespace

void TheGame::CreateRaiseControls() {
  TextTable& texts = TheTextTable();
  Buttons.AddButton("FoldYes", 262, 350, 220, 60, 0, 0, texts.GetText("QUITYES"), int(texts.GetNumber("QUITYES")),
                    CaptionColor, CaptionHoverColor, "Button");
  Buttons.AddButton("FoldNo", 542, 350, 220, 60, 0, 0, texts.GetText("QUITNO"), int(texts.GetNumber("QUITNO")),
                    CaptionColor, CaptionHoverColor, "Button");
  for (const char* name : FoldAnswers) {
    Buttons.SetVisible(name, false);
    Buttons.SetEnabled(name, false);
  }
  if (!HasRaiseControls()) return;
  const char* const presetKeys[][2] = {{"RaiseMin", "RaiseMinButton"},
                                       {"RaiseHalfPot", "RaiseHalfPotButton"},
                                       {"RaiseThreeQuartersPot", "RaiseThreeQuartersPotButton"},
                                       {"RaisePot", "RaisePotButton"},
                                       {"Allin", "AllinButton"}};
  int x = PresetLeft;
  for (const auto& [name, key] : presetKeys) {
    Buttons.AddButton(name, x, PresetY, PresetWidth, PresetHeight, 0, 0, texts.GetText(key), PresetTextSize,
                      AmountText, CaptionHoverColor, "ShortButton");
    x += PresetWidth + PresetGap;
  }
  const int rowY = SliderY;
  Buttons.AddButton("RaiseMinus2", PresetLeft, rowY, StepButtonWidth, SliderHeight, 0, 0, HalveCaption,
                    20, AmountText, CaptionHoverColor, "ShortButton");
  // The arrows: "RaiseMinus" is the picture mirrored (a negative width) with a hit box of its own.
  Buttons.AddButton("RaiseMinus", SliderX - 38, rowY, -32, 32, 32, 32, "", 35, CaptionColor, CaptionHoverColor,
                    "RaiseAdd");
  Buttons.AddButton("RaisePlus", SliderX + SliderWidth + 6, rowY, 32, 32, 0, 0, "", 35, CaptionColor,
                    CaptionHoverColor, "RaiseAdd");
  Buttons.AddButton("RaisePlus2", SliderX + SliderWidth + 42, rowY, StepButtonWidth, SliderHeight, 0, 0,
                    DoubleCaption, 20, AmountText, CaptionHoverColor, "ShortButton");
}

void TheGame::HideActionButtons() {
  for (const char* name : ActionButtons) {
    Buttons.SetVisible(name, false);
    Buttons.SetEnabled(name, false);
  }
  Buttons.SetCaption("Raise", TheTextTable().GetText("RaiseButton"));
  Buttons.SetCaption("Call", TheTextTable().GetText("CallButton"));
  typedRaise.clear();
  draggingSlider = false;
  if (!HasRaiseControls()) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, false);
    Buttons.SetVisible(name, false);
  }
}

// The Raise button names the total the seat will have bet: "Bet $X" when nobody has bet, "All-in
// $X" when it is the whole stack, else "Raise to $X". Call names the chips it adds.
void TheGame::ShowActionButtons(int32_t highest, int32_t bet, int32_t stake) {
  // The house rules' limit allows four bets and raises a round; the card room's also none when
  // every opponent is all-in (tablemodel/BettingRules.h).
  const bool canRaise = LegalRaise(table, table.current, params).mayRaise;
  if (canRaise)
    Buttons.SetColors("Raise", TextColor, HoverColor);
  else
    Buttons.SetColors("Raise", DisabledColor, DisabledColor);
  Buttons.SetEnabled("Raise", canRaise);
  Buttons.SetEnabled("Call", true);
  Buttons.SetEnabled("Fold", true);
  for (const char* name : ActionButtons) Buttons.SetVisible(name, true);
  if (raiseAmount == 0) raiseAmount = highest > 0 ? LegalRaiseTotals().minimum : stake;
  const Player* seat = table.current >= 0 && table.current < int32_t(table.players.size())
                           ? &table.players[size_t(table.current)]
                           : nullptr;
  const int64_t stack = seat ? int64_t(seat->money) + seat->bet : int64_t(raiseAmount) + 1;
  if (!canRaise)
    Buttons.SetCaption("Raise", TheTextTable().GetText("RaiseButton"));
  else if (stack <= raiseAmount)
    Buttons.SetCaption("Raise", WithAmount("AllinButton", int32_t(stack)));
  else if (highest == 0)
    Buttons.SetCaption("Raise", WithAmount("MakeBetButton", raiseAmount));
  else
    Buttons.SetCaption("Raise", WithAmount("RaiseToButton", raiseAmount));
  if (highest <= bet)
    Buttons.SetCaption("Call", TheTextTable().GetText("CheckButton"));
  else if (seat && seat->money <= highest - bet)
    Buttons.SetCaption("Call", WithAmount("AllinButton", seat->money + seat->bet));
  else
    Buttons.SetCaption("Call", WithAmount("CallButton", highest - bet));
  if (!HasRaiseControls()) return;
  for (const char* name : RaiseControls) {
    Buttons.SetEnabled(name, true);
    Buttons.SetVisible(name, true);
  }
}

bool TheGame::RaiseControlsShown() { return HasRaiseControls() && Buttons.Button("RaisePlus").visible; }

bool TheGame::OverSlider(int x, int y) const {
  return x >= SliderX && x < SliderX + SliderWidth && y >= SliderY && y < SliderY + SliderHeight;
}

bool TheGame::OverField(int x, int y) const {
  return x >= FieldX && x < FieldX + FieldWidth && y >= FieldY && y < FieldY + FieldHeight;
}

void TheGame::AskFoldQuestion() {
  foldQuestion = true;
  HideActionButtons();
  for (const char* name : FoldAnswers) {
    Buttons.SetVisible(name, true);
    Buttons.SetEnabled(name, true);
  }
}

void TheGame::AnswerFoldQuestion(int32_t highest) {
  if (lastCommand != "FoldYes" && lastCommand != "FoldNo") return;
  foldQuestion = false;
  for (const char* name : FoldAnswers) {
    Buttons.SetVisible(name, false);
    Buttons.SetEnabled(name, false);
  }
  if (lastCommand != "FoldYes") return;
  lastCommand = "Fold";
  FinishHumanAction(highest);
}

void TheGame::DrawFoldQuestion() {
  if (!foldQuestion) return;
  DrawFramedQuad(QuestionX, QuestionY, QuestionWidth, QuestionHeight, MakeColor(0, 0, 0, 190), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawTextByKey("FoldFreeQuestion", QuestionX + QuestionWidth / 2, QuestionY + 16, AlignCenter, true);
}

void TheGame::DrawRaiseControls() {
  if (!RaiseControlsShown()) return;
  const RaiseRange range = LegalRaiseTotals();
  // The track, with the knob where the chosen total lies between the range's ends.
  const float trackY = float(SliderY + SliderHeight / 2 - 3);
  DrawFramedQuad(float(SliderX), trackY, float(SliderWidth), 6, MakeColor(0, 0, 0, 120), MakeColor(255, 255, 255, 160),
                 0, 0);
  float share = 0;
  if (range.maximum > range.minimum)
    share = float(raiseAmount - range.minimum) / float(range.maximum - range.minimum);
  share = share < 0 ? 0 : share > 1 ? 1 : share;
  constexpr float KnobWidth = 14;
  const float knobX = float(SliderX) + share * (float(SliderWidth) - KnobWidth);
  DrawFramedQuad(knobX, float(SliderY + 2), KnobWidth, float(SliderHeight - 4),
                 draggingSlider ? CaptionHoverColor : CaptionColor, OpaqueBlack, 0, 0);
  // The field: what is being typed, or the chosen total.
  const bool typing = !typedRaise.empty();
  const bool clamped = typing && std::to_string(raiseAmount) != typedRaise;
  DrawFramedQuad(float(FieldX), float(FieldY), float(FieldWidth), float(FieldHeight), MakeColor(0, 0, 0, 150),
                 typing ? CaptionHoverColor : MakeColor(255, 255, 255, 160), 0, 0);
  SetColor(clamped ? ClampedText : AmountText);
  const std::string shown = "$" + (typing ? typedRaise + "_" : std::to_string(raiseAmount));
  DrawText(shown, float(FieldX + FieldWidth - 6), float(FieldY + 7), 18, AlignRight);
  if (clamped) {
    // Out of the legal range: the note says which end the total was held at.
    const char* key = raiseAmount == range.maximum && raiseAmount != range.minimum ? "RaiseAtMost" : "RaiseAtLeast";
    DrawText(WithAmount(key, raiseAmount), float(FieldX + FieldWidth), float(PresetY + 8), 14, AlignRight, true);
  }
  SetColor(OpaqueWhite);
}
