#include "MainMenuFixture.h"

#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/ProfileMenu.h"

namespace {

class MainMenuProfileSwitchTest : public MenuTest {};

// "Change" in the profile panel loads another profile; every panel is rebuilt for it and the tabs
// follow that profile's state.
TEST_F(MainMenuProfileSwitchTest, ChangingTheProfileRebuildsThePanelsForIt) {
  ASSERT_TRUE(CreateProfile("Bob"));
  SetMoney(999);
  TheProfileStore().currentIndex = 0;
  WriteProfileList();
  LoadProfile();
  ASSERT_EQ(TheProfileStore().currentProfile.name, "Alice");

  MainMenu menu;
  Click(menu, 724 + 128, 455 + 32);  // the "Profile" tab
  menu.Update();
  ASSERT_EQ(menu.OpenPanel(), menu.ProfilePanel());
  Click(menu, 505, 136 + 41 * 1 + 19);  // Bob's row
  menu.Update();
  Click(menu, 200, 220);  // "Change"
  menu.Update();

  EXPECT_EQ(TheProfileStore().currentProfile.name, "Bob");
  EXPECT_EQ(menu.OpenPanel(), menu.ProfilePanel()) << "a profile below 1000 opens on its profile panel";
  EXPECT_FALSE(menu.Buttons.IsEnabled("NewGame"));
  EXPECT_NE(menu.ProfileLine().find("Bob"), std::string::npos);
  EXPECT_NE(menu.ProfileLine().find(TheTextTable().GetText("Bankrot")), std::string::npos);
}

// A new profile from the profile panel's "New": the new game panel offers only what its money
// pays for, not the choices the previous, richer profile had made.
TEST_F(MainMenuProfileSwitchTest, ANewProfileGetsPanelsOfItsOwn) {
  SetMoney(50000);
  TheProfileStore().params.startMoneyIndex = 1;
  TheProfileStore().params.betSizeIndex = 4;
  SaveProfile();

  MainMenu menu;
  ASSERT_EQ(menu.NewGamePanel()->Params().startMoneyIndex, 1);
  Click(menu, 724 + 128, 455 + 32);  // the "Profile" tab
  menu.Update();
  Click(menu, 200, 160);  // "New"
  menu.Update();
  ASSERT_TRUE(menu.NameDialogOpen());
  for (char c : std::string("Bob")) menu.HandleMessage(Msg::Char, MessageParam(c), 1);
  Click(menu, 330, 410);  // "Create"
  menu.Update();
  ASSERT_FALSE(menu.NameDialogOpen());
  ASSERT_EQ(TheProfileStore().currentProfile.name, "Bob");

  Click(menu, 724 + 128, 275 + 32);  // the "NewGame" tab
  menu.Update();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.NewGamePanel()));
  MakeGameMenu& panel = *menu.NewGamePanel();
  EXPECT_EQ(panel.Params().startMoneyIndex, 0);
  EXPECT_EQ(panel.Params().betSizeIndex, 0);
  EXPECT_FALSE(panel.Buttons.IsEnabled("GameParam.startmoney1")) << "5000 cannot pay 10000";
  EXPECT_TRUE(panel.Buttons.IsEnabled("BetSize1"));
  EXPECT_FALSE(panel.Buttons.IsEnabled("BetSize2"));
}

}  // namespace
