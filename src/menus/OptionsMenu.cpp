/*
 * Runs the options panel: it lays out the controls once, then turns each press into a changed
 * setting that is saved at once. The constructor measures the texts of the language in force to
 * place the boxes, so after a change of language the panel must be built anew. HandleMessage only
 * passes the mouse to the buttons; Update takes the resulting press, applies it and records which
 * card set is hovered. Draw reads the selection, the hover timer and the program's current
 * settings, so the check marks have no copies of their own to keep in step. Card pictures wait in
 * a list until LoadNextPreview or the first drawing registers them.
 */
#include "menus/OptionsMenu.h"

#include <cstdio>
#include <string>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"
#include "platform/Process.h"
#include "profile/ProfileStore.h"
#include "settings/GameOptions.h"
#include "settings/PlayerSettings.h"
#include "text/GameTexts.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

namespace {

// The fields of a place hang together and must be moved together: the glow's centre is the corner
// plus 124 and 74, the fan's top is y + 6, and dx is the box's middle relative to the panel's
// centre line at 367. For the first set that is 102 + 125 - 367 = -140.
struct CardSetPlace {
  int x, y;           // button and highlight rectangle, 250 by 150
  float glowX, glowY;  // centre of the glow
  int dx;             // horizontal offset of the fan
  int baseY;          // top of the fan's middle card
};
// Set k stands at index k - 1.
constexpr CardSetPlace Places[CardSetCount] = {{102, 150, 226, 224, -140, 156},
                                               {382, 150, 506, 224, 140, 156},
                                               {102, 450, 226, 524, -140, 456},
                                               {382, 450, 506, 524, 140, 456},
                                               {242, 300, 366, 374, 0, 306}};

constexpr ColorWord UnavailableColor = MakeColor(255, 255, 255, 100);

// The language row above the switches: its label in the sound switch's column, then a box for
// each language in the columns of music and windowed, each named in its own language (the
// "LanguageName" of its own text file).
constexpr int LanguageRowY = 596;
// The two arrays below and languageBoxX in the class are indexed by language number, so all of
// them must have this length.
constexpr int LanguageCount = 2;
// The buttons, Russian (the text language 0) first.
const char* const LanguageButtons[LanguageCount] = {"LanguageRus", "LanguageEng"};
constexpr int LanguageColumns[LanguageCount] = {367, 547};

// The ten of suit 1, the ace of suit 3 and the back.
constexpr unsigned PreviewFrames[3] = {33, 51, 63};

// The same name identifies the set's button in the panel and its picture in the texture manager.
std::string CardSetName(int k) {
  char name[16];
  std::snprintf(name, sizeof name, "CardSet%i", k);
  return name;
}

// The width DrawTextByKey gives the key's text, truncated.
int KeyTextWidth(const char* key) {
  TextTable& texts = TheTextTable();
  return int(MeasureText(texts.GetText(key), texts.GetNumber(key)));
}

// The game speed: its label, then the chosen speed as a button that moves on to the next one,
// from normal to fastest and round again. The row sits between the card sets and the switches.
struct SpeedChoice {
  GameSpeed speed;
  const char* key;
};
constexpr SpeedChoice SpeedChoices[] = {{GameSpeed::Normal, "OptionsSpeedNormal"},
                                        {GameSpeed::Fast, "OptionsSpeedFast"},
                                        {GameSpeed::Fastest, "OptionsSpeedFastest"}};
constexpr int SpeedRowY = 682;
constexpr int SpeedRowCentre = 300;
constexpr int SpeedGap = 12;
constexpr int SpeedValueWidth = 190;
constexpr int SpeedValueHeight = 26;

// The switch of the question before a free fold, on the speed's row right of it: its box, then
// its label.
constexpr int FoldQuestionRowY = SpeedRowY;
// 300 + 6 + 190 + 18 = 514, which is 18 units right of the speed button's right edge at 496.
constexpr int FoldQuestionBoxX = SpeedRowCentre + SpeedGap / 2 + SpeedValueWidth + 18;
constexpr int FoldQuestionBoxGap = 8;

size_t SpeedIndex(GameSpeed speed) {
  for (size_t i = 0; i < std::size(SpeedChoices); ++i)
    if (SpeedChoices[i].speed == speed) return i;
  // A speed that is not in the table counts as normal: the button shows the normal text and the
  // next press moves on to fast.
  return 0;
}

}  // namespace

OptionsMenu::OptionsMenu() {
  GameParams copy = TheProfileStore().params;
  previewPaths = copy.cardSetPaths;
  TheTextureManager().Load(Textures, "Check", "Data/Graphics/Interface/check.bmp");
  previews.Setup("CardSet1", 128, 128, 8, 8, 0, false);

  for (int k = 1; k <= CardSetCount; ++k) {
    const CardSetPlace& place = Places[k - 1];
    // The button has no caption and is hidden, since DrawPreviews and Draw paint the fan and the
    // highlight themselves. Update still looks for its name among the hovered and pressed ones.
    Buttons.AddButton(CardSetName(k), place.x, place.y, 250, 150, 250, 150, "", 10, CaptionColor, CaptionHoverColor, "");
    Buttons.SetVisible(CardSetName(k), false);
  }
  // The labels are centred at 187, 367 and 547, and each box starts 32 units left of its label's
  // left edge. A label 100 wide gives 155 - 50 = 105: the box covers 105 to 130 and the label
  // starts at 137, leaving a gap of 7.
  soundBoxX = 155 - KeyTextWidth("OptionsSound") / 2;
  musicBoxX = 335 - KeyTextWidth("OptionsMusic") / 2;
  windowedBoxX = 515 - KeyTextWidth("OptionsWindowed") / 2;
  Buttons.AddButton("Sound", soundBoxX, 650, 25, 25, 25, 25, "", 0, CaptionColor, CaptionHoverColor, "");
  Buttons.AddButton("Music", musicBoxX, 650, 25, 25, 25, 25, "", 0, CaptionColor, CaptionHoverColor, "");
  Buttons.AddButton("Windowed", windowedBoxX, 650, 25, 25, 25, 25, "", 0, CaptionColor, CaptionHoverColor, "");
  const char* speedKey = SpeedChoices[SpeedIndex(CurrentSettings().speed)].key;
  Buttons.AddButton("Speed", SpeedRowCentre + SpeedGap / 2, SpeedRowY, SpeedValueWidth, SpeedValueHeight,
                    SpeedValueWidth, SpeedValueHeight, TheTextTable().GetText(speedKey),
                    int(TheTextTable().GetNumber(speedKey)), CaptionColor, CaptionHoverColor, "");
  Buttons.AddButton("FoldQuestion", FoldQuestionBoxX, FoldQuestionRowY, 25, 25, 25, 25, "", 0, CaptionColor,
                    CaptionHoverColor, "");
  if (AudioDeviceMissing()) {
    Buttons.SetEnabled("Sound", false);
    Buttons.SetEnabled("Music", false);
  }
  AddLanguageRow();

  // The profile counts sets from 0, the panel from 1.
  selected = copy.cardSetIndex + 1;
  // A damaged profile may carry any index; the panel only knows five sets.
  if (selected < 1 || selected > CardSetCount) selected = 1;
  // Filled back to front because LoadNextPreview takes from the end. With set 3 selected the list
  // is 5, 4, 2, 1, 3, and the sets load in the order 3, 1, 2, 4, 5.
  for (int k = CardSetCount; k >= 1; --k)
    if (k != selected) previewsWaiting.push_back(k);
  previewsWaiting.push_back(selected);
}

bool OptionsMenu::LoadNextPreview() {
  if (previewsWaiting.empty()) return false;
  int32_t k = previewsWaiting.back();
  previewsWaiting.pop_back();
  TheTextureManager().LoadQuietly(Textures, CardSetName(k), previewPaths[size_t(k - 1)]);
  return true;
}

int OptionsMenu::Update() {
  // Taking the press clears it, so it is kept here and compared by every block below.
  std::string pressed = Buttons.TakePressed();
  std::string hoveredName = Buttons.Hovered();

  hovered = 0;
  for (int k = 1; k <= CardSetCount; ++k)
    if (hoveredName == CardSetName(k)) hovered = k;
  // The timer starts only when the mouse reaches another set; starting it on each call would hold
  // the fan near its narrowest. Leaving a set puts lastHovered back to 0, so coming back to it
  // opens the fan anew.
  if (hovered != 0 && hovered != lastHovered) spreadTimer.Start(0.25);
  lastHovered = hovered;

  for (int k = 1; k <= CardSetCount; ++k)
    if (pressed == CardSetName(k)) selected = k;

  // The sound is switched before SaveOptions, which is given no value and has to find the new
  // state in force. The music switch keeps the same order.
  if (pressed == "Sound") {
    if (IsSoundOn())
      MuteSounds();
    else
      UnmuteSounds();
    SaveOptions();
  }
  if (pressed == "Music") {
    if (IsMusicOn())
      StopMusic();
    else
      StartMusic();
    SaveOptions();
  }
  if (pressed == "Windowed") {
    AppWindow window = GetAppWindow();
    window.fullScreen = !window.fullScreen;
    SetAppWindow(window);
    // The mode must be on disk before this run ends, because the next one starts from it. The stop
    // is only requested here, so the profile is still saved below.
    SaveOptions();
    RelaunchRequested = true;
    RequestStop(true);
  }
  if (pressed == "Speed") {
    // The whole settings are copied and put back with one field changed, which keeps the player's
    // other choices.
    PlayerSettings settings = CurrentSettings();
    // The remainder closes the circle: from fastest, index 2, (2 + 1) % 3 gives 0, which is
    // normal.
    const SpeedChoice& next = SpeedChoices[(SpeedIndex(settings.speed) + 1) % std::size(SpeedChoices)];
    settings.speed = next.speed;
    SetCurrentSettings(settings);
    SaveSettings();
    Buttons.SetCaption("Speed", TheTextTable().GetText(next.key));
  }
  if (pressed == "FoldQuestion") {
    PlayerSettings settings = CurrentSettings();
    settings.askBeforeFreeFold = !settings.askBeforeFreeFold;
    SetCurrentSettings(settings);
    SaveSettings();
  }
  if (!pressed.empty()) {
    // This also repairs a damaged index: if the constructor fell back to set 1, the first press of
    // any button stores 0.
    TheProfileStore().params.cardSetIndex = selected - 1;
    SaveProfile();
  }
  return ChooseLanguage(pressed) ? TextsChangedCode : 1;
}

float OptionsMenu::Spread(int32_t k) {
  // The selected set is tested first, so hovering it does not replay the opening.
  if (k == selected) return 70;
  if (k != hovered) return 20;
  if (spreadTimer.Expired()) return 70;
  // Half way, at 0.125 seconds, this gives 20 + 25 = 45; at 0.25 it reaches 70, where the test
  // above takes over.
  return 20 + 200 * float(spreadTimer.Elapsed());
}

void OptionsMenu::DrawPreviews() {
  while (LoadNextPreview()) {
  }
  SetColor(OpaqueWhite);
  // The cards go from left to right, so a later card lies over an earlier one where they meet.
  for (int j = 0; j < 3; ++j) {
    for (int k = 1; k <= CardSetCount; ++k) {
      const CardSetPlace& place = Places[k - 1];
      float a = Spread(k);
      previews.textureName = CardSetName(k);
      previews.frame = PreviewFrames[j];
      // For the first set when selected, a is 70 and the cards start at 92, 162 and 232; at rest,
      // with a at 20, they start at 156, 176 and 196.
      int x = int(367 - 1.2765958f * a + float(j) * a + float(place.dx) - 45);
      int y = place.baseY + (j == 1 ? 0 : 5);
      previews.Draw2D(x, y);
    }
  }
}

void OptionsMenu::Draw() {
  SetProjectionMode(1);
  // Black text one unit right and down, then white over it, makes a shadow.
  SetColor(OpaqueBlack);
  DrawTextByKey("OptionsFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("OptionsFull", 367, 60, AlignCenter);

  // Needs selected within 1 to 5, which the constructor's check and the loop in Update ensure.
  const CardSetPlace& chosen = Places[selected - 1];
  SetColor(OpaqueWhite);
  DrawRotatedQuad(chosen.glowX, chosen.glowY, 333, 200, 0, TheTextureManager().Get("GlowEffect"));
  DrawFramedQuad(float(chosen.x), float(chosen.y), 250, 150, MakeColor(255, 255, 255, 100),
                 MakeColor(255, 255, 255, 0), 0, 0);

  DrawPreviews();

  SetColor(OpaqueBlack);
  DrawTextByKey("OptionsCardSet", 368, 121, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("OptionsCardSet", 367, 120, AlignCenter);
  // Without a device sound and music are greyed; the saved choice shows greyed too, as it holds
  // again in a run that has one.
  const ColorWord audioColor = AudioDeviceMissing() ? UnavailableColor : OpaqueWhite;
  SetColor(audioColor);
  DrawTextByKey("OptionsSound", 187, 650, AlignCenter);
  DrawTextByKey("OptionsMusic", 367, 650, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("OptionsWindowed", 547, 650, AlignCenter);

  for (int boxX : {soundBoxX, musicBoxX, windowedBoxX})
    DrawFramedQuad(float(boxX), 650, 25, 25, MakeColor(255, 255, 255, 0), boxX == windowedBoxX ? OpaqueWhite : audioColor,
                   0, 0);
  SetColor(audioColor);
  // The mark is 32 high and the box 25, so it starts 7 above the box and both end at 675.
  if (IsSoundOn()) DrawImage(float(soundBoxX), 643, 25, 32, "Check");
  if (IsMusicOn()) DrawImage(float(musicBoxX), 643, 25, 32, "Check");
  SetColor(OpaqueWhite);
  if (!GetAppWindow().fullScreen) DrawImage(float(windowedBoxX), 643, 25, 32, "Check");
  DrawSpeedRow();
  DrawFoldQuestionRow();
  if (AudioDeviceMissing()) DrawAudioUnavailable();
  DrawLanguageRow();
  Buttons.Draw();
}

void OptionsMenu::AddLanguageRow() {
  for (int language = 0; language < LanguageCount; ++language) {
    const LanguageName& name = OwnNameOfLanguage(language);
    // The same spacing as the switches: a name 80 wide in the column at 367 puts its box at 367 -
    // 32 - 40 = 295.
    languageBoxX[language] = LanguageColumns[language] - 32 - int(MeasureText(name.text, name.size)) / 2;
    Buttons.AddButton(LanguageButtons[language], languageBoxX[language], LanguageRowY, 25, 25, 25, 25, "", 0,
                      CaptionColor, CaptionHoverColor, "");
  }
}

// The run's texts follow the choice at once; a relaunch for the display mode must not bring back
// a language the command line named for this run only.
bool OptionsMenu::ChooseLanguage(const std::string& pressed) {
  for (int language = 0; language < LanguageCount; ++language) {
    if (pressed != LanguageButtons[language]) continue;
    PlayerSettings settings = CurrentSettings();
    settings.language = language;
    SetCurrentSettings(settings);
    // Saved before the comparison below, because a run started with a language from the command
    // line may show one that the settings do not hold. Pressing it then stores it, though no text
    // has to be reloaded.
    SaveSettings();
    DropRelaunchOption("--language");
    if (language == TextLanguage) return false;
    TextLanguage = language;
    LoadGameTexts(language);
    return true;
  }
  return false;
}

void OptionsMenu::DrawLanguageRow() {
  SetColor(OpaqueWhite);
  DrawTextByKey("OptionsLanguage", 187, LanguageRowY, AlignCenter);
  for (int language = 0; language < LanguageCount; ++language) {
    const LanguageName& name = OwnNameOfLanguage(language);
    DrawText(name.text, float(LanguageColumns[language]), LanguageRowY, name.size, AlignCenter);
    DrawFramedQuad(float(languageBoxX[language]), LanguageRowY, 25, 25, MakeColor(255, 255, 255, 0), OpaqueWhite, 0, 0);
  }
  SetColor(OpaqueWhite);
  // A text language outside the two gets no mark, and the array is not read beyond its end.
  if (TextLanguage >= 0 && TextLanguage < LanguageCount)
    DrawImage(float(languageBoxX[TextLanguage]), LanguageRowY - 7, 25, 32, "Check");
}

// Under the switches it explains.
void OptionsMenu::DrawAudioUnavailable() {
  SetColor(OpaqueWhite);
  DrawTextByKey("OptionsNoAudioDevice", 367, 623, AlignCenter);
}

int OptionsMenu::HandleMessage(uint32_t message, MessageParam, MessageLong) {
  Buttons.RouteMouse(message);
  return 0;
}

void OptionsMenu::DrawFoldQuestionRow() {
  SetColor(OpaqueWhite);
  const float size = TheTextTable().GetNumber("OptionsFoldQuestion");
  // Centres the label on the box's height: a text of size 17 starts (25 - 17) / 2 = 4 below the
  // row's top.
  DrawText(TheTextTable().GetText("OptionsFoldQuestion"), float(FoldQuestionBoxX + 25 + FoldQuestionBoxGap),
           FoldQuestionRowY + (25 - size) / 2, size, AlignLeft, true);
  DrawFramedQuad(float(FoldQuestionBoxX), FoldQuestionRowY, 25, 25, MakeColor(255, 255, 255, 0), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  if (CurrentSettings().askBeforeFreeFold) DrawImage(float(FoldQuestionBoxX), FoldQuestionRowY - 7, 25, 32, "Check");
}

void OptionsMenu::DrawSpeedRow() {
  TextTable& texts = TheTextTable();
  const float size = texts.GetNumber("OptionsSpeed");
  SetColor(OpaqueWhite);
  // The label ends at 294 and the button starts at 306, so the gap lies evenly around 300.
  DrawText(texts.GetText("OptionsSpeed"), SpeedRowCentre - SpeedGap / 2, SpeedRowY + (SpeedValueHeight - size) / 2,
           size, AlignRight, true);
  DrawFramedQuad(float(SpeedRowCentre + SpeedGap / 2), SpeedRowY, SpeedValueWidth, SpeedValueHeight,
                 MakeColor(255, 255, 255, 40), MakeColor(255, 255, 255, 160), 0, 0);
  SetColor(OpaqueWhite);
}
