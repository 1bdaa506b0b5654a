#pragma once
// The player's chance to win the hand, shown beside his seat when he asks for it: his true chance
// (ai/WinChance.h) from the cards he sees face up, his own, the board's and his live opponents',
// and the up cards of seats that folded, against random cards for everything else; an Omaha hand
// counts as the table's rules pay it. The count
// never touches the game's generator, so looking at the odds changes nothing the game does; the
// same spot always shows the same figure, the one `poker_odds` prints for it.
#include <cstdint>
#include <memory>
#include <optional>

#include "ai/WinChance.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

class HumanOdds {
 public:
  // The spot the player sees now; nullopt while he is not in a hand: between hands, before all his
  // first cards lie face up before him, once he has folded, after the game.
  static std::optional<OddsSpot> SpotOf(const TableState& table, const GameParams& params);

  // The chance now, 0 to 1 (a tie counts as the player's share of the pot). A new spot is counted
  // a slice at a time, one slice a call (a call a frame), so an expensive spot never stalls a
  // frame; until its count is done the figure of the spot before stays up if it was of the same
  // hand, otherwise nullopt. nullopt too whenever SpotOf is.
  std::optional<double> Chance(const TableState& table, const GameParams& params);

  int64_t Estimates() const { return estimates_; }  // counts started so far, one per spot
  bool Counting() const { return count_ && !count_->Done(); }  // the spot's count is not done yet

 private:
  std::optional<OddsSpot> spot_;
  std::unique_ptr<WinChanceCount> count_;
  std::optional<double> lastChance_;
  std::vector<SpotCard> lastHand_;
  int64_t estimates_ = 0;
};
