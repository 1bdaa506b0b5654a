#include "menus/CreditsMenu.h"

#include <cstdio>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "text/TextTable.h"

void CreditsMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("CreditsFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("CreditsFull", 367, 60, AlignCenter);

  for (const CreditsLine& line : Lines()) {
    SetColor(line.color);
    DrawText(line.text, 367, float(line.y), float(line.size), AlignCenter, true);
  }
  Buttons.Draw();
}

std::vector<CreditsLine> CreditsMenu::Lines() {
  TextTable& texts = TheTextTable();
  std::vector<CreditsLine> lines;
  int y = 125;
  for (int number = 2; number <= 99; ++number) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%i", "Credits", number);
    CreditsLine line;
    line.text = texts.GetText(key);
    if (!line.text.empty() && line.text[0] == '!') {
      line.text.erase(0, 1);
      line.color = TextColor;
    }
    line.y = y;
    line.size = int(texts.GetNumber(key));
    // A missing key gives size 0 and so takes no room.
    y += line.size;
    lines.push_back(line);
  }
  return lines;
}

int CreditsMenu::Update() { return 1; }

int CreditsMenu::HandleMessage(uint32_t message, MessageParam, MessageLong) {
  Buttons.RouteMouse(message);
  return 0;
}
