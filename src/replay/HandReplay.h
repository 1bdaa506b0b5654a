#pragma once
// A past hand played again on the table, one step at a time: the seats of the hand's table with
// their names and stacks, the forced bets, the cards as they were dealt (the ones nobody saw lie
// face down), every action with its chips and its sound, the streets, the cards shown and thrown
// away at the end and the pots paid out. Going forward animates the step as the table would;
// going anywhere else lays the table out at rest as it stood after that many steps, so a step
// back is as quick as a step forward.
//
// The hand comes from the hand-history reader and must have read without problems. The seats
// are laid out as the game seats a table of the hand's size: the first seat (the player who
// wrote the history) at the bottom, the others at their places.
#include <cstddef>
#include <vector>

#include "handhistory/HandHistoryReader.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"
#include "tableview/ChipStacks.h"

class HandReplay {
 public:
  // `params`: the player's game parameters, for the card set; the kind, betting and number of
  // seats come from the hand.
  HandReplay(const ReadHand& hand, const GameParams& params);

  const ReadHand& Hand() const { return hand_; }
  const GameParams& Params() const { return params_; }

  // The steps of the replay: the reader's steps but the cards named as dealt, which are part of
  // the deal of their street.
  size_t StepCount() const { return steps_.size(); }
  const HandStep& Step(size_t k) const { return steps_[k]; }
  // How many steps the table shows.
  size_t Position() const { return position_; }
  bool AtEnd() const { return position_ == steps_.size(); }
  // The index in the hand's seats of a table seat number; -1 for none.
  int SeatIndexOf(int32_t tableSeat) const;

  // The next step, animated and with its sound; false at the end.
  bool Forward();
  // The table at rest after the first `n` steps (at most all of them), silently.
  void GoTo(size_t n);
  bool Back() {
    if (position_ == 0) return false;
    GoTo(position_ - 1);
    return true;
  }

  // Seconds of the normal pace to let the table rest after step k before playing on by itself.
  double PauseAfter(size_t k) const;

  TableState table;
  ChipMotion chips;  // bets sliding to their places, into the pot, shares to the winners

 private:
  void Reset();
  void Apply(const HandStep& step, bool animate);
  void DealStreet(const HandStep& step, bool animate);
  void CollectBets();
  Player* SeatOf(int index);
  Card FromDeck(const Card& identity);

  ReadHand hand_;
  GameParams params_;
  std::vector<HandStep> steps_;
  std::vector<int32_t> tableSeats_;  // the table seat of each of the hand's seats
  size_t position_ = 0;
};
