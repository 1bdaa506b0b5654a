#include "MainMenuFixture.h"

#include "menus/MainMenu.h"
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

}  // namespace
