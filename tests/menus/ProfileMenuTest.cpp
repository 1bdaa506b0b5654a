#include "menus/ProfileMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "gfx/NullRenderBackend.h"
#include "platform/AppWindow.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

class ProfileMenuTest : public ::testing::Test {
 protected:
  ProfileMenuTest() : clockScope(clock) {
    SetRenderer(&backend);
    ResetProfileStore();
  }
  ~ProfileMenuTest() override {
    ResetProfileStore();
    SetRenderer(nullptr);
  }

  void MakeProfiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) ASSERT_TRUE(CreateProfile(name));
  }
  void MakeCurrent(int index) {
    TheProfileStore().currentIndex = index;
    WriteProfileList();
    LoadProfile();
  }
  static void Click(ProfileMenu& menu, int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
    menu.HandleMessage(Msg::MouseMove, 0, PackMousePosition(x, y));
    menu.HandleMessage(Msg::LeftButtonDown, 0, PackMousePosition(x, y));
  }
  // Centre of list row i and of the buttons, in logical units.
  static void ClickRow(ProfileMenu& menu, int i) { Click(menu, 505, 136 + 41 * i + 19); }
  static void ClickChange(ProfileMenu& menu) { Click(menu, 200, 220); }
  static void ClickDelete(ProfileMenu& menu) { Click(menu, 200, 280); }
  static void ClickDialogYes(ProfileMenu& menu) { Click(menu, 235, 350); }
  static void ClickDialogNo(ProfileMenu& menu) { Click(menu, 490, 350); }

  static std::vector<std::string> Names(const ProfileList& list) {
    std::vector<std::string> names;
    for (const Profile& p : list) names.push_back(p.name);
    return names;
  }
  // The list file as a fresh run would read it.
  static ProfileStore StoreOnDisk() {
    ProfileStore disk;
    ReadProfileList(disk);
    return disk;
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope;
  NullRenderBackend backend;
  SoundLog sounds;
};

TEST_F(ProfileMenuTest, ChangeMakesTheSelectedProfileCurrentOnDisk) {
  MakeProfiles({"Ann", "Bob", "Cid"});
  ProfileMenu menu;
  EXPECT_EQ(menu.Selection(), 0) << "the selection starts at the top, not at the current profile";

  ClickRow(menu, 1);
  EXPECT_EQ(menu.Update(), 1);
  EXPECT_EQ(menu.Selection(), 1);

  ClickChange(menu);
  EXPECT_EQ(menu.Update(), 101);
  EXPECT_EQ(TheProfileStore().currentIndex, 1);
  EXPECT_EQ(TheProfileStore().currentProfile.name, "Bob");
  EXPECT_EQ(StoreOnDisk().currentIndex, 1);
}

TEST_F(ProfileMenuTest, NewIsReportedToTheMainMenu) {
  MakeProfiles({"Ann"});
  ProfileMenu menu;
  Click(menu, 200, 160);
  EXPECT_EQ(menu.Update(), 100);
}

TEST_F(ProfileMenuTest, ButtonsAreGreyedByTheNumberOfProfiles) {
  struct Case {
    int count;
    bool newEnabled, othersEnabled;
  } cases[] = {{0, true, false}, {1, true, false}, {2, true, true}, {7, true, true}, {8, false, true}};
  for (const Case& c : cases) {
    ResetProfileStore();
    std::filesystem::remove_all(ProfileDirectory());
    for (int i = 0; i < c.count; ++i) ASSERT_TRUE(CreateProfile("P" + std::to_string(i)));
    ProfileMenu menu;
    EXPECT_EQ(menu.Buttons.IsEnabled("New"), c.newEnabled) << c.count;
    EXPECT_EQ(menu.Buttons.IsEnabled("Change"), c.othersEnabled) << c.count;
    EXPECT_EQ(menu.Buttons.IsEnabled("Delete"), c.othersEnabled) << c.count;

    // A greyed button cannot be pressed, before or after the first Update.
    Click(menu, 200, 160);
    EXPECT_EQ(menu.Update(), c.newEnabled ? 100 : 1) << c.count;
    ClickChange(menu);
    EXPECT_EQ(menu.Update(), c.othersEnabled ? 101 : 1) << c.count;
  }
}

TEST_F(ProfileMenuTest, EmptyListRowsChangeNothing) {
  MakeProfiles({"Ann", "Bob", "Cid"});
  ProfileMenu menu;
  ClickRow(menu, 2);
  menu.Update();
  ClickRow(menu, 3);
  EXPECT_EQ(menu.Update(), 1);
  EXPECT_EQ(menu.Selection(), 2);
}

TEST_F(ProfileMenuTest, ConfirmedDeletionMakesTheEntryAtTheAdjustedSelectionCurrent) {
  struct Case {
    int current, selected;
    int newSelection;
    std::string newCurrent;
    std::vector<std::string> left;
  } cases[] = {
      {2, 0, 0, "Bob", {"Bob", "Cid"}},  // before the current one: the one moving up is current
      {2, 2, 1, "Bob", {"Ann", "Bob"}},  // the current one, last in the list
      {1, 1, 1, "Cid", {"Ann", "Cid"}},  // the current one, in the middle
  };
  for (const Case& c : cases) {
    ResetProfileStore();
    std::filesystem::remove_all(ProfileDirectory());
    MakeProfiles({"Ann", "Bob", "Cid"});
    MakeCurrent(c.current);
    const std::string deleted = TheProfileStore().profiles[c.selected].name;
    const std::string deletedFile = ProfileFilePath(deleted);
    ASSERT_TRUE(std::filesystem::exists(deletedFile));

    ProfileMenu menu;
    ClickRow(menu, c.selected);
    menu.Update();
    ClickDelete(menu);
    EXPECT_EQ(menu.Update(), 1);
    ASSERT_TRUE(menu.DialogOpen());
    EXPECT_EQ(menu.Dialog().Name(), deleted);

    ClickDialogYes(menu);
    EXPECT_EQ(menu.Update(), 102) << deleted;
    EXPECT_EQ(menu.Selection(), c.newSelection) << deleted;
    const ProfileStore& store = TheProfileStore();
    EXPECT_EQ(store.currentIndex, c.newSelection) << deleted;
    EXPECT_EQ(store.currentProfile.name, c.newCurrent) << deleted;
    EXPECT_EQ(Names(store.profiles), c.left) << deleted;
    EXPECT_FALSE(std::filesystem::exists(deletedFile)) << deleted;
    for (const std::string& name : c.left) EXPECT_TRUE(std::filesystem::exists(ProfileFilePath(name))) << name;

    ProfileStore disk = StoreOnDisk();
    EXPECT_EQ(disk.currentIndex, c.newSelection) << deleted;
    EXPECT_EQ(Names(disk.profiles), c.left) << deleted;
  }
}

TEST_F(ProfileMenuTest, OpenDialogTakesTheInputAndNoKeepsEverything) {
  MakeProfiles({"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"});
  ProfileMenu menu;
  ClickDelete(menu);
  menu.Update();
  ASSERT_TRUE(menu.DialogOpen());
  EXPECT_EQ(menu.Buttons.Hovered(), "") << "the panel's button does not stay lit under the dialog";

  // The dialog's "NO" lies over list row 5: the click must reach the dialog only.
  ClickDialogNo(menu);
  EXPECT_EQ(menu.Buttons.Hovered(), "");
  EXPECT_EQ(menu.Update(), 1);
  EXPECT_FALSE(menu.DialogOpen());
  EXPECT_EQ(menu.Selection(), 0);
  EXPECT_EQ(TheProfileStore().profiles.size(), 6u);
  EXPECT_TRUE(std::filesystem::exists(ProfileFilePath("Ann")));

  // Closed again, the panel has its clicks back.
  ClickRow(menu, 5);
  menu.Update();
  EXPECT_EQ(menu.Selection(), 5);
}

TEST_F(ProfileMenuTest, NoMoneyLineBeforeTheFirstProfile) {
  TheTextTable().Insert("ProfileStatisticMoney", 25, "Money:");
  TheTextTable().Insert("Bankrot", 30, "Bankrupt");
  {
    ProfileMenu empty;
    EXPECT_EQ(empty.MoneyLine(), "");
  }
  MakeProfiles({"Ann"});
  ProfileMenu menu;
  EXPECT_EQ(menu.MoneyLine(), "Money: $5000");
  TheTextTable().Clear();
}

TEST_F(ProfileMenuTest, DrawsWithAnEmptyListAndTheDialogOnlyWhenOpen) {
  {
    ProfileMenu empty;
    empty.Draw();
  }
  MakeProfiles({"Ann", "Bob"});
  ProfileMenu menu;
  // The dialog's box has its lower-right corner at (112 + 505, 250 + 150).
  auto dialogBoxDrawn = [&] {
    backend.ClearCalls();
    menu.Draw();
    for (const RenderCall& call : backend.Calls())
      if (call.op == RenderOp::Vertex && call.args[0] == 617 && call.args[1] == 400) return true;
    return false;
  };
  backend.SetRecording(true);
  EXPECT_FALSE(dialogBoxDrawn());
  ClickDelete(menu);
  menu.Update();
  EXPECT_TRUE(dialogBoxDrawn());
}

TEST(WinPercentageTest, TruncatesTheDoubleQuotient) {
  struct Case {
    int won, played, percent;
  } cases[] = {{29, 100, 28}, {2, 3, 66}, {1, 1, 100}, {0, 0, 0}, {3, 0, 0}, {1, -2, 0}};
  for (const Case& c : cases) {
    Profile p;
    p.gamesWon = c.won;
    p.gamesPlayed = c.played;
    EXPECT_EQ(WinPercentage(p), c.percent) << c.won << "/" << c.played;
  }
}

// Only a bankrupt current profile without a game in progress is offered the fresh start; taking it
// gives the money of a new profile on disk, keeps the statistics, and answers as a change of
// profile does.
TEST_F(ProfileMenuTest, ABankruptProfileIsOfferedAFreshStart) {
  const struct {
    int32_t money;
    bool savedGame;
    bool offered;
  } cases[] = {{0, false, true}, {999, false, true}, {1000, false, false}, {0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << (c.savedGame ? " with a game" : ""));
    ResetProfileStore();
    MakeProfiles({"Ann"});
    Profile ann = TheProfileStore().currentProfile;
    ann.money = c.money;
    ann.gamesPlayed = 7;
    StoreCurrentProfile(ann);
    TheProfileStore().savedGame = c.savedGame;
    SaveProfile();
    ProfileMenu menu;
    EXPECT_EQ(menu.Buttons.Button("StartAgain").visible, c.offered);
    menu.Buttons.Press("StartAgain");
    const int code = menu.Update();
    EXPECT_EQ(code, c.offered ? 101 : 1);
    EXPECT_EQ(StoreOnDisk().profiles[0].money, c.offered ? 5000 : c.money);
    EXPECT_EQ(StoreOnDisk().profiles[0].gamesPlayed, 7);
  }
}

}  // namespace
