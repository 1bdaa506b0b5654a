#include "tableview/WinningCards.h"

#include <algorithm>
#include <cmath>

#include "cards/BestFive.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"

namespace {

constexpr ColorWord Unused = MakeColor(140, 140, 140);
constexpr ColorWord GlowColor = MakeColor(255, 214, 90, 190);

// The cards of the row overlap one another: the next card's face starts before this one ends.
bool RowOverlaps(const std::vector<Card>& cards) {
  for (size_t k = 0; k + 1 < cards.size(); ++k) {
    const float apart = std::abs(cards[k + 1].position.x - cards[k].position.x);
    if (apart < 2 * CardFaceHalfWidth * cards[k].scale.x) return true;
  }
  return false;
}

}  // namespace

ScreenBox CardFaceBox(const Card& card, const CardShade& shade) {
  const float half = CardFaceHalfWidth * card.scale.x, halfHigh = CardFaceHalfHeight * card.scale.y;
  const float x = card.position.x + shade.shift, y = card.position.y + shade.lift;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ProjectToScreen(int(x - half), int(y + halfHigh), int(card.position.z), x0, y0);
  ProjectToScreen(int(x + half), int(y - halfHigh), int(card.position.z), x1, y1);
  const float height = float(AppWindowRecord().height);
  ScreenBox box;
  box.left = float(std::min(x0, x1));
  box.right = float(std::max(x0, x1));
  box.top = height - float(std::max(y0, y1));
  box.bottom = height - float(std::min(y0, y1));
  return box;
}

ScreenBox CardIndexBox(const Card& card, const CardShade& shade) {
  ScreenBox box = CardFaceBox(card, shade);
  box.right = box.left + (box.right - box.left) * CardIndexWidth / (2 * CardFaceHalfWidth);
  box.bottom = box.top + (box.bottom - box.top) * CardIndexHeight / (2 * CardFaceHalfHeight);
  return box;
}

std::vector<CardLook> PlainLooks(const std::vector<Card>& cards) {
  std::vector<CardLook> looks(cards.size());
  for (size_t k = 0; k < cards.size(); ++k) {
    looks[k].index = k;
    looks[k].shade.color = cards[k].dimmed ? MakeColor(215, 215, 215) : OpaqueWhite;
  }
  return looks;
}

std::vector<CardLook> ShowdownLooks(const std::vector<Card>& cards, const HandMask& lit, bool dimAll) {
  std::vector<CardLook> looks = PlainLooks(cards);
  if (dimAll) {
    for (CardLook& look : looks) look.shade.color = Unused;
    return looks;
  }
  if (lit.bits == 0) return looks;
  for (CardLook& look : looks) {
    const Card& card = cards[look.index];
    look.lit = InMask(lit, card);
    look.shade.color = look.lit ? OpaqueWhite : Unused;
    look.shade.lift = look.lit ? LitCardLift * card.scale.y : 0;
  }
  if (!RowOverlaps(cards)) return looks;
  // The row's places stay where they are; the dimmed cards take the first ones in dealing order
  // and the lit cards the rest, so that a lit card is never under a dimmed one.
  std::stable_partition(looks.begin(), looks.end(), [](const CardLook& look) { return !look.lit; });
  for (size_t place = 0; place < looks.size(); ++place)
    looks[place].shade.shift = cards[place].position.x - cards[looks[place].index].position.x;
  return looks;
}

void DrawCardGlows(const std::vector<Card>& cards, const std::vector<CardLook>& looks) {
  // The boxes are all found before drawing: projecting a point switches to the scene's projection.
  std::vector<ScreenBox> boxes;
  for (const CardLook& look : looks) {
    if (!look.lit || look.index >= cards.size()) continue;
    const ScreenBox face = CardFaceBox(cards[look.index], look.shade);
    // The picture's card is 64 by 90 of its 128 by 128.
    const float padX = (face.right - face.left) * 32 / 64, padY = (face.bottom - face.top) * 19 / 90;
    boxes.push_back({face.left - padX, face.top - padY, face.right + padX, face.bottom + padY});
  }
  if (boxes.empty()) return;
  SetProjectionMode(1);
  SetColor(GlowColor);
  const unsigned glow = TheTextureManager().Get("CardGlow");
  for (const ScreenBox& box : boxes) DrawQuad(box.left, box.top, box.right - box.left, box.bottom - box.top, glow);
}

void DrawCardLooks(const std::vector<Card>& cards, const std::vector<CardLook>& looks) {
  std::vector<Card> ordered;
  std::vector<CardShade> shades;
  for (const CardLook& look : looks) {
    if (look.index >= cards.size()) continue;
    ordered.push_back(cards[look.index]);
    shades.push_back(look.shade);
  }
  DrawCardListShaded(ordered, shades);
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
  if (!revealed || !seat.winner || seat.seat == BoardSeat || seat.folded || seat.cards.empty() || !CardsUp(seat))
    return {};
  if (!WinShown(seat, revealed)) return {};
  if (seat.cards.size() + seat.boardCards.size() < 5) return {};
  return BestFiveCards(seat.cards, seat.boardCards, kind == OmahaKind, rule);
}

HandMask LitBoardCards(std::vector<Player>& players, GameKind kind, OmahaHandRule rule) {
  HandMask lit;
  const bool revealed = ShowdownRevealed(players);
  for (Player& seat : players) {
    HandMask hand = LitCards(seat, kind, revealed, rule);
    for (const Card& card : seat.boardCards)
      if (InMask(hand, card)) lit.Add(card);
  }
  return lit;
}

std::vector<CardLook> BoardLooks(Player& board, std::vector<Player>& players, GameKind kind, OmahaHandRule rule) {
  return ShowdownLooks(board.cards, LitBoardCards(players, kind, rule), false);
}
