#include "menus/StatisticsMenu.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "handhistory/HandHistory.h"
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

constexpr uint32_t RangeKey = 'A';
constexpr uint32_t HelpKey = 'H';
constexpr uint32_t HandListKey = 'R';

constexpr float AxisTextSize = 16;
constexpr int AxisSteps = 5;

// A straight line from (x1, y1) to (x2, y2), `width` units thick, in the current colour.
void DrawSegment(float x1, float y1, float x2, float y2, float width) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float angle = float(std::atan2(dy, dx) * 180.0 / M_PI);
  DrawRotatedQuad((x1 + x2) / 2, (y1 + y2) / 2, length + width / 2, width, angle, 0);
}

void DrawShadowed(const std::string& text, float x, float y, float size, int align) {
  DrawText(text, x, y, size, align, true);
}

// Text keys: the three variants by GameKind, the two bettings by betType.
const char* const VariantKeys[3] = {"StatsOmaha", "StatsHoldem", "StatsStud"};
const char* const BettingKeys[2] = {"StatsLimitShort", "StatsNoLimitShort"};

std::string Text(const char* key) { return TheTextTable().GetText(key); }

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
  UpdateCaptions();
}

void StatisticsMenu::Reload() {
  const std::string name = TheProfileStore().currentProfile.name;
  if (TheProfileStore().profiles.empty()) {
    Show(GamesRecord(), 0);
    return;
  }
  Show(ReadGamesRecord(GamesRecordPathOf(name)), BiggestPotWonInFolder(TheHandHistory().Folder(), name));
}

void StatisticsMenu::Show(const GamesRecord& shown, int64_t biggest) {
  record = shown;
  figures = FiguresOf(record);
  biggestPot = biggest;
  UpdateCaptions();
}

void StatisticsMenu::UpdateCaptions() {
  const char* rangeKey = showAll ? "StatsRangeRecent" : "StatsRangeAll";
  const char* helpKey = helpShown ? "StatsChartsButton" : "StatsHelpButton";
  Buttons.SetCaption("StatsRange", Text(rangeKey));
  Buttons.SetCaption("StatsHelp", Text(helpKey));
  Buttons.SetVisible("StatsRange", !helpShown);
  Buttons.SetEnabled("StatsRange", !helpShown);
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
    DrawChart();
    DrawBars();
    DrawFigures();
  }
  SetColor(OpaqueWhite);
  Buttons.Draw();
}

void StatisticsMenu::DrawChart() {
  DrawFramedQuad(80, 105, 580, 290, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  const ChartSeries series = ChartSeriesOf(record, showAll ? 0 : RecentGames);
  if (series.money.empty()) {
    DrawShadowed(Text("StatsNoGames"), 370, 230, 22, AlignCenter);
    return;
  }
  DrawShadowed(Text("StatsChartTitle"), 400, 108, 18, AlignCenter);
  DrawShadowed(Text("StatsMoneyAxis"), 120, 110, AxisTextSize, AlignCenter);

  const auto [low, high] = std::minmax_element(series.money.begin(), series.money.end());
  const ChartAxis money = RoundAxis(*low, *high, AxisSteps);
  const int count = int(series.money.size());
  const int lastGame = series.firstGame + count - 1;
  auto xOf = [&](int game) {
    if (count == 1) return (PlotLeft + PlotRight) / 2;
    return PlotLeft + (PlotRight - PlotLeft) * float(game - series.firstGame) / float(count - 1);
  };
  auto yOf = [&](int64_t amount) {
    return PlotBottom - (PlotBottom - PlotTop) * float(amount - money.low) / float(money.high - money.low);
  };

  // The money axis: a faint line and a label at every round amount.
  for (int64_t amount = money.low; amount <= money.high; amount += money.step) {
    const float y = yOf(amount);
    SetColor(GridColor);
    DrawQuad(PlotLeft, y - 0.5f, PlotRight - PlotLeft, 1, 0);
    SetColor(OpaqueWhite);
    DrawShadowed(MoneyLabel(amount), PlotLeft - 8, y - AxisTextSize / 2, AxisTextSize, AlignRight);
  }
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

  SetColor(LineColor);
  for (int i = 1; i < count; ++i)
    DrawSegment(xOf(series.firstGame + i - 1), yOf(series.money[size_t(i - 1)]), xOf(series.firstGame + i),
                yOf(series.money[size_t(i)]), 3);
  // A mark on each game of a range short enough to tell them apart: green won, red lost.
  if (count <= RecentGames) {
    for (int i = 0; i < count; ++i) {
      const FinishedGame& game = record.games[size_t(series.firstGame - 1 + i)];
      SetColor(game.won ? WonColor : LostColor);
      DrawQuad(xOf(series.firstGame + i) - 3, yOf(series.money[size_t(i)]) - 3, 6, 6, 0);
    }
  }
  SetColor(OpaqueWhite);
}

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
  for (const auto& variant : figures.byVariant)
    for (const Tally& tally : variant) most = std::max(most, tally.games);
  constexpr float Base = 555, Tallest = 105, BarWidth = 16, GroupWidth = 103, GroupLeft = 90;
  for (int kind = 0; kind < 3; ++kind) {
    const float groupLeft = GroupLeft + GroupWidth * float(kind);
    for (int bet = 0; bet < 2; ++bet) {
      const Tally& tally = figures.byVariant[kind][bet];
      const float left = groupLeft + 10 + 46 * float(bet);
      const float gamesHeight = Tallest * float(tally.games) / float(most);
      const float winsHeight = Tallest * float(tally.wins) / float(most);
      SetColor(GamesBarColor);
      DrawQuad(left, Base - gamesHeight, BarWidth, gamesHeight, 0);
      SetColor(WinsBarColor);
      DrawQuad(left + BarWidth + 2, Base - winsHeight, BarWidth, winsHeight, 0);
      SetColor(OpaqueWhite);
      DrawText(std::to_string(tally.games), left + BarWidth / 2, Base - gamesHeight - 15, 14, AlignCenter, true);
      DrawText(std::to_string(tally.wins), left + BarWidth * 1.5f + 2, Base - winsHeight - 15, 14, AlignCenter, true);
      DrawText(Text(BettingKeys[bet]), left + BarWidth + 1, Base + 2, 14, AlignCenter, true);
    }
    DrawShadowed(Text(VariantKeys[kind]), groupLeft + GroupWidth / 2, Base + 19, AxisTextSize, AlignCenter);
  }
  SetColor(OpaqueWhite);
  DrawQuad(GroupLeft, Base, GroupWidth * 3, 1, 0);
}

void StatisticsMenu::DrawFigures() {
  DrawFramedQuad(425, 405, 235, 200, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  constexpr int Rows = 6;
  const std::string rows[Rows][2] = {
      {Text("StatsGamesPlayed"), std::to_string(figures.overall.games)},
      {Text("StatsWinRate"), Format("%d (%d%%)", figures.overall.wins, WinPercent(figures.overall))},
      {Text("StatsHandsPlayed"), std::to_string(figures.handsPlayed)},
      {Text("StatsLongestGame"), CountWith(figures.longestGame, "StatsHands")},
      {Text("StatsBiggestPot"), biggestPot > 0 ? Format("$%lld", (long long)biggestPot) : Text("StatsNone")},
      {Text("StatsAbandoned"), std::to_string(figures.abandoned)},
  };
  for (int i = 0; i < Rows; ++i) {
    const float y = 416 + 31 * float(i);
    DrawShadowed(rows[i][0], 437, y, 18, AlignLeft);
    SetColor(LineColor);
    DrawShadowed(rows[i][1], 648, y, 18, AlignRight);
    SetColor(OpaqueWhite);
  }
}

void StatisticsMenu::DrawHelpPage() {
  DrawFramedQuad(80, 105, 580, 500, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawHelpTopic("StatisticsHelp", HelpLeft, HelpTop, HelpWidth, HelpBottom);
}
