#include <algorithm>

#include "ai/TableOpponents.h"
#include "cards/TablePace.h"
#include "handhistory/HandHistory.h"
#include "settings/PlayerSettings.h"
#include "tablemodel/BettingRules.h"
#include "table/TableActions.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"

namespace {

constexpr int32_t LimitRaises = 4;        // bets and raises allowed per round in a limit game
constexpr int32_t RaisesExhausted = 4;    // the code that tells a computer it may only call

}  // namespace

int32_t TheGame::HighestBet() const {
  int32_t highest = 0;
  for (const Player& seat : table.players) highest = std::max(highest, seat.bet);
  return highest;
}

int32_t TheGame::InHandCount() const {
  return int32_t(std::count_if(table.players.begin(), table.players.end(), [](const Player& p) { return !p.folded; }));
}

int32_t TheGame::ActiveCount() const {
  return int32_t(std::count_if(table.players.begin(), table.players.end(), [](const Player& p) { return p.IsActive(); }));
}

bool TheGame::IsRoundComplete() {
  if (table.current >= int32_t(table.players.size())) {
    ++table.passes;
    table.current = 0;
  }
  // Card-room rules: the round is over once every seat with chips behind has acted and matched
  // the highest bet, wherever the turn stands.
  if (CardRoomRules(params)) {
    for (size_t i = 0; i < table.players.size(); ++i)
      if (SeatToAct(table, int32_t(i))) return false;
    return true;
  }
  if (table.current != table.closer || table.passes == 0) return false;
  int32_t matched = -1;
  for (const Player& seat : table.players) {
    if (!seat.IsActive()) continue;
    if (matched >= 0 && seat.bet != matched) return false;
    matched = seat.bet;
  }
  return true;
}

bool TheGame::OnlyOneLeft() const {
  auto folded = std::count_if(table.players.begin(), table.players.end(), [](const Player& p) { return p.folded; });
  return size_t(folded) + 1 == table.players.size();
}

bool TheGame::NoMoreBetting() const {
  const Player* open = nullptr;
  size_t out = 0;
  for (const Player& seat : table.players) {
    if (seat.IsActive())
      open = &seat;
    else
      ++out;
  }
  return open && out + 1 == table.players.size() && open->bet >= HighestBet();
}

void TheGame::ResetActions(int32_t except) {
  for (size_t i = 0; i < table.players.size(); ++i) {
    Player& seat = table.players[i];
    if (int32_t(i) != except && seat.action != ActionAllIn) seat.action = ActionNone;
  }
}

void TheGame::CollectBets() {
  TheHandHistory().BetsCollected();
  ResetActions(-1);
  table.raises = 0;
  table.round = RoundRecord();
  for (Player& seat : table.players) {
    chips.Collect(seat.seat, seat.bet);
    table.pot.Collect(seat.seat, seat.bet);
    seat.bet = 0;
  }
  table.pot.CloseAll();
  saveDue = true;
  streetFresh = true;
}

void TheGame::GrowStake() {
  TheTableOpponents().NewHand();
  if (++table.handsAtStake <= params.maxRaises) return;
  table.handsAtStake = 1;
  table.stake *= 2;
}

void TheGame::StepBetting() {
  if (!table.bettingOpen || !StepTimerDue()) return;
  if (!table.board.AnimationsDone()) return;
  for (const Player& seat : table.players)
    if (!seat.AnimationsDone()) return;
  if (NoMoreBetting()) {
    stepTimer.Start(Paced(1.0));
    table.bettingOpen = false;
    return;
  }
  if (IsRoundComplete()) {
    stepTimer.Start(Paced(1.0));
    table.bettingOpen = false;
    table.closer = table.passes = table.current = 0;
    return;
  }
  // Under the card-room rules a seat whose action is closed is passed over.
  const bool toAct = CardRoomRules(params) ? SeatToAct(table, table.current)
                                           : table.players[size_t(table.current)].IsActive();
  if (toAct) {
    int32_t highest = HighestBet();
    if (!HumanTurn(highest)) ComputerTurn(highest);
  } else {
    ++table.current;
  }
  if (OnlyOneLeft()) {
    table.phase = ShowdownPhase();
    table.bettingOpen = false;
    return;
  }
  if (IsRoundComplete()) {
    stepTimer.Start(Paced(1.0));
    table.closer = table.passes = table.current = 0;
    table.bettingOpen = false;
  } else if (NoMoreBetting()) {
    stepTimer.Start(Paced(1.0));
    table.bettingOpen = false;
  }
}

bool TheGame::HumanTurn(int32_t highest) {
  Player& seat = table.players[size_t(table.current)];
  if (!seat.IsHuman()) return false;
  hurry = false;
  if (raiseAmount == 0) raiseAmount = LegalRaiseTotals().minimum;
  if (foldQuestion) {
    AnswerFoldQuestion(highest);
    return true;
  }
  const bool acts = lastCommand == "Fold" || lastCommand == "Raise" || lastCommand == "Call";
  // A raise control changes the total before the captions name it, so they never lag a frame.
  if (!acts) ApplyRaiseCommand();
  ShowActionButtons(highest, seat.bet, table.stake);
  if (lastCommand == "Fold" && highest <= seat.bet && CurrentSettings().askBeforeFreeFold)
    AskFoldQuestion();
  else if (acts)
    FinishHumanAction(highest);
  return true;
}

void TheGame::FinishHumanAction(int32_t highest) {
  int32_t code = lastCommand == "Fold" ? ActionFold : lastCommand == "Raise" ? ActionRaise : ActionCall;
  HideActionButtons();
  // The Raise button opens the round with a bet when nobody has bet yet; either way the seat is
  // given the total the button showed.
  if (code == ActionRaise && highest == 0) code = ActionBet;
  const int32_t index = table.current;
  const RaiseLimits limits = LegalRaise(table, index, params);
  // Under the card-room rules or pot-limit the total is kept within the legal bounds, and a raise
  // that is not offered is a call.
  if (RuledSizes() && (code == ActionBet || code == ActionRaise)) {
    if (limits.mayRaise)
      raiseAmount = std::clamp(raiseAmount, limits.minTotal, limits.maxTotal);
    else
      code = ActionCall;
  }
  if (code == ActionCall) raiseAmount = highest;
  const int32_t betBefore = table.players[size_t(index)].bet;
  code = CurrentTableAction()(table.players[size_t(index)], raiseAmount, table.stake, 0, true, code, 0, false, table,
                              index, params);
  Player& seat = table.players[size_t(index)];
  TheHandHistory().Acted(seat);
  if (seat.folded) table.pot.Collect(seat.seat, betBefore);
  if (code == ActionAllIn) table.pot.AddSidePot(seat.bet);
  NoteBetOrRaise(code, highest, limits);
  ++table.current;
  // The next turn of the human starts from twice the highest bet again.
  raiseAmount = 0;
}

void TheGame::ComputerTurn(int32_t highest) {
  int32_t potTotal = table.pot.total;
  for (const Player& seat : table.players) potTotal += seat.bet;
  const int32_t index = table.current;
  const RaiseLimits limits = LegalRaise(table, index, params);
  const bool capped = CardRoomRules(params) ? !limits.mayRaise : params.betType == 0 && table.raises >= LimitRaises;
  const int32_t limitFlag = capped ? RaisesExhausted : 0;
  const int32_t betBefore = table.players[size_t(index)].bet;
  int32_t code = CurrentTableAction()(table.players[size_t(index)], highest, table.stake, potTotal, false, limitFlag,
                                      InHandCount(), hurry, table, index, params);
  Player& seat = table.players[size_t(index)];
  TheHandHistory().Acted(seat);
  if (seat.folded) table.pot.Collect(seat.seat, betBefore);
  NoteBetOrRaise(code, highest, limits);
  if (code == ActionAllIn) table.pot.AddSidePot(seat.bet);
  ++table.current;
}

// A bet, raise or all-in moves the closing point to this seat; one that raised the highest bet
// reopens the round for everyone else. Under the card-room rules every action is marked in the
// round record, and only a full bet or raise counts and reopens the betting.
void TheGame::NoteBetOrRaise(int32_t code, int32_t highest, const RaiseLimits& limits) {
  NoteStreetAction(code, highest);
  if (CardRoomRules(params)) {
    if (NoteCardRoomAction(table, table.current, limits, highest)) {
      ResetActions(table.current);
      ++table.raises;
    }
    return;
  }
  if (code != ActionBet && code != ActionRaise && code != ActionAllIn) return;
  table.closer = table.current;
  if (highest < table.players[size_t(table.current)].bet) {
    ResetActions(table.current);
    ++table.raises;
  }
}

// The first seat to act in a round and the last one to bet or raise in it, for the order of the
// showdown.
void TheGame::NoteStreetAction(int32_t code, int32_t highest) {
  const Player& seat = table.players[size_t(table.current)];
  if (streetFresh) {
    streetOpener = seat.seat;
    streetAggressor = 0;
    streetFresh = false;
  }
  const bool raised = code == ActionBet || code == ActionRaise || (code == ActionAllIn && seat.bet > highest);
  if (raised) streetAggressor = seat.seat;
}

void TheGame::ApplyRaiseCommand() {
  if (lastCommand == "RaisePlus") RaiseMore();
  if (lastCommand == "RaiseMinus") RaiseLess();
  if (lastCommand == "RaisePlus2") RaiseDouble();
  if (lastCommand == "RaiseMinus2") RaiseHalf();
  if (lastCommand == "Allin") RaiseAllIn();
  if (lastCommand == "RaiseMin") RaiseToMinimum();
  if (lastCommand == "RaiseHalfPot") RaiseByPotShare(1, 2);
  if (lastCommand == "RaiseThreeQuartersPot") RaiseByPotShare(3, 4);
  if (lastCommand == "RaisePot") RaiseByPotShare(1, 1);
}

TheGame::RaiseRange TheGame::LegalRaiseTotals() const {
  const RaiseLimits limits = LegalRaise(table, table.current, params);
  return {limits.minTotal, limits.maxTotal};
}

bool TheGame::RuledSizes() const { return CardRoomRules(params) || params.betType == PotLimitBetting; }

void TheGame::ClampRaiseAmount() {
  const RaiseRange range = LegalRaiseTotals();
  if (range.maximum <= 0) return;
  raiseAmount = std::clamp(raiseAmount, range.minimum, range.maximum);
}
