#include "menus/DeleteProfileDialog.h"

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "menus/DialogKeys.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

constexpr const char Placeholder[] = "%NAME%";

}  // namespace

DeleteProfileDialog::DeleteProfileDialog(const std::string& name) : name(name) {
  TextTable& texts = TheTextTable();
  // The picture is 64 high but its lower part is shadow: only the upper 50 units take clicks.
  Buttons.AddButton("YES", 171, 330, 128, 64, 128, 50, texts.GetText("QUITYES"), int(texts.GetNumber("QUITYES")),
                    CaptionColor, CaptionHoverColor, "ShortButton");
  Buttons.AddButton("NO", 427, 330, 128, 64, 128, 50, texts.GetText("QUITNO"), int(texts.GetNumber("QUITNO")),
                    CaptionColor, CaptionHoverColor, "ShortButton");
}

std::string DeleteProfileDialog::Question() const {
  std::string text = TheTextTable().GetText("DeleteProfile");
  size_t at = text.find(Placeholder);
  // Without a placeholder the question would not say which profile goes, so the name is added.
  if (at == std::string::npos) return text.empty() ? name : text + " " + name;
  return text.replace(at, sizeof(Placeholder) - 1, name);
}

void DeleteProfileDialog::Draw() {
  SetProjectionMode(1);
  DrawFramedQuad(112, 250, 505, 150, MakeColor(0, 0, 0, 220), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawText(Question(), 362, 280, TheTextTable().GetNumber("DeleteProfile"), AlignCenter);
  Buttons.Draw();
}

int DeleteProfileDialog::Update() {
  std::string pressed = Buttons.TakePressed();
  if (pressed == "YES") return 1;
  if (pressed == "NO") return 2;
  return 0;
}

int DeleteProfileDialog::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  PressDialogKey(Buttons, message, wParam, "YES", "NO");
  Buttons.RouteMouse(message);
  return 0;
}
