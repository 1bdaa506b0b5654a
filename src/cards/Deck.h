#pragma once
// The table's ordered pile of cards. The end of the list is the top of the pile, taken first.
// The table owns one deck; each strength estimate of a computer player works on private copies
// (copying a Deck copies its list).
//
// All randomness comes from the game's one generator (NextRandom in base/Random.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cards/Card.h"

// Where the pile stands in table space and how its cards lie.
constexpr float DeckPileX = 221.0f;
constexpr float DeckPileY = -140.0f;
constexpr float DeckPileZ = -400.0f;
constexpr float DeckCardSpacing = 0.6666667f;   // z distance between neighbouring cards
constexpr float DeckCardScale = 0.6f;

constexpr size_t DeckSize = 52;

// What tells one card of the deck from another.
struct CardIdentity {
  int32_t rank = 0;
  int32_t suit = 0;
};

class Deck {
 public:
  // The ranks and suits of a deck that Build would make now, in its order, from the same numbers
  // of the generator (the deck's other fields play no part in the shuffle).
  static std::array<CardIdentity, DeckSize> ShuffledOrder();

  // Empties the list, appends the 52 cards (ranks 2 to 14, within a rank the suits 2, 1, 0, 3),
  // each face down at the pile with scale 0.6, shuffles, and stacks them: the card at index k
  // gets z = -400 - k x 0.6666667.
  void Build();

  // Exchanges card k with card (random mod (k + 1)) for k from 1 up; the same generator sequence
  // always gives the same order.
  void Shuffle();

  // A copy of the last card, which is removed. An empty deck logs one line and gives a blank
  // card (rank 0); callers must not ask for more cards than remain.
  Card TakeTop();

  // A copy of a card not yet taken, chosen uniformly over all of them; the card stays in the list
  // with rank TakenRank. Only for simulation decks. When every card is taken: one log line and a
  // blank card.
  Card TakeRandom();

  // For each given card, last to first, erases the first card of the deck with the same rank and
  // suit. Stops at the first card that is not found.
  void RemoveCards(const std::vector<Card>& toRemove);

  // Advances the animation of every card of the pile, first to last.
  void UpdateAnimations();

  size_t Size() const { return cards.size(); }
  bool Empty() const { return cards.empty(); }

  std::vector<Card> cards;
};
