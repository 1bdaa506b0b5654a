// The list of recent hands in the main menu: its keys, paging and clicks on a list of hands read
// from nowhere, the replay it asks for, an empty list; and in the main menu, the way there from the
// statistics panel and back (update codes 106 and 107), the list read from the profile's files
// each time it opens, and a menu built after a replay opening on the list at the hand watched.
#include "menus/HandListMenu.h"

#include <filesystem>

#include "MainMenuFixture.h"
#include "handhistory/HandHistory.h"
#include "handhistory/ReplayChoice.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfilePaths.h"
#include "support/SampleHands.h"

namespace {

using HandListMenuTest = MenuTest;

void Key(Screen& screen, uint32_t key) { screen.HandleMessage(Msg::KeyDown, key, 0); }

// Hands numbered from `count` down to 1, newest first as the list holds them.
std::vector<RecentHand> NumberedHands(int count) {
  std::vector<RecentHand> hands;
  hands.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    hands[size_t(i)].hand.number = count - i;
    hands[size_t(i)].hand.kind = HoldemKind;
    hands[size_t(i)].when = "2026-12-21 10:00";
  }
  return hands;
}

// The middle of a row of the current page, where a click lands.
int RowY(int row) { return int(HandListMenu::RowsTop + HandListMenu::RowHeight * (float(row) + 0.5f)); }

TEST_F(HandListMenuTest, KeysMoveTheSelectionAndTurnThePages) {
  HandListMenu list;
  list.Show(NumberedHands(25));  // pages of 10, 10 and 5
  ASSERT_EQ(list.PageCount(), 3);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_FALSE(list.Buttons.IsEnabled("HandListPrevious")) << "on the first page";
  EXPECT_TRUE(list.Buttons.IsEnabled("HandListNext"));

  const struct {
    const char* what;
    uint32_t key;
    int selected;
  } steps[] = {
      {"Up at the newest hand stays", VKey::Up, 0},
      {"Down", VKey::Down, 1},
      {"PageDown keeps the row", VKey::PageDown, 11},
      {"Right turns on as well", VKey::Right, 21},
      {"no page after the last", VKey::PageDown, 21},
      {"PageUp", VKey::PageUp, 11},
      {"Up across the page's top", VKey::Up, 10},
      {"Up to the page before", VKey::Up, 9},
      {"Down back across", VKey::Down, 10},
      {"Left turns back", VKey::Left, 0},
      {"no page before the first", VKey::Left, 0},
      {"End goes to the oldest", VKey::End, 24},
      {"Down at the oldest stays", VKey::Down, 24},
      {"Home goes to the newest", VKey::Home, 0},
      {"Down again", VKey::Down, 1},
  };
  for (const auto& step : steps) {
    Key(list, step.key);
    EXPECT_EQ(list.Update(), 1) << step.what;
    EXPECT_EQ(list.Selected(), step.selected) << step.what;
    EXPECT_EQ(list.Page(), step.selected / HandListMenu::RowsPerPage) << step.what;
  }
  // A page turned from a row the short last page lacks lands on its last hand.
  Key(list, VKey::End);
  Key(list, VKey::PageUp);
  Key(list, VKey::Down);
  Key(list, VKey::Down);  // row 6 of the second page
  list.Update();
  ASSERT_EQ(list.Selected(), 16);
  list.Buttons.Press("HandListNext");
  list.Update();
  EXPECT_EQ(list.Selected(), 24);
  EXPECT_FALSE(list.Buttons.IsEnabled("HandListNext")) << "on the last page";
  EXPECT_TRUE(list.Buttons.IsEnabled("HandListPrevious"));
}

TEST_F(HandListMenuTest, ReturnSpaceAndTheButtonReplayTheSelectedHand) {
  for (uint32_t key : {uint32_t(VKey::Return), uint32_t(VKey::Space), uint32_t(0)}) {
    ResetScreenRequests();
    HandListMenu list;
    list.Show(NumberedHands(12));
    Key(list, VKey::Down);
    Key(list, VKey::Down);
    if (key != 0)
      Key(list, key);
    else
      list.Buttons.Press("HandListReplay");
    list.Update();
    EXPECT_TRUE(Requests().replay) << key;
    ASSERT_NE(HandToReplay(), nullptr);
    EXPECT_EQ(HandToReplay()->number, 10) << "the third hand of the list";
  }
}

TEST_F(HandListMenuTest, AClickSelectsARowAndASecondClickOnItReplaysIt) {
  HandListMenu list;
  list.Show(NumberedHands(14));
  Key(list, VKey::PageDown);  // the second page: hands 4 to 1
  list.Update();

  Click(list, 300, RowY(2));
  list.Update();
  EXPECT_EQ(list.Selected(), 12);
  EXPECT_FALSE(Requests().replay) << "the first click only selects";
  Click(list, 300, RowY(1));
  list.Update();
  EXPECT_EQ(list.Selected(), 11);
  EXPECT_FALSE(Requests().replay) << "another row is a new choice";
  Click(list, 300, RowY(6));  // below the page's last hand
  list.Update();
  EXPECT_EQ(list.Selected(), 11);
  Click(list, 300, RowY(1));
  list.Update();
  EXPECT_TRUE(Requests().replay) << "the second click on the same row";
  EXPECT_EQ(HandToReplay()->number, 3);

  // A row selected by the keys needs its own two clicks.
  ResetScreenRequests();
  Key(list, VKey::Down);
  Click(list, 300, RowY(2));
  list.Update();
  EXPECT_FALSE(Requests().replay);
  EXPECT_EQ(list.Selected(), 12);
  // Clicks beside the list do nothing.
  Click(list, 700, RowY(2));
  Click(list, 300, int(HandListMenu::RowsTop) - 5);
  list.Update();
  EXPECT_FALSE(Requests().replay);
}

TEST_F(HandListMenuTest, TheHelpPageTakesTheKeysUntilEscapeClosesItThenEscapeGoesBack) {
  HandListMenu list;
  list.Show(NumberedHands(12));
  Key(list, 'H');
  list.Update();
  ASSERT_TRUE(list.HelpShown());
  EXPECT_FALSE(list.Buttons.Button("HandListReplay").visible);
  for (uint32_t key : {uint32_t(VKey::Down), uint32_t(VKey::PageDown), uint32_t(VKey::Return), uint32_t(VKey::Space)})
    Key(list, key);
  Click(list, 300, RowY(3));
  EXPECT_EQ(list.Update(), 1);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_FALSE(Requests().replay);

  Key(list, VKey::Escape);
  EXPECT_EQ(list.Update(), 1);
  EXPECT_FALSE(list.HelpShown());
  EXPECT_TRUE(list.Buttons.Button("HandListReplay").visible);
  Key(list, VKey::Escape);
  EXPECT_EQ(list.Update(), HandListMenu::BackCode);
}

TEST_F(HandListMenuTest, AnEmptyListReplaysNothing) {
  HandListMenu list;
  list.Show({});
  EXPECT_FALSE(list.Buttons.IsEnabled("HandListReplay"));
  EXPECT_FALSE(list.Buttons.Button("HandListNext").visible) << "one page: no page switches";
  Key(list, VKey::Return);
  Key(list, VKey::Down);
  Click(list, 300, RowY(0));
  Click(list, 300, RowY(0));
  list.Update();
  EXPECT_FALSE(Requests().replay);
  EXPECT_EQ(list.PageCount(), 1);
}

std::string AliceHand(int64_t number, const char* time) { return SampleHandText("Alice", number, time); }

void WriteAliceHands(const std::string& text) {
  std::filesystem::create_directories(HandHistoryDirectory());
  ASSERT_TRUE(WriteTestFile(HandHistoryDirectory() + "/" + HandHistoryFileName("Alice", 2026, 12, 20), text));
}

TEST_F(HandListMenuTest, TheStatisticsPanelOpensTheListReadAnewAndTheListLeadsBack) {
  WriteAliceHands(AliceHand(1001, "3:56:36"));
  MainMenu menu;
  menu.Buttons.Press("Profile");
  menu.Update();
  menu.ProfilePanel()->Buttons.Press("Statistics");
  menu.Update();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.StatisticsPanel()));

  Key(menu, 'R');
  menu.Update();
  HandListMenu* list = menu.HandListPanel();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(list));
  ASSERT_EQ(list->Hands().size(), 1u);
  EXPECT_EQ(list->Hands()[0].result, -9000);
  EXPECT_EQ(list->Hands()[0].cards.size(), 2u);
  EXPECT_TRUE(menu.Buttons.IsEnabled("Profile")) << "the profile tab leads back";
  EXPECT_EQ(menu.Buttons.Button("Profile").textColor, menu.ActiveColor);

  Key(menu, VKey::Escape);
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.StatisticsPanel()));
  EXPECT_EQ(menu.Buttons.Button("Profile").textColor, menu.ActiveColor);

  // A hand played since is there when the list opens again, by the statistics panel's button.
  WriteAliceHands(AliceHand(1001, "3:56:36") + AliceHand(1002, "3:58:10"));
  menu.StatisticsPanel()->Buttons.Press("StatsHandList");
  menu.Update();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(list));
  ASSERT_EQ(list->Hands().size(), 2u);
  EXPECT_EQ(list->Hands()[0].hand.number, 1002) << "the newest first";

  list->Buttons.Press("HandListBack");
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.StatisticsPanel()));
  Key(menu, VKey::Escape);
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.ProfilePanel()));
}

TEST_F(HandListMenuTest, AMenuBuiltAfterAReplayOpensOnTheListAtTheHandWatched) {
  WriteAliceHands(AliceHand(1001, "3:56:36") + AliceHand(1002, "3:58:10") + AliceHand(1003, "4:01:00"));
  {
    MainMenu menu;
    menu.Buttons.Press("Profile");
    menu.Update();
    menu.ProfilePanel()->Buttons.Press("Statistics");
    menu.Update();
    Key(menu, 'R');
    menu.Update();
    Key(menu, VKey::Down);
    Key(menu, VKey::Return);
    menu.Update();
    ASSERT_TRUE(Requests().replay);
  }
  ASSERT_EQ(HandToReplay()->number, 1002);
  // The replay table is left for the list.
  ReturnToHandList();
  {
    MainMenu menu;
    HandListMenu* list = menu.HandListPanel();
    ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(list));
    ASSERT_EQ(list->Hands().size(), 3u);
    EXPECT_EQ(list->Selected(), 1) << "the hand watched";
    EXPECT_EQ(menu.Buttons.Button("Profile").textColor, menu.ActiveColor);
    list->Buttons.Press("HandListBack");
    menu.Update();
    EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.StatisticsPanel()));
  }
  // Only once: the next menu opens as usual.
  MainMenu menu;
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.NewGamePanel()));
}

}  // namespace
