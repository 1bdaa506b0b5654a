#include "tableview/WinningCards.h"

#include <algorithm>

#include "cards/BestFive.h"
#include "cards/CardAnimation.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"

namespace {

constexpr ColorWord Unused = MakeColor(140, 140, 140);
constexpr ColorWord GlowColor = MakeColor(255, 214, 90, 190);
// Half the card's face, in scene units at full size.
constexpr float CardHalfWidth = 44, CardHalfHeight = 62;

// A warm light around each lit card, drawn under it. The boxes are all found before drawing:
// projecting a point switches to the scene's projection.
void DrawGlows(const std::vector<Card>& cards, const HandMask& lit) {
  struct Box {
    float x, y, w, h;
  };
  std::vector<Box> boxes;
  const float height = float(AppWindowRecord().height);
  for (const Card& card : cards) {
    if (!InMask(lit, card)) continue;
    const float lift = LitCardLift * card.scale.y;
    const float half = CardHalfWidth * card.scale.x, halfHigh = CardHalfHeight * card.scale.y;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ProjectToScreen(int(card.position.x - half), int(card.position.y + lift + halfHigh), int(card.position.z), x0, y0);
    ProjectToScreen(int(card.position.x + half), int(card.position.y + lift - halfHigh), int(card.position.z), x1, y1);
    const float left = float(std::min(x0, x1)), right = float(std::max(x0, x1));
    const float top = height - float(std::max(y0, y1)), bottom = height - float(std::min(y0, y1));
    // The picture's card is 64 by 90 of its 128 by 128.
    const float padX = (right - left) * 32 / 64, padY = (bottom - top) * 19 / 90;
    boxes.push_back({left - padX, top - padY, right - left + 2 * padX, bottom - top + 2 * padY});
  }
  if (boxes.empty()) return;
  SetProjectionMode(1);
  SetColor(GlowColor);
  const unsigned glow = TheTextureManager().Get("CardGlow");
  for (const Box& box : boxes) DrawQuad(box.x, box.y, box.w, box.h, glow);
}

}  // namespace

void DrawLitCards(const std::vector<Card>& cards, const HandMask& lit) {
  if (lit.bits == 0) {
    DrawCardList(cards);
    return;
  }
  DrawGlows(cards, lit);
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

bool CardsUp(Player& seat) {
  return seat.cardsShown && !seat.mucked && !seat.cards.empty() && seat.cardsTimer.Expired() && ShownCardsSettled(seat);
}

bool ShowdownRevealed(std::vector<Player>& players) {
  return std::all_of(players.begin(), players.end(), [](Player& seat) {
    if (!seat.showdownTimer.Expired()) return false;
    if (seat.mucked) return seat.cardsTimer.Expired();
    return !seat.cardsShown || seat.cards.empty() || CardsUp(seat);
  });
}

bool WinShown(Player& seat, bool revealed) {
  return seat.winner && revealed && seat.showdownTimer.Expired() && ShownCardsSettled(seat);
}

HandMask LitCards(Player& seat, GameKind kind, bool revealed, OmahaHandRule rule) {
  if (!revealed || seat.seat == BoardSeat || seat.folded || seat.cards.empty() || !CardsUp(seat)) return {};
  if (seat.cards.size() + seat.boardCards.size() < 5) return {};
  return BestFiveCards(seat.cards, seat.boardCards, kind == OmahaKind, rule);
}

HandMask LitBoardCards(std::vector<Player>& players, GameKind kind, OmahaHandRule rule) {
  HandMask lit;
  const bool revealed = ShowdownRevealed(players);
  for (Player& seat : players) {
    if (!seat.winner) continue;
    HandMask hand = LitCards(seat, kind, revealed, rule);
    for (const Card& card : seat.boardCards)
      if (InMask(hand, card)) lit.Add(card);
  }
  return lit;
}

void DrawBoardCards(Player& board, std::vector<Player>& players, GameKind kind, OmahaHandRule rule) {
  DrawLitCards(board.cards, LitBoardCards(players, kind, rule));
}
