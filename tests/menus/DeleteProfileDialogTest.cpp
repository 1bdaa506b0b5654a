#include "menus/DeleteProfileDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/NullRenderBackend.h"
#include "platform/AppWindow.h"
#include "support/SoundLog.h"
#include "text/TextTable.h"

namespace {

class DeleteProfileDialogTest : public ::testing::Test {
 protected:
  DeleteProfileDialogTest() : savedTexts(TheTextTable()) { SetRenderer(&backend); }
  ~DeleteProfileDialogTest() override {
    TheTextTable() = savedTexts;
    SetRenderer(nullptr);
  }
  static void UseQuestion(const std::string& text) {
    TheTextTable().Clear();
    TheTextTable().Insert("DeleteProfile", 25, text);
  }
  static void Click(DeleteProfileDialog& dialog, int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
    dialog.HandleMessage(Msg::LeftButtonDown, 0, PackMousePosition(x, y));
  }

  TextTable savedTexts;
  NullRenderBackend backend;
  SoundLog sounds;
};

TEST_F(DeleteProfileDialogTest, QuestionNamesTheProfile) {
  struct Case {
    std::string text, question;
  } cases[] = {
      {"Delete \xAB%NAME%\xBB?", "Delete \xAB\xC8\xE2\xE0\xED\xBB?"},
      {"%NAME% or %NAME%?", "\xC8\xE2\xE0\xED or %NAME%?"},  // only the first placeholder
      {"Delete it?", "Delete it? \xC8\xE2\xE0\xED"},          // no placeholder: the name is added
  };
  for (const Case& c : cases) {
    UseQuestion(c.text);
    DeleteProfileDialog dialog("\xC8\xE2\xE0\xED");
    EXPECT_EQ(dialog.Question(), c.question) << c.text;
  }
}

TEST_F(DeleteProfileDialogTest, AnswersByButton) {
  struct Case {
    int x, y, answer;
  } cases[] = {
      {235, 355, 1},  // "YES"
      {490, 355, 2},  // "NO"
      {235, 385, 0},  // below the 50-unit hit box, on the picture's shadow
      {360, 355, 0},  // between the buttons
  };
  for (const Case& c : cases) {
    DeleteProfileDialog dialog("Ann");
    Click(dialog, c.x, c.y);
    EXPECT_EQ(dialog.Update(), c.answer) << c.x << "," << c.y;
    EXPECT_EQ(dialog.Update(), 0) << "an answer is given once";
  }
}

}  // namespace
