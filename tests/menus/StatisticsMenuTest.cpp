// The statistics panel in the main menu: opened from the profile panel with the current
// profile's record and hand histories read from disk, its switches by button and key, and the
// way back; and the figures it shows, worked out from a record.
#include "menus/StatisticsMenu.h"

#include <filesystem>

#include "MainMenuFixture.h"
#include "menus/MainMenu.h"
#include "menus/ProfileMenu.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"

namespace {

FinishedGame Game(GameKind kind, int32_t betType, bool won, int32_t hands, int32_t money) {
  FinishedGame game;
  game.endTime = 1798191012;
  game.kind = kind;
  game.betType = betType;
  game.seats = 4;
  game.startMoney = 1000;
  game.won = won;
  game.hands = hands;
  game.moneyAfter = money;
  return game;
}

using StatisticsMenuTest = MenuTest;

void Key(Screen& screen, uint32_t key) { screen.HandleMessage(Msg::KeyDown, key, 0); }

TEST_F(StatisticsMenuTest, TheProfilePanelOpensTheStatisticsOfTheCurrentProfileAndTheyLeadBack) {
  ASSERT_TRUE(AppendFinishedGame(GamesRecordPathOf("Alice"), Game(StudKind, 1, true, 33, 9000)));
  std::filesystem::create_directories(HandHistoryDirectory());
  ASSERT_TRUE(WriteTestFile(HandHistoryDirectory() + "/" + HandHistoryFileName("Alice", 2026, 12, 20),
                            "Alice collected $1250 from pot\n*** SUMMARY ***\n"));
  MainMenu menu;
  menu.Buttons.Press("Profile");
  menu.Update();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.ProfilePanel()));

  // A game finished since the menu was built is there too: the panel reads anew when it opens.
  ASSERT_TRUE(AppendFinishedGame(GamesRecordPathOf("Alice"), Game(OmahaKind, 0, false, 7, 8000)));
  menu.ProfilePanel()->Buttons.Press("Statistics");
  menu.Update();
  StatisticsMenu* panel = menu.StatisticsPanel();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(panel));
  EXPECT_EQ(panel->Record().games.size(), 2u);
  EXPECT_EQ(panel->Figures().longestGame, 33);
  EXPECT_EQ(panel->BiggestPot(), 1250);
  EXPECT_TRUE(menu.Buttons.IsEnabled("Profile")) << "the profile tab leads back";
  EXPECT_EQ(menu.Buttons.Button("Profile").textColor, menu.ActiveColor);

  // Keys: A the range, G the table of games and back, H the help page, Escape closes the help
  // page and then goes back.
  Key(menu, 'A');
  menu.Update();
  EXPECT_TRUE(panel->ShowingAll());
  Key(menu, 'G');
  menu.Update();
  EXPECT_TRUE(panel->GamesShown());
  Key(menu, 'G');
  menu.Update();
  EXPECT_FALSE(panel->GamesShown());
  Key(menu, 'H');
  menu.Update();
  EXPECT_TRUE(panel->HelpShown());
  Key(menu, VKey::Escape);
  menu.Update();
  EXPECT_FALSE(panel->HelpShown());
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(panel));
  Key(menu, VKey::Escape);
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.ProfilePanel()));
  EXPECT_FALSE(menu.Buttons.IsEnabled("Profile")) << "the open tab again";
}

TEST(StatisticsFiguresTest, TalliesByVariantAndBetting) {
  GamesRecord record;
  record.games = {Game(HoldemKind, 0, true, 10, 1), Game(HoldemKind, 0, false, 50, 2), Game(StudKind, 1, true, 5, 3),
                  Game(OmahaKind, 1, false, 20, 4), Game(HoldemKind, 1, true, 1, 5)};
  const PlayerFigures f = FiguresOf(record);
  EXPECT_EQ(f.overall.games, 5);
  EXPECT_EQ(f.overall.wins, 3);
  EXPECT_EQ(WinPercent(f.overall), 60);
  EXPECT_EQ(f.longestGame, 50);
  EXPECT_EQ(f.handsPlayed, 86);
  EXPECT_EQ(f.byVariant[HoldemKind][0].games, 2);
  EXPECT_EQ(f.byVariant[HoldemKind][0].wins, 1);
  EXPECT_EQ(f.byVariant[HoldemKind][1].wins, 1);
  EXPECT_EQ(f.byVariant[StudKind][1].wins, 1);
  EXPECT_EQ(f.byVariant[OmahaKind][1].games, 1);
  EXPECT_EQ(f.byVariant[OmahaKind][0].games, 0);
  EXPECT_EQ(WinPercent(Tally{3, 1}), 33);
  EXPECT_EQ(WinPercent(Tally{}), 0);
}

TEST(StatisticsFiguresTest, TheChartShowsTheLastGamesOrAll) {
  GamesRecord record;
  for (int i = 1; i <= 130; ++i) record.games.push_back(Game(HoldemKind, 0, false, 1, i * 10));
  const ChartSeries recent = ChartSeriesOf(record, 100);
  ASSERT_EQ(recent.money.size(), 100u);
  EXPECT_EQ(recent.firstGame, 31);
  EXPECT_EQ(recent.money.front(), 310);
  EXPECT_EQ(recent.money.back(), 1300);
  const ChartSeries all = ChartSeriesOf(record, 0);
  EXPECT_EQ(all.money.size(), 130u);
  EXPECT_EQ(all.firstGame, 1);
  record.games.resize(7);
  EXPECT_EQ(ChartSeriesOf(record, 100).money.size(), 7u);
}

// Each restart of the bankrupt profile begins a run at the game after it; the range shown keeps
// the runs that begin inside it, and one begun after the last game.
TEST(StatisticsFiguresTest, RestartsBeginRunsOnTheChart) {
  GamesRecord record;
  for (int i = 1; i <= 130; ++i) record.games.push_back(Game(HoldemKind, 0, false, 1, i * 10));
  record.restarts = {{0, 5000, 12}, {0, 5000, 40}, {0, 5000, 95}, {0, 5000, 130}};
  const struct {
    int limit;
    std::vector<int> runStarts;
  } cases[] = {{100, {41, 96, 131}}, {0, {13, 41, 96, 131}}, {20, {131}}};
  for (const auto& c : cases) {
    const ChartSeries series = ChartSeriesOf(record, c.limit);
    EXPECT_EQ(series.runStarts, c.runStarts) << c.limit;
    EXPECT_EQ(series.startingMoney, 5000);
  }
}

TEST(StatisticsFiguresTest, AxesRunInRoundStepsOverTheirValues) {
  const struct {
    int64_t smallest, largest;
    ChartAxis axis;
  } cases[] = {
      {4000, 10000, {4000, 10000, 2000}},
      {4100, 9900, {4000, 10000, 2000}},
      {1, 130, {0, 150, 50}},
      {-250, 800, {-500, 1000, 500}},
      {5000, 5000, {4500, 5500, 500}},
      {0, 0, {-1, 1, 1}},
      {31, 130, {0, 150, 50}},
      {0, 3, {0, 3, 1}},
  };
  for (const auto& c : cases) {
    const ChartAxis axis = RoundAxis(c.smallest, c.largest, 5);
    EXPECT_EQ(axis.low, c.axis.low) << c.smallest << " to " << c.largest;
    EXPECT_EQ(axis.high, c.axis.high) << c.smallest << " to " << c.largest;
    EXPECT_EQ(axis.step, c.axis.step) << c.smallest << " to " << c.largest;
    EXPECT_LE(axis.low, c.smallest);
    EXPECT_GE(axis.high, c.largest);
  }
}

TEST(StatisticsFiguresTest, MoneyLabelsStayShort) {
  const struct {
    int64_t amount;
    const char* label;
  } cases[] = {{0, "$0"}, {750, "$750"}, {9999, "$9999"}, {10000, "$10k"}, {12500, "$12.5k"},
               {2000000, "$2M"}, {1500000, "$1.5M"}, {-300, "-$300"}, {-25000, "-$25k"}};
  for (const auto& c : cases) EXPECT_EQ(MoneyLabel(c.amount), c.label);
}

}  // namespace
