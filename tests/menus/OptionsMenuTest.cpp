#include "menus/OptionsMenu.h"

#include "MainMenuFixture.h"
#include "settings/GameOptions.h"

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

}  // namespace
