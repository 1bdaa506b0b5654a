#pragma once
// The panel behind the main menu's "Credits" tab: a centred column of lines from the text table,
// the keys "Credits2" to "Credits99". A line whose text starts with '!' is a heading, drawn
// without the '!' in the screen's TextColor; the key's number is the line's size and height, so
// missing keys take no room.
#include "ui/Screen.h"

class CreditsMenu : public Screen {
 public:
  void Draw() override;
  int Update() override;  // always 1
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;
};
