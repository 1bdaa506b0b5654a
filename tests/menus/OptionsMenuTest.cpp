#include "menus/OptionsMenu.h"

#include "MainMenuFixture.h"
#include "base/CodePage.h"
#include "platform/Process.h"
#include "settings/GameOptions.h"
#include "settings/PlayerSettings.h"
#include "text/GameTexts.h"

namespace {

using OptionsMenuTest = MenuTest;

// Somewhere inside card set k's rectangle.
constexpr int SetX[] = {0, 200, 480, 200, 480, 340};
constexpr int SetY[] = {0, 200, 200, 500, 500, 320};

TEST_F(OptionsMenuTest, OpensWithTheProfilesCardSetFanned) {
  TheProfileStore().params.cardSetIndex = 2;
  OptionsMenu panel;
  EXPECT_EQ(panel.Selected(), 3);
  EXPECT_EQ(panel.Spread(3), 70);
  EXPECT_EQ(panel.Spread(1), 20);
}

TEST_F(OptionsMenuTest, HoveredSetFansOutOverAQuarterSecond) {
  OptionsMenu panel;
  // Set 1 is selected; hover the others.
  MoveMouse(panel, SetX[2], SetY[2]);
  panel.Update();
  clock.Advance(0.1);
  panel.Update();
  EXPECT_EQ(panel.HoveredSet(), 2);
  EXPECT_NEAR(panel.Spread(2), 40, 0.01);

  MoveMouse(panel, SetX[4], SetY[4]);
  panel.Update();
  EXPECT_EQ(panel.Spread(2), 20);
  EXPECT_NEAR(panel.Spread(4), 20, 0.01);
  clock.Advance(0.2);
  EXPECT_NEAR(panel.Spread(4), 60, 0.01);
  clock.Advance(0.1);
  EXPECT_EQ(panel.Spread(4), 70);
}

TEST_F(OptionsMenuTest, SoundSwitchTogglesAndStoresTheCardSet) {
  OptionsMenu panel;
  Click(panel, SetX[4], SetY[4]);
  panel.Update();
  EXPECT_EQ(panel.Selected(), 4);
  EXPECT_EQ(Reloaded().params.cardSetIndex, 3);

  TheProfileStore().params.cardSetIndex = 0;
  panel.Buttons.Press("Sound");
  panel.Update();
  EXPECT_FALSE(IsSoundOn());
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x00\x00", 3));
  // Every press stores the selected set, the switches too.
  EXPECT_EQ(Reloaded().params.cardSetIndex, 3);

  panel.Buttons.Press("Sound");
  panel.Update();
  EXPECT_TRUE(IsSoundOn());
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x00", 3));
}

TEST_F(OptionsMenuTest, TheFreeFoldQuestionSwitchIsStoredInTheSettings) {
  SetCurrentSettings(PlayerSettings{});
  OptionsMenu panel;
  for (bool ask : {false, true}) {
    panel.Buttons.Press("FoldQuestion");
    panel.Update();
    EXPECT_EQ(CurrentSettings().askBeforeFreeFold, ask);
    EXPECT_NE(ReadTestFile("settings.ini").find(ask ? "foldquestion = on" : "foldquestion = off"), std::string::npos);
  }
}

TEST_F(OptionsMenuTest, MusicSwitchStopsAndStartsTheMusic) {
  PlayTrack(1);
  OptionsMenu panel;
  panel.Buttons.Press("Music");
  panel.Update();
  EXPECT_FALSE(IsMusicOn());
  EXPECT_FALSE(music.playing);
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x00\x01\x00", 3));

  panel.Buttons.Press("Music");
  panel.Update();
  EXPECT_TRUE(IsMusicOn());
  EXPECT_TRUE(music.playing);
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x00", 3));
}

TEST_F(OptionsMenuTest, WindowedSwitchEndsTheRunWithANewStart) {
  OptionsMenu panel;
  panel.Buttons.Press("Windowed");
  panel.Update();
  EXPECT_TRUE(GetAppWindow().fullScreen);
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x01", 3));
  EXPECT_TRUE(RelaunchRequested);
  EXPECT_TRUE(IsStopRequested());
}

// Without a device nothing sounds, so the switches cannot be pressed; what the player chose on a
// machine with one is what options.ini keeps.
TEST_F(OptionsMenuTest, WithoutAnAudioDeviceSoundAndMusicCannotBeSwitched) {
  SetAudioDeviceMissingForTesting(true);
  OptionsMenu panel;
  EXPECT_FALSE(panel.Buttons.IsEnabled("Sound"));
  EXPECT_FALSE(panel.Buttons.IsEnabled("Music"));
  EXPECT_TRUE(panel.Buttons.IsEnabled("Windowed"));
  for (const char* name : {"Sound", "Music"}) {
    const ScreenButton& box = panel.Buttons.Button(name);
    Click(panel, box.x + 10, box.y + 10);
    panel.Update();
  }
  EXPECT_TRUE(IsSoundOn());
  EXPECT_TRUE(IsMusicOn());
  SaveOptions();
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x00", 3));
  SetAudioDeviceMissingForTesting(false);
}

class OptionsLanguageTest : public OptionsMenuTest {
 protected:
  OptionsLanguageTest() {
    TextLanguage = 1;
    LoadGameTexts(1);
    SetCurrentSettings(PlayerSettings{.language = 1});
    SetRelaunchArguments({"--language=eng", "--data=/games/poker"});
  }
  ~OptionsLanguageTest() override {
    TextLanguage = buildLanguage;
    SetRelaunchArguments({});
    SetCurrentSettings(PlayerSettings{});
  }
  static void Choose(OptionsMenu& panel, const char* button, int expectedCode) {
    const ScreenButton& box = panel.Buttons.Button(button);
    Click(panel, box.x + 10, box.y + 10);
    EXPECT_EQ(panel.Update(), expectedCode) << button;
  }
  const int buildLanguage = TextLanguage;
};

TEST_F(OptionsLanguageTest, ChoosingALanguageReloadsTheTextsAndKeepsTheChoice) {
  OptionsMenu panel;
  Choose(panel, "LanguageRus", OptionsMenu::TextsChangedCode);
  EXPECT_EQ(TextLanguage, 0);
  EXPECT_EQ(Cp1251ToUtf8(TheTextTable().GetText("Options")), "Настройки");
  EXPECT_EQ(TheTextTable().GetText("Options2"), "") << "the old language's texts are gone, not kept beside";
  EXPECT_EQ(CurrentSettings().language, 0);
  EXPECT_NE(ReadTestFile("settings.ini").find("language = rus"), std::string::npos);
  EXPECT_EQ(RelaunchArguments(), std::vector<std::string>{"--data=/games/poker"})
      << "a relaunch must not bring back the command line's language";

  Choose(panel, "LanguageRus", 1);
  EXPECT_EQ(TextLanguage, 0) << "the language spoken already: nothing to rebuild";
  Choose(panel, "LanguageEng", OptionsMenu::TextsChangedCode);
  EXPECT_EQ(TheTextTable().GetText("Options"), "Options");
  EXPECT_NE(ReadTestFile("settings.ini").find("language = eng"), std::string::npos);
}

// A run in Russian for the command line only: choosing the language it speaks already is still
// the player's choice, kept for the next start.
TEST_F(OptionsLanguageTest, TheRunsOwnLanguageChosenBecomesThePlayers) {
  TextLanguage = 0;
  LoadGameTexts(0);
  OptionsMenu panel;
  Choose(panel, "LanguageRus", 1);
  EXPECT_EQ(CurrentSettings().language, 0);
  EXPECT_NE(ReadTestFile("settings.ini").find("language = rus"), std::string::npos);
  EXPECT_EQ(RelaunchArguments(), std::vector<std::string>{"--data=/games/poker"});
}

}  // namespace
