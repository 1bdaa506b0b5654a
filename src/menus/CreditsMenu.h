#pragma once
// The panel behind the main menu's "Credits" tab: a centred column of lines from the text table,
// the keys "Credits2" to "Credits99". A line whose text starts with '!' is a heading, drawn
// without the '!' in the screen's TextColor; the key's number is the line's size and height, so
// missing keys take no room.
#include <string>
#include <vector>

#include "ui/Screen.h"

struct CreditsLine {
  std::string text;  // without a heading's '!'
  int y = 0;         // top of the line
  int size = 0;
  ColorWord color = OpaqueWhite;
};

class CreditsMenu : public Screen {
 public:
  // The lines of the column from the text table, in order, placed from y 125 down.
  std::vector<CreditsLine> Lines();
  void Draw() override;
  int Update() override;  // always 1
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;
};
