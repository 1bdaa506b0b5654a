#pragma once
// Cards on the move and on screen: starting a deal or a turn-over, advancing a list of cards, and
// drawing cards in the perspective scene through the one card sprite sheet.
#include <vector>

#include "cards/Card.h"
#include "gfx/SpriteSheet.h"

// The sheet of card pictures (8 by 8 cells of 128 by 128, texture "CardSet"): faces in cells 0 to
// 51, the back in the last cell. Set up at start-up.
SpriteSheet& CardSetSprite();
void SetupCardSetSprite();

// Sends a card from where it lies to `target` at `targetScale`, after `delay` seconds of the normal
// pace (cards/TablePace.h scales the delay, the flight and the turn); about one
// deal in ten spins forwards and one in ten backwards; with `turnOver` it turns up on arrival.
void StartDeal(Card& card, const Float3& target, const Float3& targetScale, bool turnOver, double delay);

// Turns a card face up where it lies after `delay` seconds of the normal pace (a moving card turns
// when it arrives).
// A card already face up is left alone.
void StartTurnUp(Card& card, double delay);

// Ends the card's move or turn at once and without a sound: it lies where the animation would
// have left it. A card at rest is left alone.
void LandCard(Card& card);

// Advances every card of the list, first to last.
void UpdateCardList(std::vector<Card>& cards);

// Draws one card in the perspective projection: its face cell on the front, the back on the
// reverse, tinted grey when dimmed.
void DrawCard(const Card& card);

// Draws a list first to last, each card pushed back by its own polygon offset so that later
// cards of a hand lie on top of earlier ones.
void DrawCardList(const std::vector<Card>& cards);

// How one card of a list is drawn instead of its own look: tinted by `color`, raised by `lift`
// and moved sideways by `shift` units of the scene (its stored pose is not touched).
struct CardShade {
  ColorWord color = OpaqueWhite;
  float lift = 0;
  float shift = 0;
};
// DrawCardList with the card at index i drawn as shades[i]; cards past the shades as they are.
void DrawCardListShaded(const std::vector<Card>& cards, const std::vector<CardShade>& shades);
