#include "cards/Deck.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "base/Random.h"

namespace {

constexpr uint64_t RandomRange = uint64_t(RandomMax) + 1;

// A random integer from 0 to range - 1 built from 15-bit pieces until range - 1 reaches `needed`,
// together with that range (a power of 32768).
std::pair<uint64_t, uint64_t> WideRandom(uint64_t needed) {
  uint64_t value = uint64_t(NextRandom());
  uint64_t range = RandomRange;
  while (range - 1 < needed) {
    value = value * RandomRange + uint64_t(NextRandom());
    range *= RandomRange;
  }
  return {value, range};
}

// Uniform over 0 to n - 1 (n > 0): draws falling into the incomplete last block are redrawn, so no
// index is favoured.
size_t RandomBelow(size_t n) {
  if (n <= RandomRange) {
    const uint32_t limit = uint32_t(RandomRange - RandomRange % n);
    for (;;) {
      uint32_t value = uint32_t(NextRandom());
      if (value < limit) return value % uint32_t(n);
    }
  }
  for (;;) {
    auto [value, range] = WideRandom(n);
    uint64_t limit = range - range % n;
    if (value < limit) return size_t(value % n);
  }
}

// Exchanges entry k with entry (random mod (k + 1)) for k from 1 up.
template <typename List>
void ShuffleList(List& list) {
  for (size_t k = 1; k < list.size(); ++k) {
    size_t r = size_t(WideRandom(k + 1).first % (k + 1));
    if (r != k) std::swap(list[k], list[r]);
  }
}

}  // namespace

std::array<CardIdentity, DeckSize> Deck::ShuffledOrder() {
  static constexpr int32_t SuitOrder[SuitCount] = {2, 1, 0, 3};
  std::array<CardIdentity, DeckSize> order;
  size_t k = 0;
  for (int32_t rank = LowestRank; rank <= AceRank; ++rank)
    for (int32_t suit : SuitOrder) order[k++] = {rank, suit};
  ShuffleList(order);
  return order;
}

void Deck::Build() {
  cards.clear();
  cards.reserve(DeckSize);
  for (const CardIdentity& identity : ShuffledOrder()) {
    Card card;
    card.rank = identity.rank;
    card.suit = identity.suit;
    card.scale = {DeckCardScale, DeckCardScale, DeckCardScale};
    card.position.x = DeckPileX;
    card.position.y = DeckPileY;
    card.rotation.y = 180.0f;
    cards.push_back(card);
  }
  for (size_t k = 0; k < cards.size(); ++k) cards[k].position.z = float(k) * -DeckCardSpacing + DeckPileZ;
}

void Deck::Shuffle() { ShuffleList(cards); }

Card Deck::TakeTop() {
  if (cards.empty()) {
    Log::Warning("Deck::TakeTop: the deck is empty");
    return Card();
  }
  Card top = cards.back();
  cards.pop_back();
  return top;
}

Card Deck::TakeRandom() {
  // Redrawing on a taken card keeps the choice uniform over the cards that remain; after many
  // misses a scan decides, which also catches a deck with nothing left.
  const size_t n = cards.size();
  for (size_t attempt = 0; attempt < 4 * n; ++attempt) {
    Card& card = cards[RandomBelow(n)];
    if (card.rank != TakenRank) {
      Card taken = card;
      card.rank = TakenRank;
      return taken;
    }
  }
  size_t remaining = size_t(std::count_if(cards.begin(), cards.end(), [](const Card& c) { return c.rank != TakenRank; }));
  if (remaining == 0) {
    Log::Warning("Deck::TakeRandom: no card left to take");
    return Card();
  }
  size_t pick = RandomBelow(remaining);
  for (Card& card : cards) {
    if (card.rank == TakenRank) continue;
    if (pick-- == 0) {
      Card taken = card;
      card.rank = TakenRank;
      return taken;
    }
  }
  return Card();
}

void Deck::RemoveCards(const std::vector<Card>& toRemove) {
  for (auto it = toRemove.rbegin(); it != toRemove.rend(); ++it) {
    auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return SameCard(c, *it); });
    if (found == cards.end()) return;
    cards.erase(found);
  }
}
