#pragma once
// The modal quit confirmation of the main menu: "YES" stops the program at the end of the frame,
// "NO" only closes the dialog. While something could not be written it says so. The main menu draws it over its veil and routes all input to it.
#include "ui/Screen.h"

class QuitMenu : public Screen {
 public:
  QuitMenu();
  void Draw() override;
  // 0 when the dialog is finished ("YES" after requesting the stop, or "NO"), else 1.
  int Update() override;
  // Mouse moves hover and left clicks press; Return presses "YES", Escape "NO".
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;
  // Whether the dialog warns, under its question, that something is not on disk yet: the last save
  // failed, or hands or games wait to be written to the record (profile/ProfileStore.h).
  static bool WarnsOfUnwritten();
};
