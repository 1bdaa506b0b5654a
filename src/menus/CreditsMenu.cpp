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

  TextTable& texts = TheTextTable();
  int y = 125;
  for (int line = 2; line <= 99; ++line) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%i", "Credits", line);
    std::string text = texts.GetText(key);
    if (!text.empty() && text[0] == '!') {
      text.erase(0, 1);
      SetColor(TextColor);
    } else {
      SetColor(OpaqueWhite);
    }
    int size = int(texts.GetNumber(key));
    DrawText(text, 367, float(y), float(size), AlignCenter, true);
    y += size;
  }
  Buttons.Draw();
}

int CreditsMenu::Update() { return 1; }

int CreditsMenu::HandleMessage(uint32_t message, MessageParam, MessageLong) {
  Buttons.RouteMouse(message);
  return 0;
}
