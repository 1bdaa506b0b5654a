#pragma once
// The panel behind the main menu's "Options" tab: five card sets shown as fans of three cards,
// the switches for sound effects, music and windowed display, and the game speed of the table.
//
// The card set (1 to 5, the profile's cardSetIndex + 1) belongs to the profile: every press of
// any button of the panel stores the selected set in the store's parameters and saves the
// profile. The switches are program-wide and written to "options.ini" at once; the display
// switch only takes effect in a new run, so it ends this one with a new start requested. The game
// speed (the button "Speed", showing the chosen speed; a press moves on to the next) belongs to
// the player at this machine and is written to "settings.ini" at once, as is the switch
// "FoldQuestion" (the table asks before a fold when checking is free).
//
// The language row names each language in its own language; choosing one stores it in
// settings.ini, reloads the texts and answers Update with TextsChangedCode, on which the main
// menu rebuilds itself in the new language. Without an audio device the sound and music
// switches are greyed and cannot be pressed, a line says why, and the player's saved choice is
// left as it is for a run that has one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/SpriteSheet.h"
#include "tablemodel/GameParams.h"
#include "ui/Screen.h"

class OptionsMenu : public Screen {
 public:
  OptionsMenu();
  void Draw() override;
  int Update() override;  // 1, or TextsChangedCode
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // What Update returns after the player chose another language.
  static constexpr int TextsChangedCode = 103;

  int32_t Selected() const { return selected; }
  int32_t HoveredSet() const { return hovered; }
  // How far apart the cards of set k (1 to 5) are fanned now, in logical units: 70 for the
  // selected set, 20 to 70 over a quarter of a second for the hovered one, else 20.
  float Spread(int32_t k);

  // The five card-set pictures are read only when needed, not when the panel is built: the main
  // menu's first frame does not wait for them. Each call registers one set still waiting (the
  // selected one first) without a loading frame; false when none waits. Drawing the panel
  // registers all that still wait.
  bool LoadNextPreview();

 private:
  void DrawPreviews();
  void DrawSpeedRow();
  void DrawFoldQuestionRow();
  void AddLanguageRow();
  bool ChooseLanguage(const std::string& pressed);
  void DrawLanguageRow();
  void DrawAudioUnavailable();

  Timer spreadTimer;
  int32_t lastHovered = 0;
  SpriteSheet previews;
  std::array<std::string, CardSetCount> previewPaths;
  std::vector<int32_t> previewsWaiting;  // sets still to register, the next one last
  int32_t selected = 1;
  int32_t hovered = 0;
  int soundBoxX = 0;
  int musicBoxX = 0;
  int windowedBoxX = 0;
  int languageBoxX[2] = {0, 0};  // Russian, English
};
