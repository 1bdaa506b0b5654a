#pragma once
// The figures of the statistics panel, worked out from a profile's games record
// (profile/GamesRecord.h) without drawing anything: the tallies by variant and betting, the
// chart's points and the round numbers of its axes.
#include <cstdint>
#include <string>
#include <vector>

#include "profile/GamesRecord.h"

struct Tally {
  int games = 0;
  int wins = 0;
};

// The bettings the record tells apart: 0 limit, 1 no limit, 2 pot limit.
constexpr int RecordBettings = 3;

// Games given up for a new one (abandoned) are counted apart: not among the games of the tallies
// nor the longest game; their hands are among the hands played.
struct PlayerFigures {
  Tally overall;
  int abandoned = 0;
  Tally byVariant[3][RecordBettings];  // [GameKind][betType]
  int longestGame = 0;       // the most hands of one game
  int64_t handsPlayed = 0;   // over every game of the record
};

PlayerFigures FiguresOf(const GamesRecord& record);

// Games won of games played in whole percent, truncated; 0 without games.
int WinPercent(const Tally& tally);

// The money after each game for the chart: the last `limit` games of the record (all of them
// when `limit` is 0 or the record is shorter), oldest first. `firstGame` is the number of the
// first of them in the whole record, from 1. A restart of the bankrupt profile begins a new run:
// `runStarts` holds the number of the first game after each restart that falls in the range (one
// above the last game for a restart after it), oldest first. The chart marks `startingMoney`,
// the money every run begins with.
struct ChartSeries {
  std::vector<int32_t> money;
  int firstGame = 1;
  std::vector<int> runStarts;
  int32_t startingMoney = 0;
};
ChartSeries ChartSeriesOf(const GamesRecord& record, int limit);

// An axis from `low` to `high` in steps of `step`, all round numbers (1, 2 or 5 times a power of
// ten), covering the values it was made for with at most `maxSteps` steps. Equal values get an
// axis around them; the step is never 0.
struct ChartAxis {
  int64_t low = 0;
  int64_t high = 1;
  int64_t step = 1;
};
ChartAxis RoundAxis(int64_t smallest, int64_t largest, int maxSteps);

// A short label of an amount of money for an axis: "$750", "$2500", "$25k", "$1.5M", "-$300".
std::string MoneyLabel(int64_t amount);
