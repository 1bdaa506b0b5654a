#include "menus/MakeNewProfileMenu.h"

#include <cstring>
#include <string>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "menus/DialogKeys.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

constexpr ColorWord GreyedColor = MakeColor(255, 255, 255, 100);
constexpr ColorWord RefusalColor = MakeColor(255, 120, 100, 255);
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
  return RefusalOf(name, c) == Notice::None;
}

MakeNewProfileMenu::Notice MakeNewProfileMenu::RefusalOf(const std::string& name, MessageParam code) {
  if (code >= CharNotInCodePage) return Notice::NotInCodePage;
  if (code > 255 || code < 32 || code == DeleteCode) return Notice::None;
  if (name.size() >= MaxNameLength) return Notice::NameFull;
  if (code == ' ' && name.empty()) return Notice::LeadingSpace;
  if (std::strchr("/\\:*?\"<>|", int(code)) != nullptr) return Notice::FileNameSign;
  return Notice::None;
}

void MakeNewProfileMenu::TypeCharacter(MessageParam code) {
  if (code == BackspaceCode) {
    if (!enteredName.empty()) enteredName.pop_back();
    notice = Notice::None;
    return;
  }
  Notice refusal = RefusalOf(enteredName, code);
  if (refusal != Notice::None) {
    notice = refusal;
    return;
  }
  if (code > 255) return;
  unsigned char c = static_cast<unsigned char>(code);
  if (!Accepts(enteredName, c)) return;
  enteredName.push_back(static_cast<char>(c));
  notice = Notice::None;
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
    if (!CreateProfile(enteredName)) {
      notice = Notice::NameTaken;
      return 1;
    }
    notice = Notice::None;
    enteredName.clear();
    return 0;
  }
  if (pressed == "NO") {
    enteredName.clear();
    notice = Notice::None;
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

  DrawRoomLeft();
  if (notice != Notice::None) DrawNotice();
  SetColor(OpaqueWhite);
  Buttons.Draw();
}

// At the right end of the field; at the limit in the colour of the refusals.
void MakeNewProfileMenu::DrawRoomLeft() {
  TextTable& texts = TheTextTable();
  std::string text = texts.GetText("PROFILENAMEROOM");
  size_t mark = text.find("%COUNT%");
  if (mark != std::string::npos) text.replace(mark, 7, std::to_string(RoomLeft()));
  SetColor(RoomLeft() == 0 ? RefusalColor : MakeColor(255, 255, 255, 160));
  DrawText(text, 852, 330, float(texts.GetNumber("PROFILENAMEROOM")), AlignRight);
}

// Under the dialog's frame, so the name and the buttons stay where they are.
void MakeNewProfileMenu::DrawNotice() {
  // Text keys: the line for each refusal, in the order of Notice after None
  static const char* const Keys[] = {"PROFILENAMETAKEN", "PROFILENAMEFULL", "PROFILENAMESPACE",
                                     "PROFILENAMESIGN", "PROFILENAMELETTER"};
  const char* key = Keys[int(notice) - 1];
  DrawFramedQuad(112, 456, 800, 40, MakeColor(0, 0, 0, 200), OpaqueWhite, 0, 0);
  SetColor(RefusalColor);
  TextTable& texts = TheTextTable();
  DrawText(texts.GetText(key), 512, 463, float(texts.GetNumber(key)), AlignCenter);
}
