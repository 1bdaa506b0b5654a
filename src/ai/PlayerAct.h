#pragma once
// One turn of a seat, the human's or a computer's: the one operation the table's betting calls.
#include <cstdint>

#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

// The code the table passes to a computer seat when no more raises are allowed in this round.
constexpr int32_t RaiseCapCode = ActionCall;

// Performs the turn of `player` and returns the final action code, also stored in player.action.
//
// highest: the total bet to match, or for the human's bet or raise the total he chose; stake: the
// table's bet size; potTotal: the pot with every bet of the round (computer turns only); code: the
// human's chosen action (fold, call, bet when nobody has bet in the round, or raise), or for a
// computer RaiseCapCode when raising is no longer allowed, else 0; inHandCount: players still in
// the hand (not folded), all-in ones too, this one included (computer turns); hurried: the table's
// hurry flag; table and index: the seats and this seat's place among them; params: the game kind
// and bet type.
//
// Every turn sets `thinking` and starts thinkTimer (0.2 s hurried, else 1.0 s) and starts
// actionTimer (2.0 s). A computer decides first (ai/Decision.h). Then: a raise under the raise cap
// is a call; a check with something to match is a call, a call with nothing owed a check. Applied:
//   fold   Player::Fold (the caller puts the seat's previous bet into the pot);
//   call   "call.wav"; pays highest - bet, or all its money as an all-in when that is not more;
//   human bet or raise  "bet.wav" or "raise.wav"; bets up to highest, the chosen total, exactly;
//   computer raise  "raise.wav"; bets up to 2 x highest + k x stake, and with highest 0 it is a
//          bet instead, "bet.wav", up to (k + 1) x stake; k is int(RandomUpTo(5)) in a no-limit
//          game, else 0;
//   check  "check.wav".
// A seat that cannot pay a bet or raise goes all-in with what it has. An all-in then plays
// "allin.wav" as well. Chips only move between money and bet; none are made or lost. A
// computer's bet code is played as a raise; other codes move no chips and are stored as given.
// A strong computer seat (ai/TableOpponents.h) decides by ai/StrongDecision.h instead and bets
// or raises to exactly the total it chose. Every seat's final action is noted in
// TheTableOpponents(), which draws nothing from the game's generator.
int32_t PlayerAct(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                  int32_t inHandCount, bool hurried, TableState& table, int32_t index, const GameParams& params);
