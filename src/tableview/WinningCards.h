#pragma once
// The hands at the showdown as a card room shows them: the five cards that make each shown hand
// lifted and at full light, the seat's other cards dimmed; on the board the cards of the winning
// hands lifted and the rest dimmed. Nothing is lit, and no crown or amount shown, until the
// showdown is revealed: every hand that is shown face up and at rest, every hand thrown away gone.
#include <vector>

#include "cards/HandMask.h"
#include "cards/PlayerHand.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

// How far a lit card is lifted, in scene units at the card's full size (the player's and the
// board's cards; a computer seat's cards are half as large and lift half as far).
constexpr float LitCardLift = 14;

// Every card of the seat is face up and at rest, or the seat does not show its cards.
bool ShownCardsSettled(const Player& seat);
// The seat shows its cards and they are up: its show has begun and every one of its cards is face
// up and at rest.
bool CardsUp(Player& seat);
// Every seat's part of the showdown is over: the showdown's wait has run out, every seat that
// shows has its cards up and every seat that throws its cards away has done so. Until then the
// table tells nothing of who won.
bool ShowdownRevealed(std::vector<Player>& players);
// The seat's win is shown now: it won a pot and the showdown is revealed (`revealed`, from
// ShowdownRevealed of the table), and its own cards are up (a winner who shows nothing, as when
// everyone else folded, needs only the wait).
bool WinShown(Player& seat, bool revealed = true);
// The five cards the seat's hand is lit with now (own cards and copies of the board it holds);
// an empty mask while its hand is not lit (cards not shown, still turning, fewer than five, the
// showdown not yet revealed).
HandMask LitCards(Player& seat, GameKind kind, bool revealed = true,
                  OmahaHandRule rule = OmahaHandRule::House);
// The board cards of the winners' lit hands.
HandMask LitBoardCards(std::vector<Player>& players, GameKind kind, OmahaHandRule rule = OmahaHandRule::House);

// Draws a list of cards with the ones in `lit` lifted and the others dimmed; as DrawCardList when
// `lit` is empty.
void DrawLitCards(const std::vector<Card>& cards, const HandMask& lit);
// The board's cards, lit and dimmed for the winners' hands.
void DrawBoardCards(Player& board, std::vector<Player>& players, GameKind kind,
                    OmahaHandRule rule = OmahaHandRule::House);
