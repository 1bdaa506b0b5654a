// The real program with twelve hands of the profile on disk: the statistics panel's R key opens
// the list, the window's PageDown, End, Home, Up and Down keys move through it, Return replays the
// selected hand on the replay table, and Escape there brings the main menu back on the list with
// that hand still selected.
#include <filesystem>

#include "gfx/TextureManager.h"
#include "handhistory/ReplayChoice.h"
#include "menus/HandListMenu.h"
#include "menus/MainMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "support/GameDriver.h"
#include "support/SampleHands.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(HandListEndToEndTest, TheWindowsKeysWalkTheListAndAReplayComesBackToIt) {
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  // Hands 1001 (the oldest) to 1012, a minute apart.
  std::string text;
  for (int i = 0; i < 12; ++i) {
    const std::string time = "3:" + std::to_string(10 + i) + ":00";
    text += SampleHandText("Vera", 1001 + i, time.c_str());
  }
  std::filesystem::create_directories(HandHistoryDirectory());
  ASSERT_TRUE(WriteTestFile(HandHistoryDirectory() + "/" + HandHistoryFileName("Vera", 2026, 12, 20), text));

  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto menu = []() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); };
  auto click = [&](Screen& screen, const char* name) {
    const ScreenButton& b = screen.Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(2);
  };
  auto key = [&](SDL_Keycode code) {
    game.PressKey(code);
    game.Frames(2);
  };
  ASSERT_NE(menu(), nullptr);
  click(*menu(), "Profile");
  click(*menu()->ProfilePanel(), "Statistics");
  key(SDLK_r);
  HandListMenu* list = menu()->HandListPanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(list));
  ASSERT_EQ(list->Hands().size(), 12u);

  const struct {
    SDL_Keycode key;
    int selected;
  } steps[] = {{SDLK_DOWN, 1}, {SDLK_PAGEDOWN, 11}, {SDLK_PAGEUP, 1}, {SDLK_END, 11},
               {SDLK_HOME, 0}, {SDLK_RIGHT, 10},    {SDLK_UP, 9}};
  for (const auto& step : steps) {
    key(step.key);
    EXPECT_EQ(list->Selected(), step.selected) << SDL_GetKeyName(step.key);
  }
  // Hand 1003 is the tenth newest: the replay table shows it.
  key(SDLK_RETURN);
  ASSERT_NE(HandToReplay(), nullptr);
  EXPECT_EQ(HandToReplay()->number, 1003);
  game.Frames(30);
  ReplayScreen* replay = dynamic_cast<ReplayScreen*>(CurrentScreen.get());
  ASSERT_NE(replay, nullptr) << "the replay table";
  ASSERT_NE(replay->Replay(), nullptr);
  EXPECT_EQ(replay->Replay()->Hand().number, 1003);

  // Escape leaves the replay table for the list: a new main menu opens on it at the hand watched.
  key(SDLK_ESCAPE);
  game.Frames(3);
  ASSERT_NE(menu(), nullptr);
  list = menu()->HandListPanel();
  ASSERT_EQ(menu()->OpenPanel(), static_cast<Screen*>(list));
  EXPECT_EQ(list->Selected(), 9);
  EXPECT_EQ(list->Page(), 0);
  key(SDLK_ESCAPE);
  EXPECT_EQ(menu()->OpenPanel(), static_cast<Screen*>(menu()->StatisticsPanel()));

  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
