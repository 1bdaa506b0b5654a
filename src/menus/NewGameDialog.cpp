/*
 * Asks a yes or no question about giving up the game in progress and names the chips at stake. The
 * amount comes in through the constructor; ChipsAtSavedTable can work it out from the saved table.
 * Question builds the text anew for each Draw, which fits it into the frame on one or two lines. A
 * press made through HandleMessage waits in Buttons until Update takes it.
 */
#include "menus/NewGameDialog.h"

#include <algorithm>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "menus/DialogKeys.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

constexpr const char Placeholder[] = "%MONEY%";
constexpr float QuestionWidth = 480;  // inside the frame, which is 505 wide

}  // namespace

int32_t ChipsAtSavedTable() {
  for (const Player& seat : TheProfileStore().savedTable.players)
    if (seat.IsHuman()) return seat.money + seat.bet;
  return 0;
}

NewGameDialog::NewGameDialog(int32_t chips) : chips(chips) {
  TextTable& texts = TheTextTable();
  Buttons.AddButton("YES", 171, 330, 128, 64, 128, 50, texts.GetText("QUITYES"), int(texts.GetNumber("QUITYES")),
                    CaptionColor, CaptionHoverColor, "ShortButton");
  Buttons.AddButton("NO", 427, 330, 128, 64, 128, 50, texts.GetText("QUITNO"), int(texts.GetNumber("QUITNO")),
                    CaptionColor, CaptionHoverColor, "ShortButton");
}

std::string NewGameDialog::Question() const {
  std::string text = TheTextTable().GetText("NewGameInProgress");
  const std::string money = "$" + std::to_string(chips);
  size_t at = text.find(Placeholder);
  if (at == std::string::npos) return text.empty() ? money : text + " " + money;
  // The array's size counts the closing zero byte; one less leaves the seven characters to
  // replace.
  return text.replace(at, sizeof(Placeholder) - 1, money);
}

void NewGameDialog::Draw() {
  SetProjectionMode(1);
  // Nearly opaque: the panel's rows lie under it.
  DrawFramedQuad(112, 230, 505, 170, MakeColor(0, 0, 0, 245), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  // The question is two lines at most, split at the space nearest its middle when it is too wide.
  const std::string question = Question();
  float size = TheTextTable().GetNumber("NewGameInProgress");
  if (size <= 0) size = 25;
  if (MeasureText(question, size) <= QuestionWidth) {
    DrawText(question, 362, 270, size, AlignCenter);
  } else {
    // Both searches start at the middle, one going back and one forward. The nearer space wins,
    // and a tie goes to the earlier one. Without a space the whole question stays on the first
    // line and the second is empty.
    size_t split = question.rfind(' ', question.size() / 2);
    size_t after = question.find(' ', question.size() / 2);
    if (split == std::string::npos || (after != std::string::npos && after - question.size() / 2 < question.size() / 2 - split))
      split = after;
    if (split == std::string::npos) split = question.size();
    const std::string first = question.substr(0, split);
    const std::string second = split < question.size() ? question.substr(split + 1) : "";
    float fitted = size;
    for (const std::string* line : {&first, &second}) {
      const float width = MeasureText(*line, size);
      if (width > QuestionWidth) fitted = std::min(fitted, size * QuestionWidth / width);
    }
    DrawText(first, 362, 250, fitted, AlignCenter);
    DrawText(second, 362, 250 + fitted * 1.2f, fitted, AlignCenter);
  }
  Buttons.Draw();
}

int NewGameDialog::Update() {
  std::string pressed = Buttons.TakePressed();
  if (pressed == "YES") return 1;
  if (pressed == "NO") return 2;
  return 0;
}

int NewGameDialog::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  PressDialogKey(Buttons, message, wParam, "YES", "NO");
  Buttons.RouteMouse(message);
  return 0;
}
