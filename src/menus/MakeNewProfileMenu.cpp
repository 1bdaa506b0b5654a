#include "menus/MakeNewProfileMenu.h"

#include <cstring>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "menus/DialogKeys.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"

namespace {

constexpr ColorWord CaptionColor = MakeColor(209, 244, 104, 255);
constexpr ColorWord CaptionHoverColor = MakeColor(244, 239, 104, 255);
constexpr ColorWord GreyedColor = MakeColor(255, 255, 255, 100);
constexpr unsigned char BackspaceCode = 8;
constexpr unsigned char DeleteCode = 127;

}  // namespace

MakeNewProfileMenu::MakeNewProfileMenu() {
  TextTable& texts = TheTextTable();
  Buttons.AddButton("YES", 206, 380, 256, 64, 256, 64, texts.GetText("PROFILEMENUCREATECONFIRM"),
                    int(texts.GetNumber("PROFILEMENUCREATECONFIRM")), CaptionColor, CaptionHoverColor, "Button");
  Buttons.AddButton("NO", 562, 380, 256, 64, 256, 64, texts.GetText("PROFILEMENUCREATEABORT"),
                    int(texts.GetNumber("PROFILEMENUCREATEABORT")), CaptionColor, CaptionHoverColor, "Button");
  if (TheProfileStore().profiles.empty()) {
    Buttons.SetEnabled("NO", false);
    Buttons.SetColors("NO", GreyedColor, GreyedColor);
  }
  caretTimer.Start(10.0);
}

bool MakeNewProfileMenu::Accepts(const std::string& name, unsigned char c) {
  // DEL is a control byte like those below 32: it has no glyph and would only hide in a file name.
  if (c < 32 || c == DeleteCode) return false;
  if (name.size() >= MaxNameLength) return false;
  if (c == ' ' && name.empty()) return false;
  return std::strchr("/\\:*?\"<>|", c) == nullptr;
}

void MakeNewProfileMenu::TypeCharacter(MessageParam code) {
  if (code == BackspaceCode) {
    if (!enteredName.empty()) enteredName.pop_back();
    nameTaken = false;
    return;
  }
  if (code > 255) return;
  unsigned char c = static_cast<unsigned char>(code);
  if (!Accepts(enteredName, c)) return;
  enteredName.push_back(static_cast<char>(c));
  nameTaken = false;
}

int MakeNewProfileMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  PressDialogKey(Buttons, message, wParam, "YES", "NO");
  if (message == Msg::Char)
    TypeCharacter(wParam);
  else
    Buttons.RouteMouse(message);
  return 0;
}

int MakeNewProfileMenu::Update() {
  std::string pressed = Buttons.TakePressed();
  if (pressed == "YES") {
    // The dialog's names always fit, so a refusal means another profile has this name already.
    nameTaken = !CreateProfile(enteredName);
    if (nameTaken) return 1;
    enteredName.clear();
    return 0;
  }
  if (pressed == "NO") {
    enteredName.clear();
    nameTaken = false;
    return 0;
  }
  return 1;
}

void MakeNewProfileMenu::Draw() {
  SetProjectionMode(1);
  DrawFramedQuad(112, 250, 800, 200, MakeColor(0, 0, 0, 150), OpaqueWhite, 0, 0);
  SetColor(OpaqueBlack);
  DrawTextByKey("PROFILEMAKEFULL", 512, 261, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("PROFILEMAKEFULL", 512, 260, AlignCenter);

  DrawFramedQuad(162, 312, 700, 50, MakeColor(0, 0, 0, 150), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  float width = DrawText(enteredName, 512, 318, 40, AlignCenter);

  // The caret shows for 0.8 of every 1.0 of scaled time, i.e. blinks about one and a half times a second.
  double phase = 1.5 * caretTimer.Elapsed();
  if (phase < 0.8) {
    SetColor(MakeColor(255, 255, 255, 200));
    DrawQuad(512 + width / 2, 318, 20, 37, 0);
  } else if (phase > 1.0) {
    caretTimer.Restart();
  }

  if (nameTaken) DrawNameTaken();
  SetColor(OpaqueWhite);
  Buttons.Draw();
}

// Under the dialog's frame, so the name and the buttons stay where they are.
void MakeNewProfileMenu::DrawNameTaken() {
  DrawFramedQuad(112, 456, 800, 40, MakeColor(0, 0, 0, 200), OpaqueWhite, 0, 0);
  SetColor(MakeColor(255, 120, 100, 255));
  TextTable& texts = TheTextTable();
  DrawText(texts.GetText("PROFILENAMETAKEN"), 512, 463, float(texts.GetNumber("PROFILENAMETAKEN")), AlignCenter);
}
