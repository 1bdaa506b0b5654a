#pragma once
// Rules about money that hold in every frame of a game, for the simulator and for tests. Each
// check returns the first broken rule as one line of text, or "" when all hold.
#include <array>
#include <cstdint>
#include <string>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

// Every chip of the table: the seats' stacks and bets and what lies in the pots unawarded.
int64_t ChipsOnTable(const TableState& table);

// From the charge of the start money until the game ends, the table's chips and the profile's
// money add up to `total`, and the money is never negative.
std::string BrokenMoneyRule(const TableState& table, int32_t profileMoney, int64_t total);
// Once the game has ended: a won game has paid every chip of the table to the profile (its money
// is `total`), a lost one nothing (the money is `total` less the chips the computers keep).
std::string BrokenPayoutRule(const TableState& table, int32_t profileMoney, int64_t total);
// Once the round's bets are collected, every side pot that holds chips has a contributor still in
// the hand (a seat at the table that has not folded), so someone who paid into it can win it.
std::string BrokenPotRule(const TableState& table);
// While chips are in play (in a bet or a pot, so until the pots are awarded), a seat that is
// all-in has no chip left in its stack.
std::string BrokenAllInRule(const TableState& table);

// An independent judge of the betting rules, shown every action as it happens: BeforeAction with
// the table as the seat at `index` is about to act, AfterAction with the table once it has. It
// keeps its own notes of the round (who acted at what bet, the last full bet or raise), so a table
// continued from its files is judged by what happened before the save. Each returns the first
// broken rule, or "":
// - card-room rules: no seat acts again once it has acted and matched the highest bet (a Stud
//   bring-in that was only called included); a seat that has acted raises again only after a
//   full raise; nobody bets or raises when every opponent left is all-in; a limit bet or raise is
//   one unit of the round (the stake on the first two rounds, two after) and a round has at most
//   four; a no-limit or pot-limit raise that is not all-in is at least the last full raise;
// - pot-limit under either rules: no bet or raise above the highest bet plus the pot after calling.
class BettingJudge {
 public:
  std::string BeforeAction(const TableState& table, int32_t index, const GameParams& params);
  std::string AfterAction(const TableState& table, int32_t index, const GameParams& params);

 private:
  struct Before {
    int32_t seat = 0;
    int32_t highest = 0;
    int64_t potLimit = 0;
    bool opponentCanBet = false;
    int32_t ownMark = -1;
  };
  void StartRound(const TableState& table, const GameParams& params);
  int32_t phase_ = -1;
  uint64_t deckKey_ = 0;        // the deck as the round started: no card is dealt within a round
  int32_t fullRaise_ = 0;       // the last full bet or raise of the round, 0 before one
  int32_t fullBets_ = 0;        // full bets and raises of the round, a big blind counted
  std::array<int32_t, 10> marks_{};  // by seat number: the highest bet after its last action, -1 none
  int32_t bringInSeat_ = 0;
  Before before_;
};
