#include "cards/Deck.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "base/Random.h"

namespace {

std::vector<std::pair<int, int>> Faces(const std::vector<Card>& cards) {
  std::vector<std::pair<int, int>> faces;
  for (const Card& c : cards) faces.push_back({c.rank, c.suit});
  return faces;
}

TEST(DeckTest, BuildShufflesTheOrderedPileAndStacksIt) {
  SeedRandom(4242);
  Deck deck;
  deck.Build();
  ASSERT_EQ(deck.Size(), 52u);

  // The same generator state applied to the ordered pile by hand: k from 1 up, swap with
  // random mod (k + 1).
  std::vector<std::pair<int, int>> expected;
  for (int rank = 2; rank <= 14; ++rank)
    for (int suit : {2, 1, 0, 3}) expected.push_back({rank, suit});
  SeedRandom(4242);
  for (size_t k = 1; k < expected.size(); ++k) std::swap(expected[k], expected[size_t(NextRandom()) % (k + 1)]);
  EXPECT_EQ(Faces(deck.cards), expected);

  for (size_t k = 0; k < deck.Size(); ++k) {
    const Card& c = deck.cards[k];
    EXPECT_EQ(c.position.x, 221.0f);
    EXPECT_EQ(c.position.y, -140.0f);
    EXPECT_EQ(c.position.z, float(k) * -0.6666667f - 400.0f) << k;
    EXPECT_EQ(c.scale, (Float3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(c.rotation, (Float3{0, 180, 0}));
    EXPECT_FALSE(c.faceUp);
  }
  EXPECT_NEAR(deck.cards[51].position.z, -434.0f, 1e-3);
}

// The order without the cards is Build's, from the same numbers: the generator goes on alike.
TEST(DeckTest, ShuffledOrderIsBuildsOrder) {
  for (uint32_t seed : {1u, 4242u}) {
    SeedRandom(seed);
    Deck deck;
    deck.Build();
    const int nextAfterBuild = NextRandom();
    SeedRandom(seed);
    std::vector<std::pair<int, int>> order;
    for (const CardIdentity& identity : Deck::ShuffledOrder()) order.push_back({identity.rank, identity.suit});
    EXPECT_EQ(order, Faces(deck.cards)) << seed;
    EXPECT_EQ(NextRandom(), nextAfterBuild) << seed;
  }
}

TEST(DeckTest, TakeTopTakesFromTheEnd) {
  SeedRandom(1);
  Deck deck;
  deck.Build();
  const Card last = deck.cards.back();
  Card top = deck.TakeTop();
  EXPECT_TRUE(SameCard(top, last));
  EXPECT_EQ(top.position.z, last.position.z);
  EXPECT_EQ(deck.Size(), 51u);

  Deck empty;
  EXPECT_EQ(empty.TakeTop().rank, 0);
}

TEST(DeckTest, TakeRandomTakesEveryCardOnceThenNothing) {
  SeedRandom(99);
  Deck deck;
  deck.Build();
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 52; ++i) {
    Card c = deck.TakeRandom();
    ASSERT_TRUE(IsRealCard(c));
    EXPECT_TRUE(seen.insert({c.rank, c.suit}).second) << "taken twice: " << c.rank << "/" << c.suit;
  }
  EXPECT_EQ(deck.Size(), 52u) << "taken cards stay in the list";
  for (const Card& c : deck.cards) EXPECT_EQ(c.rank, TakenRank);
  EXPECT_EQ(deck.TakeRandom().rank, 0);
}

// Every position of the list, the last one included, must come up equally often, with cards
// already taken or not.
TEST(DeckTest, TakeRandomIsUniformOverTheCardsLeft) {
  SeedRandom(2024);
  Deck reference;
  reference.Build();
  for (int taken = 0; taken < 52; taken += 26) {
    Deck marked = reference;
    for (int i = 0; i < taken; ++i) marked.cards[size_t(2 * i)].rank = TakenRank;   // every other card
    const int left = 52 - taken;
    const int perCard = 2000;
    std::vector<int> hits(52, 0);
    for (int trial = 0; trial < left * perCard; ++trial) {
      Deck work = marked;
      Card c = work.TakeRandom();
      for (size_t i = 0; i < 52; ++i)
        if (work.cards[i].rank == TakenRank && marked.cards[i].rank != TakenRank) ++hits[i];
      ASSERT_TRUE(IsRealCard(c));
    }
    for (size_t i = 0; i < 52; ++i) {
      if (marked.cards[i].rank == TakenRank) {
        EXPECT_EQ(hits[i], 0) << i;
        continue;
      }
      // One standard deviation is about 45 hits of the 2000 expected; six of them is generous and
      // still far from a position that is never or rarely chosen.
      EXPECT_NEAR(hits[i], perCard, 6 * 45) << "index " << i << " with " << taken << " taken";
    }
  }
}

TEST(DeckTest, RemoveCardsMatchesRankAndSuitAndStopsAtAMissingCard) {
  SeedRandom(5);
  Deck deck;
  deck.Build();
  Card aceOf3;
  aceOf3.rank = 14;
  aceOf3.suit = 3;
  deck.RemoveCards({aceOf3});
  EXPECT_EQ(deck.Size(), 51u);
  for (const Card& c : deck.cards) EXPECT_FALSE(SameCard(c, aceOf3));
  EXPECT_EQ(std::count_if(deck.cards.begin(), deck.cards.end(), [](const Card& c) { return c.rank == 14; }), 3);

  // The list is worked from its end: a missing card stops everything before it.
  Card two0;
  two0.rank = 2;
  two0.suit = 0;
  Deck stopped = deck;
  stopped.RemoveCards({two0, aceOf3});
  EXPECT_EQ(stopped.Size(), 51u);
  Deck removed = deck;
  removed.RemoveCards({aceOf3, two0});
  EXPECT_EQ(removed.Size(), 50u);
}

}  // namespace
