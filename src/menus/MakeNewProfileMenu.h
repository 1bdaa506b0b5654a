#pragma once
// A panel of the main menu (being built).
#include "ui/Screen.h"

class MakeNewProfileMenu : public Screen {
 public:
  MakeNewProfileMenu();
  void Draw() override;
  int Update() override;
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;
};
