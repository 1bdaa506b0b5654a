#include "ai/SimulationDeck.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "cards/HandMask.h"

namespace {

// A shuffled deck with only its last `left` cards.
Deck DeckOf(size_t left, uint32_t seed) {
  SeedRandom(seed);
  Deck deck;
  deck.Build();
  deck.RemoveCards(std::vector<Card>(deck.cards.begin(), deck.cards.end() - long(left)));
  return deck;
}

struct DealCase {
  size_t left;
  uint32_t perTrial;
};

class SimulationDeckDeals : public testing::TestWithParam<DealCase> {};

// Trial by trial the same cards as Deck::TakeRandom on fresh copies, with the same numbers used:
// a full deck, a nearly used-up one (where the deck's scan after many misses decides), one that
// runs dry within every trial, one card, none.
TEST_P(SimulationDeckDeals, AsDeckTakeRandomOnCopies) {
  const DealCase c = GetParam();
  const Deck reference = DeckOf(c.left, 31);
  SimulationDeck deck(reference);
  ASSERT_EQ(deck.Size(), reference.Size());
  const uint32_t trials = 300;

  SeedRandom(8);
  std::vector<uint64_t> expected;
  for (uint32_t t = 0; t < trials; ++t) {
    Deck work = reference;
    for (uint32_t k = 0; k < c.perTrial; ++k) {
      const Card card = work.TakeRandom();
      expected.push_back(IsRealCard(card) ? CardBit(card.rank, card.suit) : 0);
    }
  }
  const int expectedNext = NextRandom();

  SeedRandom(8);
  std::vector<uint64_t> dealt(expected.size());
  deck.DealTrials(dealt.data(), c.perTrial, trials);
  EXPECT_EQ(dealt, expected);
  EXPECT_EQ(NextRandom(), expectedNext);
  EXPECT_EQ(deck.RanOut(), c.perTrial > c.left);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SimulationDeckDeals,
                         testing::Values(DealCase{52, 21}, DealCase{12, 11}, DealCase{5, 8}, DealCase{1, 1},
                                         DealCase{0, 2}));

TEST(SimulationDeckTest, RemoveCardsStopsAtTheFirstCardNotFound) {
  SeedRandom(3);
  Deck reference;
  reference.Build();
  Card stranger;
  stranger.rank = 0;
  // Last to first: the two real cards go, then the blank is not found and the first card stays.
  const std::vector<Card> toRemove = {reference.cards[0], stranger, reference.cards[7], reference.cards[20]};
  SimulationDeck deck(reference);
  deck.RemoveCards(toRemove);
  reference.RemoveCards(toRemove);
  EXPECT_EQ(deck.Size(), 50u);

  SeedRandom(4);
  std::vector<uint64_t> expected;
  for (int k = 0; k < 50; ++k) {
    const Card card = reference.TakeRandom();
    expected.push_back(CardBit(card.rank, card.suit));
  }
  SeedRandom(4);
  std::vector<uint64_t> dealt(50);
  deck.DealTrials(dealt.data(), 50, 1);
  EXPECT_EQ(dealt, expected);
}

}  // namespace
