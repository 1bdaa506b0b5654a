// The statistics panel drawn with the game's own fonts, texts and pictures from a fixed record of
// games: the money line through each game's point with its won or lost mark, the axes' labels,
// the bars of the variants played and none for the others, and the range switch.
#include <memory>

#include "gfx/BitmapFont.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "GfxRenderFixture.h"

namespace {

FinishedGame Game(GameKind kind, int32_t betType, bool won, int32_t money, int32_t hands = 40) {
  FinishedGame game;
  game.endTime = 1798191012;
  game.kind = kind;
  game.betType = betType;
  game.seats = 6;
  game.startMoney = 1000;
  game.won = won;
  game.hands = hands;
  game.moneyAfter = money;
  return game;
}

// Six games: Hold'em limit and Omaha no limit only, the money from $4000 up to $10000 and down.
GamesRecord SixGames() {
  GamesRecord record;
  record.games = {Game(HoldemKind, 0, false, 4000), Game(HoldemKind, 0, true, 10000, 120),
                  Game(OmahaKind, 1, false, 9000),  Game(HoldemKind, 0, false, 8000),
                  Game(OmahaKind, 1, true, 9500),   Game(HoldemKind, 0, false, 6000)};
  return record;
}

int Brightness(uint32_t c) { return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255); }
int Red(uint32_t c) { return int(c & 255); }
int Green(uint32_t c) { return int((c >> 8) & 255); }
int Blue(uint32_t c) { return int((c >> 16) & 255); }

class StatisticsRenderTest : public GfxRenderTest {
 protected:
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    ResetProfileStore();
    // The main menu registers the pictures its panels draw.
    TheTextureManager().Load(textures, "Background", "Data/Graphics/Backgrounds/menubackground.bmp");
    TheTextureManager().Load(textures, "ShortButton", "Data/Graphics/Interface/Buttons/shortbutton.bmp");
    panel = std::make_unique<StatisticsMenu>();
  }
  void TearDown() override {
    GfxRenderTest::TearDown();
    panel.reset();
    TheTextTable().Clear();
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
  }

  void DrawPanel() {
    ClearFrame();
    SetProjectionMode(1);
    SetColor(OpaqueWhite);
    DrawImage(0, 0, 1024, 1024, "Background");
    panel->Draw();
    ASSERT_TRUE(window.Capture());
  }

  // Where the chart puts game i of n (from 0) with its money on an axis from low to high.
  static float PointX(int i, int n) {
    return StatisticsMenu::PlotLeft + (StatisticsMenu::PlotRight - StatisticsMenu::PlotLeft) * float(i) / float(n - 1);
  }
  static float PointY(int64_t money, int64_t low, int64_t high) {
    return StatisticsMenu::PlotBottom -
           (StatisticsMenu::PlotBottom - StatisticsMenu::PlotTop) * float(money - low) / float(high - low);
  }

  // Pixels in the box around (x, y) for which `is` holds.
  template <typename Test>
  int Count(float x, float y, int half, Test is) {
    int n = 0;
    for (int py = int(y) - half; py <= int(y) + half; ++py)
      for (int px = int(x) - half; px <= int(x) + half; ++px)
        if (is(window.Pixel(px, py))) ++n;
    return n;
  }

  TextureList textures;
  std::unique_ptr<StatisticsMenu> panel;
};

bool IsGold(uint32_t c) { return Red(c) > 200 && Green(c) > 150 && Blue(c) < 110; }
bool IsGreenMark(uint32_t c) { return Green(c) > 180 && Red(c) < 170 && Blue(c) < 170; }
bool IsRedMark(uint32_t c) { return Red(c) > 200 && Green(c) < 130; }
bool IsBar(uint32_t c) { return Blue(c) > 200 && Red(c) < 150; }

TEST_F(StatisticsRenderTest, TheMoneyLineRunsThroughEveryGameWithItsMark) {
  const GamesRecord record = SixGames();
  panel->Show(record, 2750);
  DrawPanel();
  // The axis of $4000 to $10000 in round steps: $4000 to $10000 by 2000.
  const ChartAxis axis = RoundAxis(4000, 10000, 5);
  ASSERT_EQ(axis.low, 4000);
  ASSERT_EQ(axis.high, 10000);
  const int n = int(record.games.size());
  for (int i = 0; i < n; ++i) {
    const FinishedGame& game = record.games[size_t(i)];
    const float x = PointX(i, n), y = PointY(game.moneyAfter, axis.low, axis.high);
    EXPECT_GT(Count(x, y, 2, game.won ? IsGreenMark : IsRedMark), 6) << "the mark of game " << i + 1;
    if (i + 1 < n) {
      const float mx = (x + PointX(i + 1, n)) / 2;
      const float my = (y + PointY(record.games[size_t(i) + 1].moneyAfter, axis.low, axis.high)) / 2;
      EXPECT_GT(Count(mx, my, 2, IsGold), 2) << "the line from game " << i + 1;
    }
  }
  // Far from the line, inside the plot, nothing of it.
  EXPECT_EQ(Count(PointX(1, n), PointY(5000, axis.low, axis.high), 3, IsGold), 0);

  // Labels: the money at the top and the bottom of the axis, the first and last game's numbers.
  auto text = [](uint32_t c) { return Brightness(c) > 3 * 200; };
  EXPECT_GT(Count(StatisticsMenu::PlotLeft - 25, StatisticsMenu::PlotTop, 8, text), 5) << "$10k";
  EXPECT_GT(Count(StatisticsMenu::PlotLeft - 25, StatisticsMenu::PlotBottom, 8, text), 5) << "$4000";
  EXPECT_GT(Count(PointX(0, n), StatisticsMenu::PlotBottom + 14, 6, text), 3) << "game 1";
  EXPECT_GT(Count(PointX(n - 1, n), StatisticsMenu::PlotBottom + 14, 6, text), 3) << "game 6";

  // The marks are big enough to see: at least 8 pixels across and down.
  const float x0 = PointX(0, n), y0 = PointY(record.games[0].moneyAfter, axis.low, axis.high);
  int across = 0, down = 0;
  for (int d = -8; d <= 8; ++d) {
    across += IsRedMark(window.Pixel(int(x0) + d, int(y0)));
    down += IsRedMark(window.Pixel(int(x0), int(y0) + d));
  }
  EXPECT_GE(across, 8) << "the first game's mark across";
  EXPECT_GE(down, 8) << "the first game's mark down";
  // The starting money's dashed line crosses the plot at $5000, clear of the games' points.
  auto isStartLine = [](uint32_t c) { return Blue(c) > 220 && Green(c) > 170 && Red(c) > 80 && Red(c) < 170; };
  int dashes = 0;
  for (float x = PointX(2, n) + 10; x < PointX(3, n) - 10; x += 1)
    dashes += isStartLine(window.Pixel(int(x), int(PointY(5000, axis.low, axis.high))));
  EXPECT_GT(dashes, 10) << "the starting money's line";

  // Bars, a row a variant and betting: Hold'em limit (4 games) and Omaha no limit (2) have blue
  // bars, Stud none.
  auto gamesBar = [&](int kind, int bet, float share) {
    const float row = StatisticsMenu::BarsHeight / 6;
    const float middle = StatisticsMenu::BarsTop + row * (float(kind * 2 + bet) + 0.5f);
    return Count(StatisticsMenu::BarsLeft + StatisticsMenu::BarsLength * share, middle - 4.5f, 2, IsBar);
  };
  EXPECT_GT(gamesBar(HoldemKind, 0, 0.05f), 15) << "Hold'em limit";
  EXPECT_GT(gamesBar(HoldemKind, 0, 0.95f), 15) << "Hold'em limit is the longest";
  EXPECT_GT(gamesBar(OmahaKind, 1, 0.05f), 15) << "Omaha no limit";
  EXPECT_EQ(gamesBar(OmahaKind, 1, 0.75f), 0) << "Omaha no limit is half as long";
  EXPECT_EQ(gamesBar(StudKind, 0, 0.05f), 0) << "no Stud";
  EXPECT_EQ(gamesBar(HoldemKind, 1, 0.05f), 0) << "no Hold'em no limit";
}

// A game given up for a new one has a grey ring, neither green nor red, and the plot names it.
TEST_F(StatisticsRenderTest, AGameGivenUpHasAMarkOfItsOwn) {
  GamesRecord record = SixGames();
  record.games[2].abandoned = true;
  panel->Show(record, 0);
  DrawPanel();
  const ChartAxis axis = RoundAxis(4000, 10000, 5);
  const float x = PointX(2, 6), y = PointY(record.games[2].moneyAfter, axis.low, axis.high);
  auto grey = [](uint32_t c) { return Red(c) > 170 && Green(c) > 170 && Blue(c) > 170; };
  EXPECT_EQ(Count(x, y, 4, IsRedMark) + Count(x, y, 4, IsGreenMark), 0) << "not a won or lost game's mark";
  EXPECT_GT(Count(x - 3.5f, y, 0, grey) + Count(x + 3.5f, y, 0, grey) + Count(x, y - 3.5f, 0, grey), 1)
      << "the ring's sides";
  EXPECT_GT(Count(StatisticsMenu::PlotLeft + 4, StatisticsMenu::PlotBottom + 31, 3, grey), 6) << "the legend's ring";
}

// "Per game" puts the table of the last games in the chart's place: a row of text for each game,
// the latest first, and no money line; pressed again, the chart comes back.
TEST_F(StatisticsRenderTest, PerGameShowsTheTableOfGamesInTheChartsPlace) {
  HistoryFigures history;
  for (int i = 0; i < 3; ++i) {
    HistoryGame game;
    game.tournament = 1797852207003 + i;
    game.startedAt = 1798191012 + 3600 * i;
    game.kind = HoldemKind;
    game.betType = 1;
    game.seats = 6;
    game.hands = 10 + i;
    game.place = i == 2 ? 0 : i + 1;
    game.biggestPot = 4000;
    history.games.push_back(game);
  }
  const GamesRecord record = SixGames();
  panel->Show(record, 0, history);
  panel->Buttons.Press("StatsGames");
  panel->Update();
  ASSERT_TRUE(panel->GamesShown());
  DrawPanel();
  auto text = [](uint32_t c) { return Brightness(c) > 3 * 200; };
  // Rows under the header: three lit, the fourth empty.
  auto rowLit = [&](int row) {
    int lit = 0;
    const float top = 134 + 19.0f * float(row) + 4;
    for (float y = top + 2; y < top + 16; y += 2)
      for (float x = 100; x < 640; x += 2) lit += Count(x, y, 0, text);
    return lit;
  };
  for (int row = 1; row <= 3; ++row) EXPECT_GT(rowLit(row), 30) << "row " << row;
  EXPECT_EQ(rowLit(5), 0) << "no fifth game";
  const ChartAxis axis = RoundAxis(4000, 10000, 5);
  EXPECT_EQ(Count(PointX(0, 6), PointY(4000, axis.low, axis.high), 3, IsRedMark), 0) << "no chart under the table";

  panel->Buttons.Press("StatsGames");
  panel->Update();
  DrawPanel();
  EXPECT_GT(Count(PointX(0, 6), PointY(4000, axis.low, axis.high), 2, IsRedMark), 6) << "the chart again";
}

TEST_F(StatisticsRenderTest, TheRangeSwitchShowsTheLastHundredGamesOrAll) {
  // 150 games: the first 50 at $20000, the last 100 at $5000 but for one at $15000.
  GamesRecord record;
  for (int i = 0; i < 150; ++i) record.games.push_back(Game(StudKind, 1, false, i < 50 ? 20000 : 5000));
  record.games[99].moneyAfter = 15000;
  panel->Show(record, 0);
  DrawPanel();
  // The last 100: game 51 on the left, game 100 (the 50th shown) at the top of an axis to $15000.
  const ChartAxis recent = RoundAxis(5000, 15000, 5);
  EXPECT_GT(Count(PointX(49, 100), PointY(15000, recent.low, recent.high), 2, IsRedMark), 6);
  EXPECT_GT(Count(PointX(0, 100), PointY(5000, recent.low, recent.high), 2, IsRedMark), 6);

  panel->Buttons.Press("StatsRange");
  panel->Update();
  ASSERT_TRUE(panel->ShowingAll());
  DrawPanel();
  // All 150: an axis to $20000; the line starts high on the left. More than 100 games get no marks.
  const ChartAxis all = RoundAxis(5000, 20000, 5);
  EXPECT_GT(Count(PointX(0, 150), PointY(20000, all.low, all.high), 2, IsGold), 4);
  EXPECT_GT(Count(PointX(99, 150), PointY(15000, all.low, all.high), 3, IsGold), 4);
  EXPECT_EQ(Count(PointX(120, 150), PointY(5000, all.low, all.high), 3, IsRedMark), 0);
}

TEST_F(StatisticsRenderTest, AnEmptyRecordSaysSoAndTheHelpPageTakesTheChartsPlace) {
  panel->Show(GamesRecord(), 0);
  DrawPanel();
  auto text = [](uint32_t c) { return Brightness(c) > 3 * 200; };
  const float width = MeasureText(TheTextTable().GetText("StatsNoGames"), 22);
  EXPECT_GT(Count(370, 241, 8, text) + Count(370 - width / 4, 241, 8, text), 8) << "the no-games line";
  EXPECT_EQ(Count(PointX(0, 2), PointY(0, 0, 1), 3, IsGold), 0) << "no line without games";

  panel->Buttons.Press("StatsHelp");
  panel->Update();
  ASSERT_TRUE(panel->HelpShown());
  DrawPanel();
  int lit = 0;
  for (int y = 115; y < 300; y += 2) lit += Count(300, float(y), 1, text) > 0;
  EXPECT_GT(lit, 15) << "rows of help text";
  EXPECT_EQ(Count(108, 555 - 10, 4, IsBar), 0) << "no bars under the help page";
}

}  // namespace
