#pragma once
// The chips in the middle of the table: the total shown on the table and the side pots that
// decide who can win which part of it.
#include <cstdint>
#include <vector>

#include "base/Timer.h"
#include "gfx/SpriteSheet.h"

struct SidePot {
  int32_t amount = 0;                 // chips in this pot
  bool closed = false;                // takes no more chips
  int32_t cap = 0;                    // the most one seat may put in; 0 for no cap
  std::vector<int32_t> contributors;  // seat numbers, one entry per contribution

  bool operator==(const SidePot&) const = default;
};

struct Pot {
  Pot();

  int32_t total = 0;               // all chips of all side pots
  std::vector<SidePot> sidePots;   // ordered by cap, capped pots first, stable
  Timer awardTimer;
  Timer addTimer;
  int32_t recentlyAdded = 0;       // chips added since the "+$" label last ran out
  bool awarding = false;
  SpriteSheet markerSprite;        // "Dealer": the blind markers beside the stake
  // The contributions since the pots were last closed, in the order they came; not stored. Only
  // folded seats' chips come in during a round, and a cap opened after them slices them again.
  struct Contribution {
    int32_t seat = 0;
    int32_t amount = 0;
  };
  std::vector<Contribution> roundChips;

  // Puts `amount` chips of seat number `seat` (its bet of the current round) into the pot. The
  // open side pots are filled in cap order: a capped pot takes the part of the bet between the
  // previous cap and its own, an uncapped one takes the rest; chips left over open a new uncapped
  // pot. Every chip ends up in some side pot, so total stays their sum.
  void Add(int32_t seat, int32_t amount);
  // The same without the "+$" label: for a display that counted the bet in the pot already.
  void Collect(int32_t seat, int32_t amount);
  // Appends an open, empty side pot with this cap (0 for none) and re-sorts: capped pots by
  // rising cap, then the uncapped ones; pots with equal caps keep the order they were made in.
  // The chips that came in since the last CloseAll are then laid into the open pots again, in
  // the order they came, so they are sliced by the new cap as if it had been there first.
  void AddSidePot(int32_t cap);
  // No side pot takes more chips (end of a betting round); roundChips is cleared.
  void CloseAll();
  // An empty pot for a new hand.
  void Reset();
  // Removes the last side pot for the award: its contributors are copied out and its amount
  // returned; -1 (contributors untouched) when there is none. Starts awardTimer for 1 s and sets
  // awarding; total is kept for the display until the next Reset.
  int32_t TakeLast(std::vector<int32_t>& contributors);
  // Chips still lying in side pots, not yet awarded.
  int32_t Unawarded() const;

 private:
  void Slice(int32_t seat, int32_t amount);
  void SliceRoundAgain();
};
