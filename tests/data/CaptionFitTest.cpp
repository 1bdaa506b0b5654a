// No caption is wider than its button, in either language, measured with the game's own fonts:
// the table's buttons as the table makes them, and the action captions with five-digit amounts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/BitmapFont.h"
#include "gfx/TextDrawing.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "table/TheGame.h"
#include "text/TextTable.h"

namespace {

class CaptionFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dir.LinkBuildData();
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/") + GetParam() + "/" + file);
  }
  void TearDown() override {
    TheTextTable().Clear();
    ResetProfileStore();
  }
  void ExpectFits(const ScreenButton& b, const std::string& caption) {
    const float width = float(std::abs(b.right - b.x));
    const float measured = MeasureText(caption, float(b.textSize));
    EXPECT_LE(measured, width) << GetParam() << ": \"" << caption << "\" on " << b.name;
  }
  ScopedTempDir dir;
};

TEST_P(CaptionFitTest, TableButtons) {
  for (int betType : {0, 1}) {
    ResetProfileStore();
    TheProfileStore().params.betType = betType;
    std::unique_ptr<Screen> screen = MakeTableScreen(HoldemKind);
    ASSERT_NE(screen, nullptr);
    ButtonPanel& buttons = screen->Buttons;
    for (auto& [name, button] : buttons.buttons)
      if (!button.caption.empty()) ExpectFits(button, button.caption);
    TextTable& t = TheTextTable();
    for (const char* key : {"CallButton", "RaiseButton", "MakeBetButton", "AllinButton"}) {
      const char* on = std::string(key) == "CallButton" ? "Call" : "Raise";
      ExpectFits(buttons.Button(on), t.GetText(key) + " $99999");
    }
    ExpectFits(buttons.Button("Call"), t.GetText("CheckButton"));
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest, ::testing::Values("RUS", "ENG"));

}  // namespace
