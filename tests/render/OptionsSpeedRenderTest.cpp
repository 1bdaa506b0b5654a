// The options panel's game speed in the real program: the speed read from settings.ini shown in
// its box, each click moving on to the next speed and writing it to settings.ini at once.
#include "menus/MainMenu.h"
#include "menus/OptionsMenu.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/GameDriver.h"
#include "support/ScopedSpeed.h"
#include "support/TempDir.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>


namespace {

int Brightness(uint32_t c) { return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255); }

TEST(OptionsSpeedRenderTest, TheChosenSpeedIsShownAndEachClickStoresTheNext) {
  ScopedSpeed restore(GameSpeed::Normal);
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  ASSERT_TRUE(WriteTestFile("settings.ini", "# mine\nspeed = fast\n"));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  const ScreenButton& tab = menu->Buttons.Button("Options");
  game.Click(tab.x + tab.hitWidth / 2, tab.y + tab.hitHeight / 2);
  game.Frames(30);
  ASSERT_EQ(menu->OpenPanel(), static_cast<Screen*>(menu->OptionsPanel()));
  EXPECT_EQ(CurrentSettings().speed, GameSpeed::Fast) << "read from settings.ini at the start";

  OptionsMenu& panel = *menu->OptionsPanel();
  const ScreenButton& speed = panel.Buttons.Button("Speed");
  // The caption's glyphs: bright pixels inside the button's box.
  auto written = [&](const FrameImage& frame) {
    int bright = 0;
    for (int y = speed.y + 4; y < speed.y + speed.hitHeight - 4; ++y)
      for (int x = speed.x + 4; x < speed.x + speed.hitWidth - 4; ++x) bright += Brightness(frame.At(x, y)) > 550;
    return bright;
  };
  struct Step {
    GameSpeed after;
    const char* stored;
  };
  const Step steps[] = {{GameSpeed::Fastest, "speed = fastest"}, {GameSpeed::Normal, "speed = normal"},
                        {GameSpeed::Fast, "speed = fast"}};
  FrameImage frame = game.CaptureFrame();
  EXPECT_EQ(speed.caption, TheTextTable().GetText("OptionsSpeedFast"));
  EXPECT_GT(written(frame), 30) << "the chosen speed is written in its box";
  frame.SavePng(::testing::TempDir() + "options-speed.png");
  for (const Step& step : steps) {
    game.Click(speed.x + speed.hitWidth / 2, speed.y + speed.hitHeight / 2);
    game.Frames(2);
    EXPECT_EQ(CurrentSettings().speed, step.after);
    const std::string file = ReadTestFile("settings.ini");
    EXPECT_NE(file.find(step.stored), std::string::npos) << file;
    EXPECT_NE(file.find("# mine"), std::string::npos) << "the rest of the file is kept";
  }
  FrameImage last = game.CaptureFrame();
  EXPECT_GT(written(last), 30);
  if (HasFailure()) last.SavePng(::testing::TempDir() + "options-speed-last.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
