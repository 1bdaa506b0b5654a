#include <algorithm>

#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "tablemodel/BettingRules.h"

namespace {

// Typed totals beyond this many digits are not read: every chip of the largest table (eight
// stacks of 10000) has five.
constexpr size_t MostTypedDigits = 6;

int64_t DownToStep(int64_t amount, int64_t step) { return step > 0 ? amount / step * step : amount; }

}  // namespace

bool TheGame::RaiseCommandsApply() const {
  if (!HasRaiseControls() || table.current < 0 || table.current >= int32_t(table.players.size())) return false;
  return table.players[size_t(table.current)].IsHuman();
}

int32_t TheGame::RaiseStep() const { return std::max(1, InitialStake(params)); }

// Every command starts from the chosen total and clamps the result, so a typed amount ends as
// soon as another control is used.
void TheGame::RaiseMore() { RaiseBySteps(1); }

void TheGame::RaiseLess() { RaiseBySteps(-1); }

void TheGame::RaiseBySteps(int32_t notches) {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  raiseAmount = int32_t(std::clamp<int64_t>(int64_t(raiseAmount) + int64_t(notches) * RaiseStep(), 0, INT32_MAX));
  ClampRaiseAmount();
}

void TheGame::RaiseDouble() {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  raiseAmount = int32_t(std::min<int64_t>(DownToStep(2 * int64_t(raiseAmount), RaiseStep()), INT32_MAX));
  ClampRaiseAmount();
}

void TheGame::RaiseHalf() {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  raiseAmount = int32_t(DownToStep(raiseAmount / 2, RaiseStep()));
  ClampRaiseAmount();
}

void TheGame::RaiseAllIn() {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  raiseAmount = LegalRaiseTotals().maximum;
}

void TheGame::RaiseToMinimum() {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  raiseAmount = LegalRaiseTotals().minimum;
}

int32_t TheGame::PotAfterCall() const {
  const int64_t middle = PotLimitTotal(table, table.current) - HighestBet();
  return int32_t(std::clamp<int64_t>(middle, 0, INT32_MAX));
}

void TheGame::RaiseByPotShare(int32_t numerator, int32_t denominator) {
  if (!RaiseCommandsApply() || denominator <= 0) return;
  typedRaise.clear();
  const int64_t total = int64_t(HighestBet()) + int64_t(PotAfterCall()) * numerator / denominator;
  raiseAmount = int32_t(std::min<int64_t>(total, INT32_MAX));
  ClampRaiseAmount();
}

void TheGame::RaiseFromSlider(int x) {
  if (!RaiseCommandsApply()) return;
  typedRaise.clear();
  const RaiseRange range = LegalRaiseTotals();
  // The knob's centre runs over the track less half a knob at each end; past them the range's ends.
  constexpr int Inset = 7;
  const int64_t span = std::max(1, SliderWidth - 2 * Inset);
  const int64_t along = std::clamp<int64_t>(x - (SliderX + Inset), 0, span);
  if (along >= span) {
    raiseAmount = range.maximum;
    return;
  }
  const int64_t total = range.minimum + (int64_t(range.maximum) - range.minimum) * along / span;
  raiseAmount = along == 0 ? range.minimum : int32_t(DownToStep(total, RaiseStep()));
  ClampRaiseAmount();
}

void TheGame::TypeRaiseDigit(char digit) {
  if (!RaiseCommandsApply() || digit < '0' || digit > '9') return;
  if (typedRaise.size() >= MostTypedDigits) return;
  if (typedRaise == "0") typedRaise.clear();
  typedRaise += digit;
  raiseAmount = std::stoi(typedRaise);
  ClampRaiseAmount();
}

void TheGame::EraseRaiseDigit() {
  if (!RaiseCommandsApply()) return;
  // Backspace on the shown total starts typing from its digits.
  if (typedRaise.empty()) typedRaise = std::to_string(raiseAmount);
  typedRaise.pop_back();
  raiseAmount = typedRaise.empty() ? 0 : std::stoi(typedRaise);
  ClampRaiseAmount();
  if (typedRaise.empty()) raiseAmount = LegalRaiseTotals().minimum;
}
