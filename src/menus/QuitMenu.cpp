#include "menus/QuitMenu.h"

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "menus/DialogKeys.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

QuitMenu::QuitMenu() {
  TextTable& texts = TheTextTable();
  Buttons.AddButton("YES", 206, 350, 256, 64, 256, 64, texts.GetText("QUITYES"), int(texts.GetNumber("QUITYES")),
                    CaptionColor, CaptionHoverColor, "Button");
  Buttons.AddButton("NO", 562, 350, 256, 64, 256, 64, texts.GetText("QUITNO"), int(texts.GetNumber("QUITNO")),
                    CaptionColor, CaptionHoverColor, "Button");
}

void QuitMenu::Draw() {
  SetProjectionMode(1);
  DrawFramedQuad(112, 250, 800, 200, MakeColor(0, 0, 0, 150), OpaqueWhite, 0, 0);
  SetColor(OpaqueBlack);
  DrawTextByKey("QuitFull", 512, 261, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("QuitFull", 512, 260, AlignCenter);
  if (WarnsOfUnwritten()) {
    const std::string text = TheTextTable().GetText("QuitUnwritten");
    float size = TheTextTable().GetNumber("QuitUnwritten");
    if (size <= 0) size = 22;
    constexpr float Width = 780;
    const float measured = MeasureText(text, size);
    if (measured > Width) size *= Width / measured;
    SetColor(MakeColor(255, 120, 100, 255));
    DrawText(text, 512, 305, size, AlignCenter);
    SetColor(OpaqueWhite);
  }
  Buttons.Draw();
}

bool QuitMenu::WarnsOfUnwritten() { return LastSaveFailed() || RecordUnwritten(); }

int QuitMenu::Update() {
  std::string pressed = Buttons.TakePressed();
  if (pressed == "YES") {
    RequestStop(true);
    return 0;
  }
  return pressed == "NO" ? 0 : 1;
}

int QuitMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  PressDialogKey(Buttons, message, wParam, "YES", "NO");
  Buttons.RouteMouse(message);
  return 0;
}
