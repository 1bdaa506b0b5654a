#include "ai/PlayerAct.h"

#include <algorithm>
#include <limits>

#include "ai/Decision.h"
#include "ai/StrongDecision.h"
#include "ai/TableOpponents.h"
#include "audio/Sound.h"
#include "cards/TablePace.h"
#include "gfx/Numeric.h"
#include "tablemodel/BettingRules.h"

namespace {

int32_t Adjusted(int32_t action, int32_t highest, int32_t bet, bool raiseCapped) {
  // The cap goes first so that a capped raise with nothing owed ends up a check, not a call of 0.
  if (raiseCapped && action == ActionRaise) action = ActionCall;
  if (action == ActionCheck && highest > 0) action = ActionCall;
  if (action == ActionCall && highest <= bet) action = ActionCheck;
  return action;
}

int32_t Call(Player& player, int32_t highest) {
  PlaySound("call.wav");
  int32_t cost = highest - player.bet;
  int32_t action = ActionCall;
  if (player.money - cost <= 0) {
    cost = player.money;
    action = ActionAllIn;
  }
  player.money -= cost;
  player.bet += cost;
  return action;
}

// Player::PostTo marks an all-in in the seat's action; the target is kept within int32 and never
// below the bet already made, so a raise can neither overflow nor take chips back.
int32_t PostTo(Player& player, int64_t target, int32_t action) {
  target = std::clamp<int64_t>(target, player.bet, std::numeric_limits<int32_t>::max());
  player.action = action;
  player.PostTo(int32_t(target));
  return player.action;
}

int32_t Raise(Player& player, int32_t highest, int32_t stake, bool computerNoLimit) {
  const int64_t k = computerNoLimit ? int64_t(RandomUpTo(5)) : 0;
  if (highest > 0) {
    PlaySound("raise.wav");
    return PostTo(player, 2 * int64_t(highest) + k * stake, ActionRaise);
  }
  PlaySound("bet.wav");
  return PostTo(player, (k + 1) * stake, ActionBet);
}

// The human's bet or raise puts in exactly the total he chose.
int32_t PostChosenTotal(Player& player, int32_t total, int32_t action) {
  PlaySound(action == ActionBet ? "bet.wav" : "raise.wav");
  return PostTo(player, total, action);
}

int32_t Apply(Player& player, int32_t action, int32_t highest, int32_t stake, bool isHuman, bool computerNoLimit) {
  if (isHuman && (action == ActionBet || action == ActionRaise)) return PostChosenTotal(player, highest, action);
  switch (action) {
    case ActionFold:
      player.Fold();
      return action;
    case ActionCall:
      return Call(player, highest);
    case ActionBet:
    case ActionRaise:
      return Raise(player, highest, stake, computerNoLimit);
    case ActionCheck:
      PlaySound("check.wav");
      return action;
    default:
      return action;
  }
}

bool RuledSizes(const GameParams& params) { return CardRoomRules(params) || params.betType == PotLimitBetting; }

// A bet or raise under the card-room rules or pot-limit: the total the seat wants (the human's
// chosen total, a strong seat's `chosenTotal`, else the computers' own doubling), kept within the
// legal totals; a call when no raise is offered. The limits are those before the seat acts.
int32_t RuledBetOrRaise(Player& player, int32_t highest, int32_t stake, bool isHuman,
                        int32_t chosenTotal, bool computerNoLimit, const RaiseLimits& limits) {
  if (!limits.mayRaise) return Adjusted(ActionCall, limits.highest, player.bet, false) == ActionCheck
                                   ? Apply(player, ActionCheck, limits.highest, stake, false, false)
                                   : Call(player, limits.highest);
  int64_t wanted = chosenTotal;
  if (isHuman) {
    wanted = highest;
  } else if (chosenTotal < 0) {
    const int64_t k = computerNoLimit ? int64_t(RandomUpTo(5)) : 0;
    wanted = limits.highest > 0 ? 2 * int64_t(limits.highest) + k * stake : (k + 1) * stake;
  }
  const int32_t total = int32_t(std::clamp<int64_t>(wanted, limits.minTotal, limits.maxTotal));
  return PostChosenTotal(player, total, limits.opening ? ActionBet : ActionRaise);
}

// The highest bet of the seats other than table.players[index], 0 when there are none.
int32_t OthersHighest(const TableState& table, int32_t index) {
  int32_t highest = 0;
  for (size_t k = 0; k < table.players.size(); ++k)
    if (int32_t(k) != index) highest = std::max(highest, table.players[k].bet);
  return highest;
}

}  // namespace

int32_t PlayerAct(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                  int32_t inHandCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  player.thinking = true;
  player.thinkTimer.Start(Paced(hurried ? 0.2 : 1.0));
  // What every seat does is noted for the strong players' reading of the table.
  const int32_t othersHighest = OthersHighest(table, index);
  const int32_t toMatch = std::max(0, othersHighest - player.bet);
  const int32_t street = BettingRound(table, player, params);
  const bool strong = !isHuman && TheTableOpponents().IsStrong(player.seat);
  StrongChoice chosen;
  int32_t action = code;
  if (strong) {
    chosen = DecideStrongAction(player, highest, stake, potTotal, code == RaiseCapCode, table, index, params);
    action = chosen.action;
  } else if (!isHuman) {
    action = DecideAction(player, highest, stake, potTotal, inHandCount, table, index, params);
  }
  player.actionTimer.Start(2.0);
  action = Adjusted(action, highest, player.bet, !isHuman && code == RaiseCapCode);
  const bool computerNoLimit = !isHuman && params.betType != LimitBetting;
  if (RuledSizes(params) && (action == ActionBet || action == ActionRaise))
    action = RuledBetOrRaise(player, highest, stake, isHuman, strong ? chosen.total : -1, computerNoLimit,
                             LegalRaise(table, index, params));
  else if (strong && (action == ActionBet || action == ActionRaise))
    action = PostChosenTotal(player, chosen.total, highest > 0 ? ActionRaise : ActionBet);
  else
    action = Apply(player, action, highest, stake, isHuman, computerNoLimit);
  if (action == ActionAllIn) PlaySound("allin.wav");
  player.action = action;
  TheTableOpponents().Note(player.seat, street, action, toMatch, player.bet > othersHighest);
  return action;
}
