#pragma once
// The value of a poker hand as one integer: category x 2^24 plus five 4-bit rank slots, slot 1 in
// bits 16 to 19 down to slot 5 in bits 0 to 3. A slot holds a rank 2 to 14, or 0 when the
// category does not use it or there were not enough cards. Greater is better, equal values tie;
// 0 is the value of no cards at all.
//
// Slots by category:
//   HighestCard    the five highest ranks, descending
//   OnePair        pair, pair, three kickers descending
//   TwoPairs       high pair, high pair, low pair, low pair, kicker
//   ThreeOfaKind   trips, trips, trips, two kickers descending
//   Straight       0, 0, 0, 0, top rank (5 for the wheel, ace to five)
//   Flush          the five highest ranks of the flush suit, descending
//   FullHouse      trips, trips, trips, pair, pair
//   FourOfaKind    quads, quads, 0, 0, kicker
//   StraightFlush  0, 0, 0, 0, top rank (14: a royal flush)
#include <cstdint>

using HandValue = int32_t;

enum class HandCategory : int32_t {
  HighestCard = 0,
  OnePair = 1,
  TwoPairs = 2,
  ThreeOfaKind = 3,
  Straight = 4,
  Flush = 5,
  FullHouse = 6,
  FourOfaKind = 7,
  StraightFlush = 8,
};

constexpr HandValue MakeHandValue(HandCategory category, int s1, int s2, int s3, int s4, int s5) {
  return HandValue((int32_t(category) << 24) | (s1 << 16) | (s2 << 12) | (s3 << 8) | (s4 << 4) | s5);
}

constexpr HandCategory CategoryOf(HandValue value) { return HandCategory((value >> 24) & 0xF); }

// Slot 1 to 5 of a value.
constexpr int HandSlot(HandValue value, int slot) { return (value >> (4 * (5 - slot))) & 0xF; }
