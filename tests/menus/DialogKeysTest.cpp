// Return answers a dialog with its confirming button, Escape with the other one, as a click would.
#include <functional>
#include <string>

#include "MainMenuFixture.h"
#include "menus/DeleteProfileDialog.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/QuitMenu.h"

namespace {

struct KeyCase {
  const char* name;
  uint32_t key;
  // Builds the dialog, delivers the key as the window does and reports what happened.
  std::function<std::string(uint32_t key)> run;
  std::string outcome;
};

class DialogKeys : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

// The window sends a key press, and for Return also its character.
void PressKey(Screen& dialog, uint32_t key) {
  dialog.HandleMessage(Msg::KeyDown, key, 1);
  if (key == VKey::Return) dialog.HandleMessage(Msg::Char, 13, 1);
}

std::string NewProfile(uint32_t key) {
  MakeNewProfileMenu dialog;
  for (char c : std::string("Bob")) dialog.HandleMessage(Msg::Char, MessageParam(c), 1);
  PressKey(dialog, key);
  const int code = dialog.Update();
  return std::to_string(code) + " " + TheProfileStore().currentProfile.name;
}

std::string DeleteProfile(uint32_t key) {
  DeleteProfileDialog dialog("Alice");
  PressKey(dialog, key);
  return std::to_string(dialog.Update());
}

std::string Quit(uint32_t key) {
  QuitMenu dialog;
  PressKey(dialog, key);
  const int code = dialog.Update();
  return std::to_string(code) + (IsStopRequested() ? " stop" : " stay");
}

TEST_P(DialogKeys, AnswerLikeTheirButtons) {
  EXPECT_EQ(GetParam().run(GetParam().key), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, DialogKeys,
    ::testing::Values(KeyCase{"NewProfileReturnCreates", VKey::Return, NewProfile, "0 Bob"},
                      KeyCase{"NewProfileEscapeCancels", VKey::Escape, NewProfile, "0 Alice"},
                      KeyCase{"DeleteReturnIsYes", VKey::Return, DeleteProfile, "1"},
                      KeyCase{"DeleteEscapeIsNo", VKey::Escape, DeleteProfile, "2"},
                      KeyCase{"QuitReturnStops", VKey::Return, Quit, "0 stop"},
                      KeyCase{"QuitEscapeStays", VKey::Escape, Quit, "0 stay"},
                      KeyCase{"OtherKeysAnswerNothing", VKey::Space, DeleteProfile, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first profile cannot be refused: Escape leaves the dialog open with the name.
TEST_F(MenuTest, EscapeCannotRefuseTheFirstProfile) {
  ResetProfileStore();
  MakeNewProfileMenu dialog;
  dialog.HandleMessage(Msg::Char, 'A', 1);
  PressKey(dialog, VKey::Escape);
  EXPECT_EQ(dialog.Update(), 1);
  EXPECT_EQ(dialog.EnteredName(), "A");
}

}  // namespace
