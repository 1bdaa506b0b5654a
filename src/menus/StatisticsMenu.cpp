#include "menus/StatisticsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <numbers>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "handhistory/HandHistory.h"
#include "handhistory/HistoryFigures.h"
#include "handhistory/PotsWon.h"
#include "profile/ProfileStore.h"
#include "text/CountWords.h"
#include "text/TextTable.h"
#include "ui/HelpTopicBox.h"
#include "ui/ScreenColors.h"

namespace {

constexpr ColorWord GridColor = MakeColor(255, 255, 255, 45);
constexpr ColorWord LineColor = MakeColor(255, 200, 40, 255);
constexpr ColorWord GamesBarColor = MakeColor(110, 160, 255, 255);
constexpr ColorWord WinsBarColor = MakeColor(255, 200, 40, 255);
constexpr ColorWord StartLineColor = MakeColor(120, 200, 255, 255);
constexpr ColorWord RunLineColor = MakeColor(255, 255, 255, 140);
constexpr ColorWord AbandonedColor = MakeColor(200, 200, 200, 255);

constexpr uint32_t RangeKey = 'A';
constexpr uint32_t HelpKey = 'H';
constexpr uint32_t HandListKey = 'R';
constexpr uint32_t GamesKey = 'G';

constexpr float AxisTextSize = 16;
constexpr int AxisSteps = 5;

// A straight line from (x1, y1) to (x2, y2), `width` units thick, in the current colour.
void DrawSegment(float x1, float y1, float x2, float y2, float width) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float angle = float(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
  DrawRotatedQuad((x1 + x2) / 2, (y1 + y2) / 2, length + width / 2, width, angle, 0);
}

void DrawShadowed(const std::string& text, float x, float y, float size, int align) {
  DrawText(text, x, y, size, align, true);
}

// Text keys: the three variants by GameKind, the bettings by betType.
const char* const VariantKeys[3] = {"StatsOmaha", "StatsHoldem", "StatsStud"};
const char* const BettingKeys[RecordBettings] = {"StatsLimit", "StatsNoLimit", "StatsPotLimit"};

std::string Text(const char* key) { return TheTextTable().GetText(key); }

// A dashed line across from x1 to x2 at y, or down from y1 to y2 at x.
void DrawDashesAcross(float x1, float x2, float y, float width) {
  for (float x = x1; x < x2; x += 12) DrawQuad(x, y - width / 2, std::min(7.0f, x2 - x), width, 0);
}
void DrawDashesDown(float x, float y1, float y2, float width) {
  for (float y = y1; y < y2; y += 10) DrawQuad(x - width / 2, y, width, std::min(6.0f, y2 - y), 0);
}

// A square ring of the mark's size with its top left corner at (x, y).
void DrawAbandonedMark(float x, float y) {
  constexpr float Size = StatisticsMenu::MarkSize, Edge = 2;
  SetColor(AbandonedColor);
  DrawQuad(x, y, Size, Edge, 0);
  DrawQuad(x, y + Size - Edge, Size, Edge, 0);
  DrawQuad(x, y, Edge, Size, 0);
  DrawQuad(x + Size - Edge, y, Edge, Size, 0);
}

std::string VariantAndBetting(int kind, int betType) {
  const int k = kind >= 0 && kind < 3 ? kind : 1;
  const int b = betType >= 0 && betType < RecordBettings ? betType : 0;
  return Text(VariantKeys[k]) + " " + Text(BettingKeys[b]);
}

std::string Replaced(std::string text, const char* mark, const std::string& value) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, std::strlen(mark), value);
  return text;
}

std::string DateText(int64_t seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return "";
  return Format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string ResultText(const HistoryGame& game) {
  if (game.place == 1) return Text("StatsPlaceWon");
  if (game.place <= 0) return Text("StatsNotFinished");
  return Replaced(Replaced(Text("StatsPlace"), "%PLACE%", std::to_string(game.place)), "%SEATS%",
                  std::to_string(game.seats));
}

}  // namespace

StatisticsMenu::StatisticsMenu() {
  TextTable& texts = TheTextTable();
  auto button = [&](const char* name, int x, const char* key) {
    Buttons.AddButton(name, x, 620, 128, 64, 128, 50, texts.GetText(key), int(texts.GetNumber(key)), CaptionColor,
                      CaptionHoverColor, "ShortButton");
  };
  button("StatsBack", 80, "StatsBack");
  button("StatsRange", 231, "StatsRangeAll");
  button("StatsHandList", 381, "StatsHandListButton");
  button("StatsHelp", 532, "StatsHelpButton");
  // In the chart's frame, at its top right.
  Buttons.AddButton("StatsGames", 548, 106, 110, 22, 110, 22, texts.GetText("StatsGamesButton"),
                    int(texts.GetNumber("StatsGamesButton")), CaptionColor, CaptionHoverColor, "");
  UpdateCaptions();
}

void StatisticsMenu::Reload() {
  const std::string name = TheProfileStore().currentProfile.name;
  if (TheProfileStore().profiles.empty()) {
    Show(GamesRecord(), 0);
    return;
  }
  const std::string folder = TheHandHistory().Folder();
  Show(ReadGamesRecord(GamesRecordPathOf(name)), BiggestPotWonInFolder(folder, name),
       HistoryFiguresInFolder(folder, name));
}

void StatisticsMenu::Show(const GamesRecord& shown, int64_t biggest, const HistoryFigures& figuresOfHands) {
  record = shown;
  figures = FiguresOf(record);
  biggestPot = biggest;
  history = figuresOfHands;
  UpdateCaptions();
}

void StatisticsMenu::UpdateCaptions() {
  const char* rangeKey = showAll ? "StatsRangeRecent" : "StatsRangeAll";
  const char* helpKey = helpShown ? "StatsChartsButton" : "StatsHelpButton";
  Buttons.SetCaption("StatsRange", Text(rangeKey));
  Buttons.SetCaption("StatsHelp", Text(helpKey));
  Buttons.SetCaption("StatsGames", Text(gamesShown ? "StatsChartButton" : "StatsGamesButton"));
  Buttons.SetVisible("StatsRange", !helpShown && !gamesShown);
  Buttons.SetEnabled("StatsRange", !helpShown && !gamesShown);
  Buttons.SetVisible("StatsGames", !helpShown);
  Buttons.SetEnabled("StatsGames", !helpShown);
}

int StatisticsMenu::Update() {
  const std::string pressed = Buttons.TakePressed();
  if (pressed == "StatsBack") {
    helpShown = false;
    UpdateCaptions();
    return BackCode;
  }
  if (pressed == "StatsHandList") {
    helpShown = false;
    UpdateCaptions();
    return HandListCode;
  }
  if (pressed == "StatsRange") showAll = !showAll;
  if (pressed == "StatsHelp") helpShown = !helpShown;
  if (pressed == "StatsGames") gamesShown = !gamesShown;
  if (!pressed.empty()) UpdateCaptions();
  return 1;
}

int StatisticsMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  Buttons.RouteMouse(message);
  if (message != Msg::KeyDown) return 0;
  if (wParam == VKey::Escape) Buttons.Press(helpShown ? "StatsHelp" : "StatsBack");
  if (wParam == RangeKey) Buttons.Press("StatsRange");
  if (wParam == HelpKey) Buttons.Press("StatsHelp");
  if (wParam == HandListKey) Buttons.Press("StatsHandList");
  if (wParam == GamesKey) Buttons.Press("StatsGames");
  return 0;
}

void StatisticsMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("StatisticsFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("StatisticsFull", 367, 60, AlignCenter);
  if (helpShown) {
    DrawHelpPage();
  } else {
    if (gamesShown)
      DrawGamesTable();
    else
      DrawChart();
    DrawBars();
    DrawFigures();
  }
  SetColor(OpaqueWhite);
  Buttons.Draw();
}

float StatisticsMenu::ChartLayout::X(int game) const {
  const int count = int(series.money.size());
  if (count <= 1) return (PlotLeft + PlotRight) / 2;
  return PlotLeft + (PlotRight - PlotLeft) * float(game - series.firstGame) / float(count - 1);
}

float StatisticsMenu::ChartLayout::Y(int64_t amount) const {
  return PlotBottom - (PlotBottom - PlotTop) * float(amount - money.low) / float(money.high - money.low);
}

// The money axis covers every game shown and the starting money.
StatisticsMenu::ChartLayout StatisticsMenu::Layout() const {
  ChartLayout layout;
  layout.series = ChartSeriesOf(record, showAll ? 0 : RecentGames);
  int64_t low = layout.series.startingMoney, high = layout.series.startingMoney;
  for (int32_t amount : layout.series.money) {
    low = std::min<int64_t>(low, amount);
    high = std::max<int64_t>(high, amount);
  }
  layout.money = RoundAxis(low, high, AxisSteps);
  return layout;
}

float StatisticsMenu::MarkX(size_t i) const {
  const ChartLayout layout = Layout();
  return layout.X(layout.series.firstGame + int(i));
}

float StatisticsMenu::MarkY(size_t i) const {
  const ChartLayout layout = Layout();
  return i < layout.series.money.size() ? layout.Y(layout.series.money[i]) : PlotBottom;
}

void StatisticsMenu::DrawChart() {
  DrawFramedQuad(80, 105, 580, 290, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  const ChartLayout layout = Layout();
  const ChartSeries& series = layout.series;
  if (series.money.empty()) {
    DrawShadowed(Text("StatsNoGames"), 370, 230, 22, AlignCenter);
    return;
  }
  DrawShadowed(Text("StatsChartTitle"), 400, 108, 18, AlignCenter);
  DrawShadowed(Text("StatsMoneyAxis"), 120, 110, AxisTextSize, AlignCenter);

  const ChartAxis& money = layout.money;
  const int count = int(series.money.size());
  const int lastGame = series.firstGame + count - 1;
  auto xOf = [&](int game) { return layout.X(game); };
  auto yOf = [&](int64_t amount) { return layout.Y(amount); };

  // The money axis: a faint line and a label at every round amount.
  for (int64_t amount = money.low; amount <= money.high; amount += money.step) {
    const float y = yOf(amount);
    SetColor(GridColor);
    DrawQuad(PlotLeft, y - 0.5f, PlotRight - PlotLeft, 1, 0);
    SetColor(OpaqueWhite);
    DrawShadowed(MoneyLabel(amount), PlotLeft - 8, y - AxisTextSize / 2, AxisTextSize, AlignRight);
  }
  // The starting money: a dashed line across, named at its right end.
  const float startY = yOf(series.startingMoney);
  SetColor(StartLineColor);
  DrawDashesAcross(PlotLeft, PlotRight, startY, 2);
  DrawShadowed(Text("StatsStartLine"), PlotRight - 4, startY - 17, 14, AlignRight);

  // The games axis: the first and the last game's numbers, and the round numbers between them
  // that leave room for their labels.
  const ChartAxis games = RoundAxis(series.firstGame, lastGame, AxisSteps);
  std::vector<int> labelled = {series.firstGame};
  if (lastGame != series.firstGame) labelled.push_back(lastGame);
  auto fits = [&](int game) {
    const float half = MeasureText(std::to_string(game), AxisTextSize) / 2 + 8;
    for (int other : labelled)
      if (std::fabs(xOf(other) - xOf(game)) < half + MeasureText(std::to_string(other), AxisTextSize) / 2) return false;
    return true;
  };
  for (int64_t game = games.low; game <= games.high; game += games.step)
    if (game > series.firstGame && game < lastGame && fits(int(game))) labelled.push_back(int(game));
  SetColor(OpaqueWhite);
  for (int game : labelled) {
    DrawQuad(xOf(game) - 0.5f, PlotBottom, 1, 5, 0);
    DrawShadowed(std::to_string(game), xOf(game), PlotBottom + 6, AxisTextSize, AlignCenter);
  }
  DrawShadowed(Text("StatsGamesAxis"), PlotRight, PlotBottom + 24, AxisTextSize, AlignRight);

  SetColor(OpaqueWhite);
  DrawQuad(PlotLeft - 1, PlotTop, 2, PlotBottom - PlotTop + 1, 0);
  DrawQuad(PlotLeft - 1, PlotBottom - 1, PlotRight - PlotLeft + 2, 2, 0);

  // A fresh start: a dashed line down between the runs, named at its top, and the new run's line
  // from the starting money to its first game.
  auto runStartsAt = [&](int game) {
    return std::find(series.runStarts.begin(), series.runStarts.end(), game) != series.runStarts.end();
  };
  for (int game : series.runStarts) {
    const float x = game > lastGame ? PlotRight : game <= series.firstGame ? PlotLeft : (xOf(game - 1) + xOf(game)) / 2;
    SetColor(RunLineColor);
    DrawDashesDown(x, PlotTop, PlotBottom, 2);
    SetColor(OpaqueWhite);
    DrawShadowed(Text("StatsNewRun"), x + 3, PlotTop + 2, 14, game > lastGame ? AlignRight : AlignLeft);
    if (game <= lastGame) {
      SetColor(LineColor);
      DrawSegment(x, startY, xOf(game), yOf(series.money[size_t(game - series.firstGame)]), 3);
    }
  }
  SetColor(LineColor);
  for (int i = 1; i < count; ++i)
    if (!runStartsAt(series.firstGame + i))
      DrawSegment(xOf(series.firstGame + i - 1), yOf(series.money[size_t(i - 1)]), xOf(series.firstGame + i),
                  yOf(series.money[size_t(i)]), 3);
  // A mark on each game of a range short enough to tell them apart: green won, red lost, a grey
  // ring for one given up for a new game (named under the plot when there is one).
  if (count <= RecentGames) {
    bool givenUp = false;
    for (int i = 0; i < count; ++i) {
      const FinishedGame& game = record.games[size_t(series.firstGame - 1 + i)];
      const float x = xOf(series.firstGame + i) - MarkSize / 2, y = yOf(series.money[size_t(i)]) - MarkSize / 2;
      if (game.abandoned) {
        givenUp = true;
        DrawAbandonedMark(x, y);
        continue;
      }
      SetColor(game.won ? WonColor : LostColor);
      DrawQuad(x, y, MarkSize, MarkSize, 0);
    }
    if (givenUp) {
      DrawAbandonedMark(PlotLeft, PlotBottom + 27);
      SetColor(OpaqueWhite);
      DrawShadowed(Text("StatsAbandoned"), PlotLeft + MarkSize + 5, PlotBottom + 24, 14, AlignLeft);
    }
  }
  SetColor(OpaqueWhite);
}

// The last games of the hand histories, the latest first: its date, game, hands, the player's
// result and the biggest pot of its hands.
void StatisticsMenu::DrawGamesTable() {
  DrawFramedQuad(80, 105, 580, 290, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  if (history.games.empty()) {
    DrawShadowed(Text("StatsNoHands"), 370, 230, 18, AlignCenter);
    return;
  }
  DrawShadowed(Text("StatsGamesTitle"), 92, 108, 18, AlignLeft);
  constexpr float Size = 16, Top = 134, Row = 19;
  constexpr float DateX = 92, GameX = 188, HandsX = 408, ResultX = 420, PotX = 648;
  SetColor(LineColor);
  DrawShadowed(Text("StatsDateColumn"), DateX, Top, Size, AlignLeft);
  DrawShadowed(Text("StatsGameColumn"), GameX, Top, Size, AlignLeft);
  DrawShadowed(Text("StatsHandsColumn"), HandsX, Top, Size, AlignRight);
  DrawShadowed(Text("StatsResultColumn"), ResultX, Top, Size, AlignLeft);
  DrawShadowed(Text("StatsPotColumn"), PotX, Top, Size, AlignRight);
  SetColor(OpaqueWhite);
  const size_t shown = std::min(history.games.size(), size_t(TableGames));
  for (size_t i = 0; i < shown; ++i) {
    const HistoryGame& game = history.games[history.games.size() - 1 - i];
    const float y = Top + Row * float(i + 1) + 4;
    DrawShadowed(DateText(game.startedAt), DateX, y, Size, AlignLeft);
    DrawShadowed(VariantAndBetting(game.kind, game.betType), GameX, y, Size, AlignLeft);
    DrawShadowed(std::to_string(game.hands), HandsX, y, Size, AlignRight);
    SetColor(game.place == 1 ? WonColor : game.place > 1 ? LostColor : OpaqueWhite);
    DrawShadowed(ResultText(game), ResultX, y, Size, AlignLeft);
    SetColor(OpaqueWhite);
    DrawShadowed(Format("%lld", (long long)game.biggestPot), PotX, y, Size, AlignRight);
  }
}

// One row a variant and betting, in words: a bar of the games played and one of the games won.
// Pot limit has rows once the record holds such a game.
void StatisticsMenu::DrawBars() {
  DrawFramedQuad(80, 405, 330, 200, PanelFill, OpaqueWhite, 0, 0);
  // The legend: a square of each colour and its word.
  SetColor(GamesBarColor);
  DrawQuad(95, 415, 12, 12, 0);
  SetColor(OpaqueWhite);
  const float gamesWidth = DrawText(Text("StatsGamesLegend"), 112, 412, AxisTextSize, AlignLeft, true);
  SetColor(WinsBarColor);
  DrawQuad(130 + gamesWidth, 415, 12, 12, 0);
  SetColor(OpaqueWhite);
  DrawText(Text("StatsWinsLegend"), 147 + gamesWidth, 412, AxisTextSize, AlignLeft, true);

  int most = 1;
  bool potLimit = false;
  for (const auto& variant : figures.byVariant) {
    for (const Tally& tally : variant) most = std::max(most, tally.games);
    potLimit = potLimit || variant[2].games > 0;
  }
  const int bettings = potLimit ? 3 : 2;
  const float row = BarsHeight / float(3 * bettings);
  const float barHeight = std::min(8.0f, row * 0.36f);
  for (int kind = 0; kind < 3; ++kind) {
    for (int bet = 0; bet < bettings; ++bet) {
      const Tally& tally = figures.byVariant[kind][bet];
      const float top = BarsTop + row * float(kind * bettings + bet);
      const float middle = top + row / 2;
      SetColor(OpaqueWhite);
      DrawText(VariantAndBetting(kind, bet), 92, middle - 8, 15, AlignLeft, true);
      const float gamesLength = BarsLength * float(tally.games) / float(most);
      const float winsLength = BarsLength * float(tally.wins) / float(most);
      SetColor(GamesBarColor);
      DrawQuad(BarsLeft, middle - barHeight - 0.5f, gamesLength, barHeight, 0);
      SetColor(WinsBarColor);
      DrawQuad(BarsLeft, middle + 0.5f, winsLength, barHeight, 0);
      SetColor(OpaqueWhite);
      DrawText(Format("%d / %d", tally.games, tally.wins), 403, middle - 7, 14, AlignRight, true);
    }
  }
}

void StatisticsMenu::DrawFigures() {
  DrawFramedQuad(425, 405, 235, 200, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  auto money = [&](int64_t amount) { return amount > 0 ? Format("$%lld", (long long)amount) : Text("StatsNone"); };
  constexpr int Rows = 10;
  const std::string rows[Rows][2] = {
      {Text("StatsGamesPlayed"), std::to_string(figures.overall.games)},
      {Text("StatsWinRate"), Format("%d (%d%%)", figures.overall.wins, WinPercent(figures.overall))},
      {Text("StatsHandsPlayed"), std::to_string(figures.handsPlayed)},
      {Text("StatsLongestGame"), CountWith(figures.longestGame, "StatsHands")},
      {Text("StatsBiggestPot"), money(biggestPot)},
      {Text("StatsWonAtShowdown"), std::to_string(history.wonAtShowdown)},
      {Text("StatsWonWithout"), std::to_string(history.wonWithoutShowdown)},
      {Text("StatsMostWon"), money(history.mostWon)},
      {Text("StatsMostLost"), money(history.mostLost)},
      {Text("StatsAbandoned"), std::to_string(figures.abandoned)},
  };
  for (int i = 0; i < Rows; ++i) {
    const float y = 410 + 19 * float(i);
    DrawShadowed(rows[i][0], 435, y, 15, AlignLeft);
    SetColor(LineColor);
    DrawShadowed(rows[i][1], 650, y, 15, AlignRight);
    SetColor(OpaqueWhite);
  }
}

void StatisticsMenu::DrawHelpPage() {
  DrawFramedQuad(80, 105, 580, 500, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawHelpTopic("StatisticsHelp", HelpLeft, HelpTop, HelpWidth, HelpBottom);
}
