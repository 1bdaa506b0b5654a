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
  int takenBefore = 0;   // cards of the reference already taken by Deck::TakeRandom
};

std::vector<uint64_t> DealtByDeck(const Deck& reference, uint32_t perTrial, uint32_t trials) {
  std::vector<uint64_t> dealt;
  for (uint32_t t = 0; t < trials; ++t) {
    Deck work = reference;
    for (uint32_t k = 0; k < perTrial; ++k) {
      const Card card = work.TakeRandom();
      dealt.push_back(IsRealCard(card) ? CardBit(card.rank, card.suit) : 0);
    }
  }
  return dealt;
}

class SimulationDeckDeals : public testing::TestWithParam<DealCase> {};

// Trial by trial the same cards as Deck::TakeRandom on fresh copies, with the same numbers used:
// a full deck, a nearly used-up one (where the deck's scan after many misses decides), one that
// runs dry within every trial, one card, none.
TEST_P(SimulationDeckDeals, AsDeckTakeRandomOnCopies) {
  const DealCase c = GetParam();
  Deck reference = DeckOf(c.left, 31);
  for (int k = 0; k < c.takenBefore; ++k) reference.TakeRandom();
  SimulationDeck deck(reference);
  ASSERT_EQ(deck.Size(), reference.Size());
  const uint32_t trials = 300;

  SeedRandom(8);
  const std::vector<uint64_t> expected = DealtByDeck(reference, c.perTrial, trials);
  const int expectedNext = NextRandom();

  SeedRandom(8);
  std::vector<uint64_t> dealt(expected.size());
  deck.DealTrials(dealt.data(), c.perTrial, trials);
  EXPECT_EQ(dealt, expected);
  EXPECT_EQ(NextRandom(), expectedNext);
  EXPECT_EQ(deck.RanOut(), c.perTrial + size_t(c.takenBefore) > c.left);
}

// A full deck as the estimates deal it, a nearly used-up one (where the deck's scan after many
// misses decides), one that runs dry within every trial, one card, none, and a reference with
// cards already taken, with and without running dry.
INSTANTIATE_TEST_SUITE_P(Sizes, SimulationDeckDeals,
                         testing::Values(DealCase{52, 21}, DealCase{50, 19}, DealCase{12, 11}, DealCase{5, 8},
                                         DealCase{1, 1}, DealCase{0, 2}, DealCase{30, 20, 6}, DealCase{10, 6, 5}));

// Every size of deck, each dealt out completely, so that the remainder by each size meets many
// numbers and the late draws of a trial, which find few places left, run long.
TEST(SimulationDeckTest, DealsEverySizeAsDeckTakeRandom) {
  for (uint32_t left = 1; left <= 52; ++left) {
    const Deck reference = DeckOf(left, left);
    SimulationDeck deck(reference);
    SeedRandom(left * 3 + 1);
    const std::vector<uint64_t> expected = DealtByDeck(reference, left, 100);
    const int expectedNext = NextRandom();
    SeedRandom(left * 3 + 1);
    std::vector<uint64_t> dealt(expected.size());
    deck.DealTrials(dealt.data(), left, 100);
    EXPECT_EQ(dealt, expected) << left << " cards";
    EXPECT_EQ(NextRandom(), expectedNext) << left << " cards";
  }
}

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
