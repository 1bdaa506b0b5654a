#pragma once
// Which five cards make a hand: the cards a showdown lights on the seat and on the board.
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/HandMask.h"
#include "cards/PlayerHand.h"

// The five of `own` and `board` whose value is the hand's value (HandValueOf in cards/PlayerHand.h),
// as a mask of their bits; with five real cards or fewer, all of them. Of equal fives the one
// with the most own cards is taken, so a tied kicker is shown in the player's hand rather than on
// the board. Omaha follows the table's rule, the best pair of own cards with the whole board:
// two own and three board cards are taken whenever such a five has the hand's value, otherwise
// the five of the best pair and the board that have it (a board that plays by itself).
// By the card-room rule the five are two own and three board cards.
HandMask BestFiveCards(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                       OmahaHandRule rule = OmahaHandRule::House);

// True when the card is one of the mask's.
inline bool InMask(const HandMask& mask, const Card& card) {
  return IsRealCard(card) && (mask.bits & CardBit(card.rank, card.suit)) != 0;
}
