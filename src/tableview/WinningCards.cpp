#include "tableview/WinningCards.h"

#include <algorithm>

#include "cards/BestFive.h"
#include "cards/CardAnimation.h"

namespace {

constexpr ColorWord Unused = MakeColor(140, 140, 140);

}  // namespace

void DrawLitCards(const std::vector<Card>& cards, const HandMask& lit) {
  if (lit.bits == 0) {
    DrawCardList(cards);
    return;
  }
  std::vector<CardShade> shades;
  for (const Card& card : cards) {
    CardShade shade;
    if (InMask(lit, card))
      shade.lift = LitCardLift * card.scale.y;
    else
      shade.color = Unused;
    shades.push_back(shade);
  }
  DrawCardListShaded(cards, shades);
}

bool ShownCardsSettled(const Player& seat) {
  if (!seat.cardsShown) return true;
  return std::all_of(seat.cards.begin(), seat.cards.end(), [](const Card& c) { return c.faceUp && !c.Animating(); });
}

bool WinShown(Player& seat) { return seat.winner && seat.showdownTimer.Expired() && ShownCardsSettled(seat); }

HandMask LitCards(Player& seat, GameKind kind) {
  if (seat.seat == BoardSeat || !seat.cardsShown || seat.folded || seat.mucked || seat.cards.empty()) return {};
  if (!seat.cardsTimer.Expired() || !ShownCardsSettled(seat)) return {};
  if (seat.cards.size() + seat.boardCards.size() < 5) return {};
  return BestFiveCards(seat.cards, seat.boardCards, kind == OmahaKind);
}

HandMask LitBoardCards(std::vector<Player>& players, GameKind kind) {
  HandMask lit;
  for (Player& seat : players) {
    if (!seat.winner) continue;
    HandMask hand = LitCards(seat, kind);
    for (const Card& card : seat.boardCards)
      if (InMask(hand, card)) lit.Add(card);
  }
  return lit;
}

void DrawBoardCards(Player& board, std::vector<Player>& players, GameKind kind) {
  DrawLitCards(board.cards, LitBoardCards(players, kind));
}
