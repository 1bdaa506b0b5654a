#include "cards/HandEvaluator.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "HandTestSupport.h"

namespace {

using cardtest::MaskOf;
using cardtest::ReferenceValue;
using C = HandCategory;

// The card-by-card path on the cards of a mask of at most seven real cards.
HandValue ByKey(const HandMask& mask) {
  HandKey hand;
  for (uint64_t bits = mask.bits; bits; bits &= bits - 1) hand = WithCard(hand, bits & -bits);
  return EvaluateHandKey(hand);
}

// Every multiset of ranks with at most four of a rank and at most `left` more cards, from `rank`
// up; each copy goes to the suit `nextSuit` gives, so that no suit gets five.
template <typename Visit>
void ForEachRankPattern(int rank, int left, HandMask mask, int turn, int (*nextSuit)(int), const Visit& visit) {
  if (rank > AceRank) {
    visit(mask);
    return;
  }
  for (int copies = 0; copies <= 4 && copies <= left; ++copies) {
    HandMask with = mask;
    int t = turn;
    for (int c = 0; c < copies; ++c) {
      with.bits |= CardBit(rank, nextSuit(t++));
      ++with.count;
    }
    ForEachRankPattern(rank + 1, left - copies, with, t, nextSuit, visit);
  }
}

TEST(HandEvaluatorTest, EdgeCases) {
  struct Case {
    const char* cards;
    HandValue expected;
  } cases[] = {
      {"As Ks Qs Js Ts", MakeHandValue(C::StraightFlush, 0, 0, 0, 0, 14)},
      {"Ah 2s 3d 4c 5h", MakeHandValue(C::Straight, 0, 0, 0, 0, 5)},
      {"Ah 2s 3d 4c 5h 6s Kd", MakeHandValue(C::Straight, 0, 0, 0, 0, 6)},
      {"Th Js Qd Kc Ah", MakeHandValue(C::Straight, 0, 0, 0, 0, 14)},
      {"9d 8d 7d 6d 5d Th", MakeHandValue(C::StraightFlush, 0, 0, 0, 0, 9)},
      {"Ac 2c 3c 4c 5c 6h 7h", MakeHandValue(C::StraightFlush, 0, 0, 0, 0, 5)},
      {"Ks Kh Kd 7s 7h 7d 2c", MakeHandValue(C::FullHouse, 13, 13, 13, 7, 7)},
      {"Ks Kh Kd 7s 7h 2d 2c", MakeHandValue(C::FullHouse, 13, 13, 13, 7, 7)},
      {"7s 7h 7d Ks Kh 2d 2c", MakeHandValue(C::FullHouse, 7, 7, 7, 13, 13)},
      {"Ks Kh 7d 7s 4h 4d Ac", MakeHandValue(C::TwoPairs, 13, 13, 7, 7, 14)},
      {"Ks Kh 7d 7s 4h 4d 3c", MakeHandValue(C::TwoPairs, 13, 13, 7, 7, 4)},
      {"As Js 9s 7s 4s 2s Kh", MakeHandValue(C::Flush, 14, 11, 9, 7, 4)},
      {"Qs Qh Qd Qc Ah Kd 2c", MakeHandValue(C::FourOfaKind, 12, 12, 0, 0, 14)},
      {"Qs Qh Qd Qc", MakeHandValue(C::FourOfaKind, 12, 12, 0, 0, 0)},
      {"9s 9h 9d Ac 4h", MakeHandValue(C::ThreeOfaKind, 9, 9, 9, 14, 4)},
      {"9s 9h 9d", MakeHandValue(C::ThreeOfaKind, 9, 9, 9, 0, 0)},
      {"8s 8h", MakeHandValue(C::OnePair, 8, 8, 0, 0, 0)},
      {"8s 8h As Td 5c 3h 2h", MakeHandValue(C::OnePair, 8, 8, 14, 10, 5)},
      {"Qd", MakeHandValue(C::HighestCard, 12, 0, 0, 0, 0)},
      {"Kd 2s 9h 4c Jh 7s 3d", MakeHandValue(C::HighestCard, 13, 11, 9, 7, 4)},
      {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvaluateHand(MaskOf(c.cards)), c.expected) << c.cards;
    EXPECT_EQ(ReferenceValue(MaskOf(c.cards)), c.expected) << "reference disagrees: " << c.cards;
  }
  EXPECT_LT(EvaluateHand(MaskOf("Ah 2s 3d 4c 5h")), EvaluateHand(MaskOf("2h 3s 4d 5c 6h")));
}

// The detectors also demand enough counted cards; a count that does not match the bits must
// still give the rules' answer and must not read the tables.
TEST(HandEvaluatorTest, CountBelowTheCardsLimitsTheCategories) {
  HandMask mask = MaskOf("As Ks Qs Js Ts");
  mask.count = 4;
  EXPECT_EQ(EvaluateHand(mask), MakeHandValue(C::HighestCard, 14, 13, 12, 11, 10));
  mask.count = 0;
  EXPECT_EQ(EvaluateHand(mask), 0);
  HandMask stray;
  stray.bits = CardBit(15, 0) | CardBit(1, 2) | CardBit(0, 3);   // not ranks of any card
  stray.count = 3;
  EXPECT_EQ(EvaluateHand(stray), 0);
}

// The public entry reads the number of cards from its tables and sends everything they do not
// cover to the rules: flushes, counts above and below the cards, more than seven cards, and two
// or more suits of five, whose marks no longer show once added up.
TEST(HandEvaluatorTest, MasksAtTheEdgeOfTheTablesMatchTheReference) {
  struct Case {
    const char* cards;
    int count;   // -1: the number of cards
  } cases[] = {
      {"As Ks Qs Js 9s 2h 2d", -1},                     // a flush of seven cards
      {"As Ks Qs Js 9s 2h 2d", 9},                      // counted more often than there are cards
      {"As Ks Qs Js 9s 2h 2d", 6},                      // counted less often: no flush category
      {"Ah Ad Kh Kd 7c", -5},                           // a negative count
      {"Ah Ad Kh Kd 7c 7s 2h", 7},                      // a full table hand, for comparison
      {"As Ks Qs Js 9s 2h", -1},                        // six cards with a flush
      {"As Ks Qs Js 9s 8s 2h 2d", -1},                  // eight cards with a flush
      {"As Ks Qs Js 9s Ah Kh Qh Jh 9h", -1},            // two suits of five
      {"2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac", -1},   // a whole suit
      {"2s 3h 4d 5c 6s 7h 8d 9c Ts Jh Qd Kc As Ah Ad Ac", -1},
  };
  for (const Case& c : cases) {
    HandMask mask = MaskOf(c.cards);
    if (c.count != -1) mask.count = c.count;
    EXPECT_EQ(EvaluateHand(mask), ReferenceValue(mask)) << c.cards << ", count " << mask.count;
  }
}

TEST(HandEvaluatorTest, AllFiveCardHandsMatchTheReference) {
  std::vector<cardtest::RankSuit> deck;
  for (int r = 2; r <= 14; ++r)
    for (int s = 0; s < 4; ++s) deck.push_back({r, s});
  int checked = 0, mismatches = 0;
  std::vector<cardtest::RankSuit> hand(5);
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d)
          for (int e = d + 1; e < 52; ++e) {
            HandMask m;
            for (int i : {a, b, c, d, e}) m.bits |= CardBit(deck[i].rank, deck[i].suit);
            m.count = 5;
            hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
            HandValue got = EvaluateHand(m), want = ReferenceValue(hand, 5);
            if (got != want && ++mismatches <= 5)
              ADD_FAILURE() << std::hex << "mask " << m.bits << ": got " << got << ", want " << want;
            ++checked;
          }
  EXPECT_EQ(checked, 2598960);
  EXPECT_EQ(mismatches, 0);
}

// The rank table holds the value of every multiset of up to seven ranks (76,155 of them) and the
// value does not depend on how its cards are spread over the suits, as long as none has five.
TEST(HandEvaluatorTest, EveryRankPatternMatchesTheReference) {
  int (*spreads[])(int) = {[](int t) { return t % 4; }, [](int t) { return 3 - (t * 3 + t / 4) % 4; }};
  for (auto spread : spreads) {
    int mismatches = 0;
    ForEachRankPattern(LowestRank, 7, HandMask(), 0, spread, [&](const HandMask& m) {
      const HandValue want = ReferenceValue(m), got = EvaluateHand(m), keyed = ByKey(m);
      if ((got != want || keyed != want) && ++mismatches <= 5)
        ADD_FAILURE() << std::hex << "mask " << m.bits << ": got " << got << " and " << keyed << ", want " << want;
    });
    EXPECT_EQ(mismatches, 0);
  }
}

// Every set of five to seven ranks in one suit, in each suit: alone, with cards of the other suits
// that pair and triple its highest ranks, and with cards of ranks it lacks.
TEST(HandEvaluatorTest, EveryFlushMatchesTheReference) {
  int mismatches = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (uint32_t ranks = 0; ranks < (1u << 13); ++ranks) {
      const int n = std::popcount(ranks);
      if (n < 5 || n > 7) continue;
      HandMask flush;
      for (int r = 0; r < 13; ++r)
        if (ranks & (1u << r)) flush.bits |= CardBit(LowestRank + r, suit);
      flush.count = n;
      HandMask paired = flush, apart = flush;
      for (int r = 12, added = 0; r >= 0 && added < 7 - n; --r)
        if (ranks & (1u << r)) {
          paired.bits |= CardBit(LowestRank + r, (suit + 1 + added) % 4) | (added + 1 < 7 - n ? CardBit(LowestRank + r, (suit + 2) % 4) : 0);
          added += added + 1 < 7 - n ? 2 : 1;
        }
      for (int r = 0, added = 0; r < 13 && added < 7 - n; ++r)
        if (!(ranks & (1u << r))) apart.bits |= CardBit(LowestRank + r, (suit + 1 + added++) % 4);
      paired.count = std::popcount(paired.bits);
      apart.count = std::popcount(apart.bits);
      for (const HandMask& m : {flush, paired, apart}) {
        const HandValue want = ReferenceValue(m), got = EvaluateHand(m), keyed = ByKey(m);
        if ((got != want || keyed != want) && ++mismatches <= 5)
          ADD_FAILURE() << std::hex << "mask " << m.bits << ": got " << got << " and " << keyed << ", want " << want;
      }
    }
  EXPECT_EQ(mismatches, 0);
}

// The card-by-card path gives the public entry's value on every six-card hand.
TEST(HandEvaluatorTest, CardByCardPathAgreesOnEverySixCardHand) {
  ASSERT_TRUE(PrepareHandEvaluator());
  uint64_t cards[52];
  for (int k = 0; k < 52; ++k) cards[k] = CardBit(LowestRank + k / 4, k % 4);
  int mismatches = 0;
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b)
      for (int c = b + 1; c < 52; ++c)
        for (int d = c + 1; d < 52; ++d) {
          const HandKey four = WithCard(WithCard(WithCard(WithCard(HandKey(), cards[a]), cards[b]), cards[c]), cards[d]);
          for (int e = d + 1; e < 52; ++e) {
            const HandKey five = WithCard(four, cards[e]);
            for (int f = e + 1; f < 52; ++f) {
              const HandKey six = WithCard(five, cards[f]);
              const HandValue keyed = EvaluateHandKey(six), got = EvaluateHand({6, six.bits});
              if (keyed != got && ++mismatches <= 5) ADD_FAILURE() << std::hex << "mask " << six.bits << ": " << keyed << " against " << got;
            }
          }
        }
  EXPECT_EQ(mismatches, 0);
}

// Random hands of every size the tables cover, and larger ones that take the rules' own path.
TEST(HandEvaluatorTest, RandomHandsMatchTheReference) {
  std::mt19937 rng(20240611);
  struct Size {
    int cards;
    int hands;
  } sizes[] = {{7, 300000}, {6, 20000}, {4, 5000}, {3, 2000}, {2, 500}, {1, 52}, {8, 5000}, {10, 5000},
               {15, 1000}};
  for (const Size& size : sizes) {
    int mismatches = 0;
    for (int h = 0; h < size.hands; ++h) {
      HandMask m;
      while (m.count < size.cards) {
        int index = int(rng() % 52);
        uint64_t bit = CardBit(2 + index / 4, index % 4);
        if (m.bits & bit) continue;
        m.bits |= bit;
        ++m.count;
      }
      HandValue got = EvaluateHand(m), want = ReferenceValue(m);
      if (got != want && ++mismatches <= 5)
        ADD_FAILURE() << size.cards << " cards, mask " << std::hex << m.bits << ": got " << got << ", want " << want;
      if (size.cards <= 7 && ByKey(m) != want && ++mismatches <= 5)
        ADD_FAILURE() << size.cards << " cards card by card, mask " << std::hex << m.bits << ": got " << ByKey(m);
    }
    EXPECT_EQ(mismatches, 0) << size.cards << " cards";
  }
}

// A better hand always has a greater value: seven cards sorted by value never invert categories.
TEST(HandEvaluatorTest, ValuesOrderByCategoryFirst) {
  const char* ascending[] = {"Kd Qs 9h 7c 5d 3s 2h", "2s 2h 9h 7c 5d 4s 3h", "2s 2h 3d 3c 5d 6s 8h",
                             "2s 2h 2d 4c 5d 7s 9h", "2s 3h 4d 5c 6d 9s Jh", "2s 4s 6s 8s Ts Kh Qd",
                             "2s 2h 2d 3c 3d 9s Jh", "2s 2h 2d 2c 3d 9s Jh", "2s 3s 4s 5s 6s 6h 6d"};
  for (size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(EvaluateHand(MaskOf(ascending[i - 1])), EvaluateHand(MaskOf(ascending[i]))) << ascending[i];
    EXPECT_EQ(int(CategoryOf(EvaluateHand(MaskOf(ascending[i])))), int(i));
  }
}

}  // namespace
