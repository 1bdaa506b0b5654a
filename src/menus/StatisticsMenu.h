#pragma once
// The main menu's statistics panel, opened from the profile panel: the current profile's record of
// finished games (profile/GamesRecord.h) as a line chart of the money after each game (the last
// 100 games, or all of them), bars of the games played and won in each variant and betting, and
// the figures beside them: games, wins and win rate, the longest game, and from the hand histories
// the biggest pot won (handhistory/PotsWon.h), the hands won at showdown and without, and the most
// won and lost in one hand (handhistory/HistoryFigures.h). The chart marks the starting money,
// draws each run after a fresh start of the bankrupt profile apart, and can give its place to a
// table of the last games from the hand histories (hands, result, biggest pot). A page of help can
// take the charts' place.
//
// Buttons and keys: "StatsBack" or Escape goes back to the profile panel (Escape closes the help
// page first), "StatsRange" or A switches between the last 100 games and all, "StatsGames" or G
// switches the chart and the table of games, "StatsHelp" or H
// shows or hides the help page, "StatsHandList" or R opens the list of the profile's recent hands
// (HandListMenu).
//
// Update codes for the main menu: 1 nothing to do, 105 back to the profile panel, 106 the list of
// recent hands.
#include <cstdint>
#include <string>
#include <vector>

#include "handhistory/HistoryFigures.h"
#include "menus/StatisticsFigures.h"
#include "profile/GamesRecord.h"
#include "ui/Screen.h"

class StatisticsMenu : public Screen {
 public:
  static constexpr int BackCode = 105;
  static constexpr int HandListCode = 106;
  static constexpr int RecentGames = 100;  // the chart's games unless all are asked for

  // An empty panel: nothing is read until it is opened (Reload), so that building the main menu
  // never waits on the hand histories.
  StatisticsMenu();

  // Reads the current profile's games record and its hand histories; the main menu calls it each
  // time it opens the panel, as games may have been played since.
  void Reload();
  // The panel for a given record, biggest pot and hand-history figures, read from nowhere (tests).
  void Show(const GamesRecord& record, int64_t biggestPot, const HistoryFigures& history = {});

  void Draw() override;
  int Update() override;
  // Mouse moves hover, left clicks press; the keys above press their buttons. Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  bool ShowingAll() const { return showAll; }
  bool HelpShown() const { return helpShown; }
  bool GamesShown() const { return gamesShown; }
  const HistoryFigures& History() const { return history; }
  // Where the chart draws the mark of the i-th game it shows (from 0), at its centre.
  float MarkX(size_t i) const;
  float MarkY(size_t i) const;
  const GamesRecord& Record() const { return record; }
  const PlayerFigures& Figures() const { return figures; }
  int64_t BiggestPot() const { return biggestPot; }

  // Where the chart's plot lies on the screen (the axes run along its left and bottom edges).
  static constexpr float PlotLeft = 160, PlotTop = 130, PlotRight = 640, PlotBottom = 350;
  static constexpr float MarkSize = 9;  // a game's mark, square
  // The rows of the variants' bars: one a variant and betting, from BarsTop down BarsHeight; a
  // bar starts at BarsLeft and the most games of a row fill BarsLength.
  static constexpr float BarsLeft = 222, BarsLength = 150, BarsTop = 434, BarsHeight = 164;
  // The table of games: this many, the latest first.
  static constexpr int TableGames = 12;
  // The help page's text: the help topic "StatisticsHelp" wrapped to HelpWidth, from HelpTop down
  // to no further than HelpBottom.
  static constexpr float HelpLeft = 95, HelpTop = 115, HelpWidth = 550, HelpBottom = 600;

 private:
  void UpdateCaptions();
  struct ChartLayout {
    ChartSeries series;
    ChartAxis money;
    float X(int game) const;
    float Y(int64_t amount) const;
  };
  ChartLayout Layout() const;
  void DrawChart();
  void DrawGamesTable();
  void DrawBars();
  void DrawFigures();
  void DrawHelpPage();

  GamesRecord record;
  PlayerFigures figures;
  int64_t biggestPot = 0;
  HistoryFigures history;
  bool showAll = false;
  bool helpShown = false;
  bool gamesShown = false;
};
