// A first start of the real program: the new-profile dialog over the main menu, a typed name, the
// new game panel and "Start" lead to a table; "Menu" leads back to the menu with the game saved.
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

void ClickButton(GameDriver& game, Screen& screen, const std::string& name) {
  const ScreenButton& b = screen.Buttons.Button(name);
  game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
  game.Frames(2);
}

TEST(FirstStartEndToEndTest, NameNewGameTableAndBack) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr) << "the program opens on the main menu";
  ASSERT_TRUE(menu->NameDialogOpen()) << "without profiles the new-profile dialog opens at once";

  game.Type("Аня");
  game.Frames(2);
  ClickButton(game, *menu->NameDialog(), "YES");
  EXPECT_FALSE(menu->NameDialogOpen());
  ASSERT_EQ(TheProfileStore().profiles.size(), 1u);
  EXPECT_EQ(TheProfileStore().currentProfile.name, "\xC0\xED\xFF") << "typed text arrives in the game's code page";
  EXPECT_EQ(TheProfileStore().currentProfile.money, 5000);

  Screen* panel = menu->OpenPanel();
  ASSERT_NE(dynamic_cast<MakeGameMenu*>(panel), nullptr) << "a new profile opens the new game panel";
  ClickButton(game, *panel, "Start");
  game.Frames(2);
  auto* table = dynamic_cast<TheGame*>(CurrentScreen.get());
  ASSERT_NE(table, nullptr) << "Start opens the table";
  EXPECT_EQ(TheProfileStore().currentProfile.money, 4000) << "the start money is charged";
  game.Frames(120);
  ClickButton(game, *table, "Menu");
  game.Frames(2);
  EXPECT_NE(dynamic_cast<MainMenu*>(CurrentScreen.get()), nullptr) << "Menu leads back";
  EXPECT_TRUE(TheProfileStore().savedGame) << "the game is saved for later";
  game.CaptureFrame().SavePng(::testing::TempDir() + "first-start-menu.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
