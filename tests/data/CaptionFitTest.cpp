// No caption is wider than its button, in either language, measured with the game's own fonts:
// the buttons of every screen as the screens make them (the table, the main menu with all its
// panels and dialogs, the help screen, the replay table), and the table's action captions with
// five-digit amounts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gfx/BitmapFont.h"
#include "gfx/TextDrawing.h"
#include "help/Help.h"
#include "menus/ContinueGameMenu.h"
#include "menus/CreditsMenu.h"
#include "menus/HandListMenu.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/QuitMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "support/TempDir.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/HelpTopicBox.h"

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
    // Choice buttons are as wide as their caption's width truncated to whole units.
    EXPECT_LE(measured, width + 1) << GetParam() << ": \"" << caption << "\" on " << b.name;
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
    for (const char* key : {"CallButton", "RaiseButton", "RaiseToButton", "MakeBetButton", "AllinButton"}) {
      const char* on = std::string(key) == "CallButton" ? "Call" : "Raise";
      ExpectFits(buttons.Button(on), t.GetText(key) + " $99999");
    }
    ExpectFits(buttons.Button("Call"), t.GetText("CheckButton"));
  }
}

TEST_P(CaptionFitTest, MenuAndHelpButtons) {
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Tester"));
  TheProfileStore().savedGame = true;  // the continue panel shows its buttons too
  MainMenu menu;
  Screen* screens[] = {&menu,
                       menu.ContinuePanel(),
                       menu.NewGamePanel(),
                       menu.OptionsPanel(),
                       menu.ProfilePanel(),
                       menu.CreditsPanel(),
                       menu.QuitDialog(),
                       menu.NameDialog(),
                       menu.StatisticsPanel(),
                       menu.HandListPanel()};
  for (Screen* screen : screens) {
    ASSERT_NE(screen, nullptr);
    for (auto& [name, button] : screen->Buttons.buttons)
      if (!button.caption.empty()) ExpectFits(button, button.caption);
  }
  // The statistics panel's switches with their other captions.
  TextTable& t = TheTextTable();
  ExpectFits(menu.StatisticsPanel()->Buttons.Button("StatsRange"), t.GetText("StatsRangeRecent"));
  ExpectFits(menu.StatisticsPanel()->Buttons.Button("StatsHelp"), t.GetText("StatsChartsButton"));
  ExpectFits(menu.StatisticsPanel()->Buttons.Button("StatsGames"), t.GetText("StatsChartButton"));
  ExpectFits(menu.HandListPanel()->Buttons.Button("HandListHelp"), t.GetText("HandListHideHelp"));
  // The replay table's buttons, its play switch with its other caption too.
  std::unique_ptr<Screen> replay = MakeReplayScreen();
  for (auto& [name, button] : replay->Buttons.buttons)
    if (!button.caption.empty()) ExpectFits(button, button.caption);
  ExpectFits(replay->Buttons.Button("ReplayPlay"), t.GetText("ReplayPause"));
  for (const char* key : {"ReplaySpeedSlow", "ReplaySpeedNormal", "ReplaySpeedFast"})
    ExpectFits(replay->Buttons.Button("ReplaySpeed"), t.GetText(key));
  std::unique_ptr<Screen> help = MakeHelpScreen();
  for (auto& [name, button] : help->Buttons.buttons)
    if (!button.caption.empty()) ExpectFits(button, button.caption);
}

// The new-profile dialog's word on a taken name stays inside its 800-unit frame.
TEST_P(CaptionFitTest, NameTakenMessage) {
  TextTable& t = TheTextTable();
  const std::string text = t.GetText("PROFILENAMETAKEN");
  ASSERT_FALSE(text.empty());
  EXPECT_LE(MeasureText(text, float(t.GetNumber("PROFILENAMETAKEN"))), 780.0f) << GetParam() << ": " << text;
}

// The lines that name a refusal share that frame; the room left fits the field's right end beside
// a full name; the options panel's line on a missing sound device stays left of the tabs.
TEST_P(CaptionFitTest, RefusalsRoomLeftAndNoSoundLine) {
  TextTable& t = TheTextTable();
  struct Line {
    const char* key;
    float room;
  } lines[] = {{"PROFILENAMEFULL", 780},   {"PROFILENAMESPACE", 780}, {"PROFILENAMESIGN", 780},
               {"PROFILENAMELETTER", 780}, {"PROFILENAMEROOM", 110},  {"OptionsNoAudioDevice", 2 * (724 - 367) - 10},
               // the new game panel's line under its title, with a six-digit amount; the profile
               // panel's line in its 580-unit frame
               {"NewGameBankrollNote", 2 * (724 - 367) - 10}, {"ProfileBankruptNote", 560}};
  for (const Line& line : lines) {
    std::string text = t.GetText(line.key);
    ASSERT_FALSE(text.empty()) << line.key;
    size_t mark = text.find("%COUNT%");
    if (mark != std::string::npos) text.replace(mark, 7, "13");
    mark = text.find("%MONEY%");
    if (mark != std::string::npos) text.replace(mark, 7, "999999");
    EXPECT_LE(MeasureText(text, float(t.GetNumber(line.key))), line.room) << GetParam() << ": " << text;
  }
}

// The help pages the panels draw in their frames hold their whole topics: nothing is cut off at
// the bottom.
TEST_P(CaptionFitTest, PanelHelpPagesHoldTheirWholeTopics) {
  const struct {
    const char* topic;
    float width, height;
  } pages[] = {
      {"StatisticsHelp", StatisticsMenu::HelpWidth, StatisticsMenu::HelpBottom - StatisticsMenu::HelpTop},
      {"HandListHelp", HandListMenu::HelpWidth, HandListMenu::HelpBottom - HandListMenu::HelpTop},
  };
  for (const auto& page : pages) {
    const float height = HelpTopicHeight(page.topic, page.width);
    EXPECT_GT(height, 0) << GetParam() << ": " << page.topic;
    EXPECT_LE(height, page.height) << GetParam() << ": " << page.topic;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest, ::testing::Values("RUS", "ENG"));

}  // namespace
