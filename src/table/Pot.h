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
};
