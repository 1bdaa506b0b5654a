#pragma once
// The hands at the showdown as a card room shows them: once the result is shown, the five cards
// that make each winning hand are lifted and at full light and every other card of the table is
// dimmed, the losers' shown hands whole; on the board the cards of the winning hands are lifted
// and the rest dimmed. A hand is lit once every one of its cards has turned face up and come to
// rest, and the winner's crown and amount wait for the same moment.
//
// A winner's row whose cards overlap is shown with the dimmed cards slid to its start and the
// five lit ones after them, so that each lit card lies above the dimmed ones and every card of
// the row still shows its corner.
#include <vector>

#include "cards/CardAnimation.h"
#include "cards/HandMask.h"
#include "cards/PlayerHand.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

// How far a lit card is lifted, in scene units at the card's full size (the player's and the
// board's cards; a computer seat's cards are half as large and lift half as far).
constexpr float LitCardLift = 14;

// Half a card's face in scene units at full size (the face cell's picture is larger).
constexpr float CardFaceHalfWidth = 44, CardFaceHalfHeight = 62;
// The corner index (rank over suit) at the face's top-left corner, in scene units at full size: a
// computer seat's half-size card shows it about 20 logical units wide.
constexpr float CardIndexWidth = 38, CardIndexHeight = 56;

// A rectangle of the flat projection (logical units, y downwards).
struct ScreenBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Empty() const { return right <= left || bottom <= top; }
};

// Where a card's face lies on screen, drawn shifted and lifted by the shade's scene units.
ScreenBox CardFaceBox(const Card& card, const CardShade& shade = {});
// Its corner index.
ScreenBox CardIndexBox(const Card& card, const CardShade& shade = {});

// One card of a row as it is drawn: the card's index in its list and its look. A row is drawn in
// the order of its looks, each later one above the earlier ones.
struct CardLook {
  size_t index = 0;
  CardShade shade;
  bool lit = false;  // one of a winning hand's cards, with a light under it
};
// The looks of a list of cards in list order, each as it is.
std::vector<CardLook> PlainLooks(const std::vector<Card>& cards);
// The looks of a row at the showdown: with `lit` not empty, the cards of `lit` lifted and at full
// light and the others dimmed (a row that overlaps regrouped, dimmed first); with `dimAll` (a
// loser's hand once the result shows) every card dimmed; otherwise as PlainLooks.
std::vector<CardLook> ShowdownLooks(const std::vector<Card>& cards, const HandMask& lit, bool dimAll);

// A warm light on the felt under each lit card of the row (drawn before the seats' windows).
void DrawCardGlows(const std::vector<Card>& cards, const std::vector<CardLook>& looks);
// The row in its looks.
void DrawCardLooks(const std::vector<Card>& cards, const std::vector<CardLook>& looks);

// Every card of the seat is face up and at rest, or the seat does not show its cards.
bool ShownCardsSettled(const Player& seat);
// The seat shows its cards and they are up: its show has begun and every one of its cards is face
// up and at rest.
bool CardsUp(Player& seat);
// Every seat's part of the showdown is over: the showdown's wait has run out, every seat that
// shows has its cards up and every seat that throws its cards away has done so. Until then the
// table tells nothing of who won; from then on the losers' shown hands are dimmed.
bool ShowdownRevealed(std::vector<Player>& players);
// The seat's win is shown now: it won a pot and the showdown is revealed (`revealed`, from
// ShowdownRevealed of the table), and its own cards are up (a winner who shows nothing, as when
// everyone else folded, needs only the wait).
bool WinShown(Player& seat, bool revealed = true);
// The five cards the seat's hand is lit with now (own cards and copies of the board it holds): a
// winner's hand once his win is shown; an empty mask for a seat that did not win, while its hand
// is not lit (cards not shown, still turning, fewer than five, the showdown not yet revealed).
HandMask LitCards(Player& seat, GameKind kind, bool revealed = true, OmahaHandRule rule = OmahaHandRule::House);
// The board cards of the winners' lit hands.
HandMask LitBoardCards(std::vector<Player>& players, GameKind kind, OmahaHandRule rule = OmahaHandRule::House);

// The looks of the board's cards, lit and dimmed for the winners' hands.
std::vector<CardLook> BoardLooks(Player& board, std::vector<Player>& players, GameKind kind,
                                 OmahaHandRule rule = OmahaHandRule::House);
