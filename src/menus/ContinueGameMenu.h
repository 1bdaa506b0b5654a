#pragma once
// The panel behind the main menu's "ContinueGame" tab, offered while the current profile has a
// game in progress: the saved game's parameters, read-only, laid out as in the new game panel,
// and "Start", which only asks the main loop for a table (the table then resumes the saved game);
// a saved game that has ended is never started.
// The value buttons are made from the store's parameters at construction; they can be hovered
// and pressed without effect.
#include "gfx/SpriteSheet.h"
#include "ui/Screen.h"

class ContinueGameMenu : public Screen {
 public:
  ContinueGameMenu();
  void Draw() override;
  int Update() override;  // always 1
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

 private:
  void AddValueButton(const std::string& name, const std::string& caption, int size, int y);

  SpriteSheet variant;
};
