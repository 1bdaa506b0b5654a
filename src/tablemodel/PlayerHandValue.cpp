#include "tablemodel/PlayerHandValue.h"

#include "cards/PlayerHand.h"

HandValue PlayerHandValue(const Player& seat, GameKind kind, OmahaHandRule rule) {
  if (seat.cards.empty() && seat.boardCards.empty()) return 0;
  return HandValueOf(seat.cards, seat.boardCards, kind == OmahaKind, rule);
}

OmahaHandRule OmahaRuleOf(const GameParams& params) {
  return CardRoomRules(params) ? OmahaHandRule::ExactlyTwo : OmahaHandRule::House;
}
