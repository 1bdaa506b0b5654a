#include "simulation/SimulatedHuman.h"

#include <algorithm>

#include "ai/Decision.h"
#include "ai/StrongDecision.h"
#include "ai/WinEstimate.h"
#include "gfx/Numeric.h"
#include "table/TheGame.h"
#include "tablemodel/BettingRules.h"

namespace {

constexpr const char* Names[] = {"random", "always-call", "always-raise", "minimum-raise", "tight-aggressive", "copy"};

int32_t PotWithBets(const TableState& table) {
  int32_t pot = table.pot.total;
  for (const Player& seat : table.players) pot += seat.bet;
  return pot;
}

// Sets the human's raise total (kept within the table's bounds) and presses "Raise"; in a limit
// game the table's own total stands. A raise that is no longer allowed is a call.
void PressRaise(TheGame& game, int64_t total) {
  ButtonPanel& buttons = game.Buttons;
  if (!buttons.IsEnabled("Raise")) {
    buttons.Press("Call");
    return;
  }
  // The table's own bounds, whatever the rules and structure (in limit the fixed total).
  const TheGame::RaiseRange range = game.LegalRaiseTotals();
  if (range.maximum > 0) {
    game.raiseAmount = int32_t(std::clamp<int64_t>(total, range.minimum, range.maximum));
  }
  buttons.Press("Raise");
}

void PressTightAggressive(TheGame& game, Player& seat, int32_t index) {
  const TableState& table = game.table;
  const GameParams& params = game.Params();
  const int32_t inHand = game.InHandCount();
  const float chance = params.kind == StudKind ? EstimateWinChanceStud(seat, table.players, index)
                                               : EstimateWinChance(seat, inHand, params);
  const int32_t highest = game.HighestBet();
  const int32_t toCall = std::max(0, highest - seat.bet);
  const int32_t pot = PotWithBets(table);
  const float times = chance * float(inHand);
  if (times >= 2.0f || chance >= 0.75f) return PressRaise(game, int64_t(seat.money) + seat.bet);
  if (times >= 1.4f) return PressRaise(game, int64_t(highest) + pot + toCall);
  if (toCall == 0 || chance > CallPrice(toCall, pot)) return game.Buttons.Press("Call");
  game.Buttons.Press("Fold");
}

void PressCopy(TheGame& game, Player& seat, int32_t index) {
  const int32_t highest = game.HighestBet();
  int32_t action = DecideAction(seat, highest, game.table.stake, PotWithBets(game.table), game.InHandCount(),
                                game.table, index, game.Params());
  if (action == ActionRaise) {
    // As a computer's raise: twice the highest bet and k stakes more in no-limit.
    const int64_t k = game.Params().betType != LimitBetting ? int64_t(RandomUpTo(5)) : 0;
    const int64_t total = highest > 0 ? 2 * int64_t(highest) + k * game.table.stake : (k + 1) * game.table.stake;
    return PressRaise(game, total);
  }
  game.Buttons.Press(action == ActionFold ? "Fold" : "Call");
}

void PressStrong(TheGame& game, Player& seat, int32_t index) {
  const int32_t highest = game.HighestBet();
  const bool capped = game.Params().betType != NoLimitBetting && !game.Buttons.IsEnabled("Raise");
  const StrongChoice choice = DecideStrongAction(seat, highest, game.table.stake, PotWithBets(game.table), capped,
                                                 game.table, index, game.Params());
  if (choice.action == ActionBet || choice.action == ActionRaise) return PressRaise(game, choice.total);
  game.Buttons.Press(choice.action == ActionFold ? "Fold" : "Call");
}

}  // namespace

const char* HumanStrategyName(HumanStrategy strategy) {
  const size_t index = size_t(strategy);
  return index < std::size(Names) ? Names[index] : "strong";
}

std::optional<HumanStrategy> HumanStrategyFromName(const std::string& name) {
  for (size_t k = 0; k < std::size(Names); ++k)
    if (name == Names[k]) return HumanStrategy(k);
  return std::nullopt;
}

bool PressForStrategy(TheGame& game, HumanStrategy strategy) {
  // The strategy chose to fold although checking was free, and the table asks: it meant it.
  if (game.Buttons.IsEnabled("FoldYes") && strategy != HumanStrategy::Random) {
    game.Buttons.Press("FoldYes");
    return true;
  }
  if (!game.Buttons.IsEnabled("Call")) return false;
  const int32_t index = game.table.current;
  if (index < 0 || index >= int32_t(game.table.players.size())) return false;
  Player& seat = game.table.players[size_t(index)];
  if (!seat.IsHuman()) return false;
  switch (strategy) {
    case HumanStrategy::AlwaysCall: game.Buttons.Press("Call"); break;
    case HumanStrategy::AlwaysRaise: PressRaise(game, int64_t(seat.money) + seat.bet); break;
    case HumanStrategy::MinimumRaise: PressRaise(game, 0); break;
    case HumanStrategy::TightAggressive: PressTightAggressive(game, seat, index); break;
    case HumanStrategy::Copy: PressCopy(game, seat, index); break;
    case HumanStrategy::Strong: PressStrong(game, seat, index); break;
    case HumanStrategy::Random:
    default: return false;
  }
  return true;
}
