#include "cards/HandEvaluator.h"

#include <gtest/gtest.h>

#include <random>

#include "HandTestSupport.h"

namespace {

using cardtest::MaskOf;
using cardtest::ReferenceValue;
using C = HandCategory;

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
