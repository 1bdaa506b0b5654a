#include "menus/MakeNewProfileMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Clock.h"
#include "gfx/NullRenderBackend.h"
#include "platform/AppWindow.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

namespace {

class NewProfileDialogTest : public ::testing::Test {
 protected:
  NewProfileDialogTest() : clockScope(clock) {
    SetRenderer(&backend);
    ResetProfileStore();
  }
  ~NewProfileDialogTest() override {
    ResetProfileStore();
    SetRenderer(nullptr);
  }

  static void Type(MakeNewProfileMenu& dialog, const std::string& bytes) {
    for (unsigned char c : bytes) dialog.HandleMessage(Msg::Char, c, 0);
  }
  static void Click(MakeNewProfileMenu& dialog, int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
    dialog.HandleMessage(Msg::LeftButtonDown, 0, PackMousePosition(x, y));
  }
  static void ClickYes(MakeNewProfileMenu& dialog) { Click(dialog, 330, 410); }
  static void ClickNo(MakeNewProfileMenu& dialog) { Click(dialog, 690, 410); }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope;
  NullRenderBackend backend;
  SoundLog sounds;
};

TEST_F(NewProfileDialogTest, TypingFollowsTheEntryRule) {
  struct Case {
    const char* what;
    std::string typed, name;
  } cases[] = {
      {"letters and digits", "Ann 2", "Ann 2"},
      {"leading space refused", "  Bo b", "Bo b"},
      {"fourteen letters keep thirteen", "abcdefghijklmn", "abcdefghijklm"},
      {"code page letters above 127", "\xC0\xED\xFF", "\xC0\xED\xFF"},
      {"file name specials refused", "a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
      {"control bytes, Return and DEL refused", "x\x01\r\x1B\x7Fy", "xy"},
      {"backspace removes the last", "abc\b", "ab"},
      {"backspace on an empty name", "\b\ba", "a"},
      {"backspace makes room again", "abcdefghijklm\bXY", "abcdefghijklX"},
      {"a space again leading after backspace", "a\b b", "b"},
  };
  for (const Case& c : cases) {
    MakeNewProfileMenu dialog;
    Type(dialog, c.typed);
    EXPECT_EQ(dialog.EnteredName(), c.name) << c.what;
  }
}

TEST_F(NewProfileDialogTest, WideCodesAndOtherMessagesLeaveTheNameAlone) {
  MakeNewProfileMenu dialog;
  dialog.HandleMessage(Msg::Char, 0x141, 0);  // would be 'A' if cut to a byte
  dialog.HandleMessage(Msg::KeyDown, 'A', 0);
  EXPECT_EQ(dialog.EnteredName(), "");
}

// Nothing typed is dropped without a word: each refusal names its reason until the next edit.
TEST_F(NewProfileDialogTest, RefusedCharactersSayWhy) {
  using Notice = MakeNewProfileMenu::Notice;
  struct Case {
    const char* what;
    std::string before;
    MessageParam typed;
    Notice shown;
  } cases[] = {
      {"a letter the code page lacks", "Ann", CharNotInCodePage + 0x4E2D, Notice::NotInCodePage},
      {"a Latin letter with an accent the code page lacks", "Ren", CharNotInCodePage + 0xE9, Notice::NotInCodePage},
      {"the fourteenth character", "abcdefghijklm", 'n', Notice::NameFull},
      {"a leading space", "", ' ', Notice::LeadingSpace},
      {"a sign no file name may hold", "a", '/', Notice::FileNameSign},
      {"an accepted letter", "Ann", 'a', Notice::None},
      {"a control byte is no character", "Ann", 0x1B, Notice::None},
  };
  for (const Case& c : cases) {
    MakeNewProfileMenu dialog;
    Type(dialog, c.before);
    dialog.HandleMessage(Msg::Char, c.typed, 0);
    EXPECT_EQ(dialog.Shown(), c.shown) << c.what;
    if (c.shown != Notice::None) {
      EXPECT_EQ(dialog.EnteredName(), c.before) << c.what;
    }
    Type(dialog, "\b");
    EXPECT_EQ(dialog.Shown(), Notice::None) << c.what << ": an edit clears the line";
  }
}

TEST_F(NewProfileDialogTest, RoomLeftCountsDownToTheLimit) {
  MakeNewProfileMenu dialog;
  EXPECT_EQ(dialog.RoomLeft(), 13u);
  Type(dialog, "Ann");
  EXPECT_EQ(dialog.RoomLeft(), 10u);
  Type(dialog, "abcdefghijk");
  EXPECT_EQ(dialog.RoomLeft(), 0u);
  EXPECT_EQ(dialog.Shown(), MakeNewProfileMenu::Notice::NameFull) << "the stop at the limit is seen";
}

TEST_F(NewProfileDialogTest, YesCreatesTheTypedProfileAndFinishes) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeNewProfileMenu dialog;
  Type(dialog, "Bob");
  EXPECT_EQ(dialog.Update(), 1) << "nothing pressed yet";
  ClickYes(dialog);
  EXPECT_EQ(dialog.Update(), 0);
  EXPECT_EQ(dialog.EnteredName(), "") << "the next opening starts empty";

  const ProfileStore& store = TheProfileStore();
  ASSERT_EQ(store.profiles.size(), 2u);
  EXPECT_EQ(store.currentProfile.name, "Bob");
  EXPECT_EQ(store.currentIndex, 1);
  EXPECT_TRUE(std::filesystem::exists(ProfileFilePath("Bob")));
}

TEST_F(NewProfileDialogTest, EmptyNameIsCreatedAsItStands) {
  MakeNewProfileMenu dialog;
  ClickYes(dialog);
  EXPECT_EQ(dialog.Update(), 0);
  ASSERT_EQ(TheProfileStore().profiles.size(), 1u);
  EXPECT_EQ(TheProfileStore().profiles[0].name, "");
}

TEST_F(NewProfileDialogTest, RefusedDuplicateKeepsTheDialogOpenWithTheName) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeNewProfileMenu dialog;
  Type(dialog, "Ann");
  EXPECT_FALSE(dialog.NameTakenShown());
  ClickYes(dialog);
  EXPECT_EQ(dialog.Update(), 1);
  EXPECT_EQ(dialog.EnteredName(), "Ann");
  EXPECT_TRUE(dialog.NameTakenShown()) << "the dialog says why";
  EXPECT_EQ(TheProfileStore().profiles.size(), 1u);

  Type(dialog, "2");
  EXPECT_FALSE(dialog.NameTakenShown()) << "an edited name is a new try";
  ClickYes(dialog);
  EXPECT_EQ(dialog.Update(), 0);
  EXPECT_EQ(TheProfileStore().currentProfile.name, "Ann2");
}

TEST_F(NewProfileDialogTest, NoAbortsWithoutCreating) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeNewProfileMenu dialog;
  Type(dialog, "Bob");
  ClickNo(dialog);
  EXPECT_EQ(dialog.Update(), 0);
  EXPECT_EQ(dialog.EnteredName(), "");
  EXPECT_EQ(TheProfileStore().profiles.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ProfileFilePath("Bob")));
}

TEST_F(NewProfileDialogTest, FirstProfileCannotBeRefused) {
  MakeNewProfileMenu dialog;
  EXPECT_FALSE(dialog.Buttons.IsEnabled("NO"));
  Type(dialog, "Ann");
  ClickNo(dialog);
  EXPECT_EQ(dialog.Update(), 1);
  EXPECT_EQ(dialog.EnteredName(), "Ann");
}

TEST_F(NewProfileDialogTest, CaretBlinksAfterTheName) {
  MakeNewProfileMenu dialog;
  // With an empty name the caret's lower-left corner is (512, 318 + 37).
  auto caretQuads = [&] {
    int n = 0;
    for (const RenderCall& call : backend.Calls())
      if (call.op == RenderOp::Vertex && call.args[0] == 512 && call.args[1] == 355) ++n;
    return n;
  };
  backend.SetRecording(true);
  dialog.Draw();
  EXPECT_EQ(caretQuads(), 1) << "shown right after opening";
  backend.ClearCalls();
  clock.Advance(0.6);  // 1.5 x 0.6 = 0.9: the dark part of the period
  dialog.Draw();
  EXPECT_EQ(caretQuads(), 0);
}

}  // namespace
