#include "menus/MakeGameMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "handhistory/HandHistory.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "table/TableProfile.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/SteppedPulse.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr ColorWord SelectedColor = MakeColor(239, 217, 28, 255);
constexpr ColorWord ChoiceHoverColor = MakeColor(255, 255, 255, 100);
constexpr ColorWord GreyedChoiceColor = MakeColor(120, 120, 120, 170);  // more than the money pays for

struct RowLabel {
  const char* key;
  float y;
};
// Between the title and the variants' pictures.
constexpr float BankrollNoteY = 100;

// The rows are 81 apart; the button rows in the constructor have their own fixed heights, so
// moving a label means moving its buttons too.
constexpr RowLabel RowLabels[] = {{"NewGameOptionsBetType", 240},
                                  {"NewGameOptionsStartmoney", 321},
                                  {"NewGameOptionsStartBet", 402},
                                  {"NewGameOptionsMaxRaises", 483},
                                  {"NewGameOptionsNumPlayers", 564}};

struct Separator {
  float x, y, width;
};
// Each line starts 10 further right and is 20 shorter than the one above, so all share the centre
// x 365: 95 + 540 / 2 and 135 + 460 / 2 alike. Each lies 3.5 above its label.
constexpr Separator Separators[] = {
    {95, 236.5f, 540}, {105, 317.5f, 520}, {115, 398.5f, 500}, {125, 479.5f, 480}, {135, 560.5f, 460}};

}  // namespace

void DrawGameParamRows() {
  SetColor(OpaqueWhite);
  // "Null" is never registered, so the lines come out as untextured white quads.
  for (const Separator& line : Separators) DrawImage(line.x, line.y, line.width, 1, "Null");
  for (const RowLabel& label : RowLabels) DrawTextByKey(label.key, 377, label.y, AlignCenter);
}

MakeGameMenu::MakeGameMenu() {
  // The chosen variant's picture pulses from the moment the panel is built.
  pulseTimer.Restart();
  TheTextureManager().Load(Textures, "GameTypes", "Data/Graphics/Interface/gametypes.bmp");
  TheTextureManager().Load(Textures, "ButtonSwitch", "Data/Graphics/Interface/Buttons/buttonswitch.bmp");

  TextTable& texts = TheTextTable();
  Buttons.AddButton("Start", 303, 650, 128, 64, 128, 50, texts.GetText("NEWGAMEPLAY"),
                    int(texts.GetNumber("NEWGAMEPLAY")), CaptionColor, CaptionHoverColor, "ShortButton");
  for (int k = 0; k < 3; ++k) {
    std::string name = Format("Game%i", k + 1);
    Buttons.AddButton(name, 49 + 200 * k, 120, 256, 128, 256, 128, "", 25, TextColor, HoverColor, "");
    Buttons.SetVisible(name, false);
  }

  AddBetTypeButton(0, "NewGameOptionsBetTypeLimit", 187);
  AddBetTypeButton(1, "NewGameOptionsBetTypeNoLimit", 377);
  AddBetTypeButton(2, "NewGameOptionsBetTypePotLimit", 567);

  ProfileStore& store = TheProfileStore();
  const int32_t money = store.currentProfile.money;
  GameParams copy = store.params;

  // Each button of a row starts where the previous one ends, the first one its own width in.
  int offset = 0;
  for (int i = 0; i < OfferedStartMoneyCount; ++i) {
    std::string name = Format("GameParam.startmoney%i", i);
    std::string caption = Format("   %i   ", OfferedStartMoney[i]);
    int width = int(MeasureText(caption, 30));
    offset += width;
    Buttons.AddButton(name, 70 + offset, 358, width, 30, width, 30, caption, 30, OpaqueWhite, ChoiceHoverColor, "");
    if (i >= 1 && money < OfferedStartMoney[i]) Buttons.SetEnabled(name, false);
  }
  // A start money the profile cannot pay any more would drive its money below zero at the table.
  if (copy.startMoneyIndex >= 1 && copy.startMoneyIndex < OfferedStartMoneyCount &&
      !Buttons.IsEnabled(Format("GameParam.startmoney%i", copy.startMoneyIndex)))
    copy.startMoneyIndex = 0;

  offset = 0;
  for (int i = 0; i < BetSizeCount; ++i) {
    std::string name = Format("BetSize%i", i);
    std::string caption = Format("  %i  ", BetSizes[i]);
    int width = int(MeasureText(caption, 30));
    offset += width;
    Buttons.AddButton(name, 45 + offset, 439, width, 30, width, 30, caption, 30, OpaqueWhite, ChoiceHoverColor, "");
    if (i >= 1 && money < 100 * BetSizes[i]) Buttons.SetEnabled(name, false);
  }
  if (copy.betSizeIndex >= 1 && copy.betSizeIndex < BetSizeCount &&
      !Buttons.IsEnabled(Format("BetSize%i", copy.betSizeIndex)))
    copy.betSizeIndex = 0;

  for (int k = 0; k < PlayerChoiceCount; ++k) {
    std::string caption = Format(" %i ", k + 2);
    int width = int(MeasureText(caption, 30));
    Buttons.AddButton(Format("NumPlayers%i", k), 170 + 65 * k, 601, width, 30, width, 30, caption, 30, OpaqueWhite,
                      ChoiceHoverColor, "");
  }
  Buttons.AddButton("RaisePlus", 397, 525, 20, 20, 20, 20, "", 30, TextColor, HoverColor, "ButtonSwitch");
  // A negative width draws the same arrow mirrored.
  Buttons.AddButton("RaiseMinus", 337, 525, -20, 20, 20, 20, "", 30, TextColor, HoverColor, "ButtonSwitch");
  variants.Setup("GameTypes", 256, 128, 4, 1, 0, false);

  params = copy;
  AddOpponentButtons();

  bool refused = false;
  for (const auto& [name, button] : Buttons.buttons) refused = refused || button.disabled;
  if (refused) {
    bankrollNote = texts.GetText("NewGameBankrollNote");
    const size_t mark = bankrollNote.find("%MONEY%");
    if (mark != std::string::npos) bankrollNote.replace(mark, 7, Format("%i", money));
  }
}

// The opponents' level for the next game, right of "Start": "Opponents0" classic, "Opponents1"
// strong; left of it the rules, "Rules0" house, "Rules1" card room; each under its label and
// kept in settings.ini when the game starts.
void MakeGameMenu::AddOpponentButtons() {
  const char* const levels[] = {"NewGameOptionsOpponentsClassic", "NewGameOptionsOpponentsStrong"};
  AddSideChoices("Opponents", levels, 2, OpponentsCentreX);
  opponents = CurrentSettings().opponents == OpponentLevel::Strong ? 1 : 0;
  const char* const ruleKeys[] = {"NewGameOptionsRulesHouse", "NewGameOptionsRulesCardRoom"};
  // Clear of "Start" however long the captions are in the language.
  rulesCentreX = AddSideChoices("Rules", ruleKeys, 2, RulesCentreX, Buttons.Button("Start").x - 8);
  rules = CurrentSettings().rules == RulesChoice::CardRoom ? 1 : 0;
}

int MakeGameMenu::AddSideChoices(const char* prefix, const char* const* keys, int count, int centreX, int right) {
  TextTable& texts = TheTextTable();
  std::vector<std::string> captions;
  std::vector<int> widths, sizes;
  int width = 0;
  for (int i = 0; i < count; ++i) {
    // Spaced like the other rows' choices, so that the captions stand apart.
    captions.push_back("  " + texts.GetText(keys[i]) + "  ");
    sizes.push_back(int(texts.GetNumber(keys[i])));
    widths.push_back(int(MeasureText(captions.back(), float(sizes.back()))));
    width += widths.back();
  }
  int x = std::max(0, std::min(centreX - width / 2, right - width));
  const int centre = x + width / 2;
  for (int i = 0; i < count; ++i) {
    Buttons.AddButton(Format("%s%i", prefix, i), x, 670, widths[size_t(i)], 30, widths[size_t(i)], 30,
                      captions[size_t(i)], sizes[size_t(i)], OpaqueWhite, ChoiceHoverColor, "");
    x += widths[size_t(i)];
  }
  return centre;
}

// The caption's size comes from the text table along with its text, so the width is measured at
// that size and the button centred by it: a width of 100 around 217 starts at 167.
void MakeGameMenu::AddBetTypeButton(int index, const char* key, int centreX) {
  TextTable& texts = TheTextTable();
  std::string caption = texts.GetText(key);
  int size = int(texts.GetNumber(key));
  int width = int(MeasureText(caption, float(size)));
  Buttons.AddButton(Format("BetType%i", index), centreX - width / 2, 277, width, 30, width, 30, caption, size,
                    OpaqueWhite, ChoiceHoverColor, "");
}

void MakeGameMenu::UpdateChoiceRow(const char* nameFormat, int count, int32_t& value, const std::string& pressed) {
  for (int i = 0; i < count; ++i) {
    std::string name = Format(nameFormat, i);
    if (value == i)
      Buttons.SetColors(name, SelectedColor, SelectedColor);
    else if (!Buttons.IsEnabled(name))
      Buttons.SetColors(name, GreyedChoiceColor, GreyedChoiceColor);
    else
      Buttons.SetColors(name, OpaqueWhite, ChoiceHoverColor);
    if (pressed == name) value = i;
  }
}

void MakeGameMenu::StartNewGame() {
  ProfileStore& store = TheProfileStore();
  // The old game in progress is given up on disk, and recorded as such, before the new parameters
  // are stored.
  if (HasGameToContinue(store)) {
    RecordGivenUpGame(TheHandHistory().TournamentOf(store.currentProfile.name));
    TheHandHistory().DropHand();
  }
  store.savedGame = false;
  SaveProfile();
  Requests().startTable = true;
  store.params = params;
  store.params.rules = rules == 1 ? TableRules::CardRoom : TableRules::House;
  SaveProfile();
  PlayerSettings settings = CurrentSettings();
  settings.opponents = opponents == 1 ? OpponentLevel::Strong : OpponentLevel::Classic;
  settings.rules = rules == 1 ? RulesChoice::CardRoom : RulesChoice::House;
  SetCurrentSettings(settings);
  SaveSettings();
}

int MakeGameMenu::Update() {
  if (dialog) {
    const int answer = dialog->Update();
    if (answer == 1) StartNewGame();
    if (answer != 0) dialog.reset();
    return 1;
  }
  std::string pressed = Buttons.TakePressed();
  if (pressed == "Start" && HasGameToContinue()) {
    dialog = std::make_unique<NewGameDialog>(ChipsAtSavedTable());
    // The dialog takes the mouse now; the panel's button must not stay lit under it.
    Buttons.hovered.clear();
    return 1;
  }
  if (pressed == "Start") StartNewGame();
  if (pressed == "Game1") params.kind = OmahaKind;
  if (pressed == "Game2") params.kind = HoldemKind;
  if (pressed == "Game3") params.kind = StudKind;
  if (pressed == "RaisePlus" && params.maxRaises < MaxMaxRaises) ++params.maxRaises;
  if (pressed == "RaiseMinus" && params.maxRaises > MinMaxRaises) --params.maxRaises;

  UpdateChoiceRow("BetType%i", 3, params.betType, pressed);
  UpdateChoiceRow("GameParam.startmoney%i", OfferedStartMoneyCount, params.startMoneyIndex, pressed);
  UpdateChoiceRow("BetSize%i", BetSizeCount, params.betSizeIndex, pressed);
  UpdateChoiceRow("NumPlayers%i", PlayerChoiceCount, params.playersIndex, pressed);
  UpdateChoiceRow("Opponents%i", 2, opponents, pressed);
  UpdateChoiceRow("Rules%i", 2, rules, pressed);
  return 1;
}

void MakeGameMenu::DrawVariants() {
  // The phase in double: a clock reading of a long-running machine has no fractions left in float.
  const double t = pulseTimer.Elapsed();
  for (int k = 0; k < 3; ++k) {
    if (k == params.kind) {
      // Two pixels of the 256-pixel picture a step: about sixteen redraws a second of its box.
      const float s = SteppedPulse(4 * t, 0.90f, 1.0f, PulseStepForPixels(2, 256));
      variants.SetScale(s, s, s);
      SetColor(OpaqueWhite);
    } else {
      variants.SetScale(1, 1, 1);
      SetColor(MakeColor(255, 255, 255, 55));
    }
    variants.frame = unsigned(k);
    variants.Draw2D(59 + 190 * k, 120);
  }
}

void MakeGameMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("NewGameFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("NewGameFull", 367, 60, AlignCenter);
  if (!bankrollNote.empty())
    DrawText(bankrollNote, 367, BankrollNoteY, float(TheTextTable().GetNumber("NewGameBankrollNote")), AlignCenter, true);
  DrawVariants();
  DrawGameParamRows();
  SetColor(SelectedColor);
  DrawText(Format(" %i ", params.maxRaises), 377, 520, 30, AlignCenter, false);
  SetColor(OpaqueWhite);
  DrawTextByKey("NewGameOptionsOpponents", float(OpponentsCentreX), 645, AlignCenter);
  DrawTextByKey("NewGameOptionsRules", float(rulesCentreX), 645, AlignCenter);
  Buttons.Draw();
  if (dialog) dialog->Draw();
}

int MakeGameMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  // Returning here keeps clicks meant for the dialog from also pressing the form's buttons beneath
  // it.
  if (dialog) return dialog->HandleMessage(message, wParam, lParam);
  Buttons.RouteMouse(message);
  return 0;
}
