#include "table/TableActions.h"

#include "audio/Sound.h"

namespace {

// Stands in for the computer players' decision until it is part of the game: a computer seat
// always calls (or checks); the human's code is applied as given.
int32_t StandInAct(Player& player, int32_t highest, int32_t stake, int32_t, bool isHuman, int32_t code, int32_t,
                   bool hurried, TableState&, int32_t, const GameParams&) {
  player.thinking = true;
  player.thinkTimer.Start(hurried ? 0.2 : 1.0);
  if (!isHuman) code = ActionCall;
  player.actionTimer.Start(2.0);
  if (code == ActionCheck && highest > 0) code = ActionCall;
  if (code == ActionCall && highest == player.bet) code = ActionCheck;
  switch (code) {
    case ActionFold:
      player.Fold();
      break;
    case ActionCall: {
      PlaySound("call.wav");
      int32_t toCall = highest - player.bet;
      if (player.money - toCall < 1) {
        code = ActionAllIn;
        toCall = player.money;
      }
      player.money -= toCall;
      player.bet += toCall;
      break;
    }
    case ActionRaise:
      if (highest > 0) {
        PlaySound("raise.wav");
        player.PostTo(2 * highest);
      } else {
        code = ActionBet;
        PlaySound("bet.wav");
        player.PostTo(stake);
      }
      if (player.action == ActionAllIn) code = ActionAllIn;
      break;
    default:
      PlaySound("check.wav");
      break;
  }
  if (code == ActionAllIn) PlaySound("allin.wav");
  player.action = code;
  return code;
}

TableAction Installed = nullptr;

}  // namespace

TableAction DefaultTableAction() { return StandInAct; }

TableAction CurrentTableAction() { return Installed ? Installed : DefaultTableAction(); }

void SetTableAction(TableAction action) { Installed = action; }
