#include "menus/StatisticsFigures.h"

#include <algorithm>

#include "base/Format.h"
#include "profile/Profile.h"

PlayerFigures FiguresOf(const GamesRecord& record) {
  PlayerFigures figures;
  for (const FinishedGame& game : record.games) {
    figures.handsPlayed += game.hands;
    if (game.abandoned) {
      ++figures.abandoned;
      continue;
    }
    const int kind = game.kind >= 0 && game.kind < 3 ? int(game.kind) : 1;
    const int bet = game.betType >= 0 && game.betType < RecordBettings ? int(game.betType) : 0;
    for (Tally* tally : {&figures.overall, &figures.byVariant[kind][bet]}) {
      ++tally->games;
      tally->wins += game.won;
    }
    figures.longestGame = std::max(figures.longestGame, int(game.hands));
  }
  return figures;
}

int WinPercent(const Tally& tally) {
  if (tally.games <= 0) return 0;
  return int(double(tally.wins) / double(tally.games) * 100.0);
}

ChartSeries ChartSeriesOf(const GamesRecord& record, int limit) {
  ChartSeries series;
  const size_t count = record.games.size();
  const size_t first = limit > 0 && count > size_t(limit) ? count - size_t(limit) : 0;
  series.firstGame = int(first) + 1;
  for (size_t i = first; i < count; ++i) series.money.push_back(record.games[i].moneyAfter);
  series.startingMoney = NewProfileMoney;
  for (const RecordRestart& restart : record.restarts) {
    const int firstOfRun = int(restart.afterGames) + 1;
    if (firstOfRun < series.firstGame) continue;
    if (series.runStarts.empty() || series.runStarts.back() != firstOfRun) series.runStarts.push_back(firstOfRun);
  }
  return series;
}

namespace {

int64_t FloorTo(int64_t value, int64_t step) {
  int64_t q = value / step;
  if (value % step != 0 && value < 0) --q;
  return q * step;
}

int64_t CeilTo(int64_t value, int64_t step) { return -FloorTo(-value, step); }

}  // namespace

ChartAxis RoundAxis(int64_t smallest, int64_t largest, int maxSteps) {
  if (largest < smallest) std::swap(smallest, largest);
  if (maxSteps < 1) maxSteps = 1;
  if (smallest == largest) {
    // One value: an axis of round steps around it.
    const int64_t around = std::max<int64_t>(1, (smallest < 0 ? -smallest : smallest) / 10);
    smallest -= around;
    largest += around;
  }
  static const int64_t Multiples[] = {1, 2, 5};
  for (int64_t power = 1;; power *= 10) {
    for (int64_t m : Multiples) {
      const int64_t step = m * power;
      ChartAxis axis{FloorTo(smallest, step), CeilTo(largest, step), step};
      if ((axis.high - axis.low) / step <= maxSteps) return axis;
    }
    if (power > INT64_MAX / 100) return ChartAxis{smallest, largest, largest - smallest};
  }
}

std::string MoneyLabel(int64_t amount) {
  const char* sign = amount < 0 ? "-" : "";
  const int64_t a = amount < 0 ? -amount : amount;
  auto scaled = [&](int64_t unit, const char* suffix) {
    if (a % unit == 0) return Format("%s$%lld%s", sign, (long long)(a / unit), suffix);
    return Format("%s$%.1f%s", sign, double(a) / double(unit), suffix);
  };
  if (a >= 1000000) return scaled(1000000, "M");
  if (a >= 10000) return scaled(1000, "k");
  return Format("%s$%lld", sign, (long long)a);
}
