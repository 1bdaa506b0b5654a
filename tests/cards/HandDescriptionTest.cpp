#include "cards/HandDescription.h"

#include <gtest/gtest.h>

#include "HandTestSupport.h"
#include "base/CodePage.h"
#include "cards/PlayerHand.h"
#include "text/TextTable.h"

namespace {

using cardtest::MaskOf;
using cardtest::ParseCards;

struct Text {
  const char* key;
  const char* english;
  const char* russian;   // UTF-8 here, stored as Windows-1251 like the game's text files
};

const Text Texts[] = {
    {"RoyalFlush", "Royal flush", "Роял-флеш"},
    {"StraightFlush", "Straight flush", "Стрит-флеш"},
    {"HighestCard", "High card", "Старшая карта"},
    {"FourOfaKind", "Four of a kind", "Каре"},
    {"FullHouse", "Full house", "Фулл-хаус"},
    {"AND", "and", "и"},
    {"Flush", "Flush", "Флеш"},
    {"Straight", "Straight", "Стрит"},
    {"ThreeOfaKind", "Three of a kind", "Тройка"},
    {"TwoPairs", "Two pairs", "Две пары"},
    {"OnePair", "One pair", "Пара"},
    {"TWO", "two", "двойка"},     {"TWOES", "twos", "двойки"},
    {"FIVE", "five", "пятёрка"},  {"FIVES", "fives", "пятёрки"},
    {"SEVEN", "seven", "семёрка"}, {"SEVENS", "sevens", "семёрки"},
    {"NINE", "nine", "девятка"},  {"NINES", "nines", "девятки"},
    {"TEN", "ten", "десятка"},    {"TENS", "tens", "десятки"},
    {"JACK", "jack", "валет"},    {"JACKS", "jacks", "вальты"},
    {"QUEEN", "queen", "дама"},   {"QUEENS", "queens", "дамы"},
    {"KING", "king", "король"},   {"KINGS", "kings", "короли"},
    {"ACE", "ace", "туз"},        {"ACES", "aces", "тузы"},
};

class HandDescriptionTest : public ::testing::Test {
 protected:
  void UseLanguage(bool russian) {
    TheTextTable().Clear();
    for (const Text& t : Texts) TheTextTable().Insert(t.key, 0, russian ? Utf8ToCp1251(t.russian) : t.english);
  }
  void TearDown() override { TheTextTable().Clear(); }
};

TEST_F(HandDescriptionTest, EveryCategoryInEnglish) {
  UseLanguage(false);
  struct Case {
    const char* cards;
    const char* text;
  } cases[] = {
      {"As Ks Qs Js Ts 2h", "\nRoyal flush"},
      {"9d 8d 7d 6d 5d Th", "Straight flush\nHigh card\nnine"},
      {"Qs Qh Qd Qc Ah", "Four of a kind\nqueens"},
      {"Ks Kh Kd 7s 7h 7d 2c", "Full house\nkings and sevens"},
      {"As Js 9s 7s 4s 2s Kh", "Flush\nHigh card\nace"},
      {"Ah 2s 3d 4c 5h", "Straight\nHigh card\nfive"},
      {"9s 9h 9d Ac 4h", "Three of a kind\nnines"},
      {"Ks Kh 7d 7s 4h 4d Ac", "Two pairs\nkings and sevens"},
      {"Js Jh", "One pair\njacks"},
      {"Td 2s 5h", "High card\nten"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeHand(MaskOf(c.cards)), c.text) << c.cards;
}

TEST_F(HandDescriptionTest, LanguageChangeShowsAtOnce) {
  const HandMask fullHouse = MaskOf("Ks Kh Kd 7s 7h 2d 2c");
  UseLanguage(false);
  EXPECT_EQ(DescribeHand(fullHouse), "Full house\nkings and sevens");
  UseLanguage(true);
  EXPECT_EQ(Cp1251ToUtf8(DescribeHand(fullHouse)), "Фулл-хаус\nкороли и семёрки");
  EXPECT_EQ(Cp1251ToUtf8(DescribeHand(MaskOf("Ac Kc Qc Jc Tc"))), "\nРоял-флеш");
  EXPECT_EQ(Cp1251ToUtf8(DescribeHand(MaskOf("2h"))), "Старшая карта\nдвойка");
}

TEST(PlayerHandTest, OmahaPlaysTwoOwnCardsAndTheEarliestBestPair) {
  // Three nines in hand: all cards count in Hold'em, only two of them in Omaha.
  const std::vector<Card> nines = ParseCards("9s 9d 9h 4c");
  const std::vector<Card> board = ParseCards("Ah Kd 7c 2s 3d");
  EXPECT_EQ(HandValueOf(nines, board, false), MakeHandValue(HandCategory::ThreeOfaKind, 9, 9, 9, 14, 13));
  EXPECT_EQ(HandValueOf(nines, board, true), MakeHandValue(HandCategory::OnePair, 9, 9, 14, 13, 7));

  // Four of the six pairs make the same king-high straight; the first of them, (0,2), is chosen,
  // not the first pair tried (0,1) nor the last equal one (1,3).
  const std::vector<Card> own = ParseCards("Th Ts 9c 9d");
  const std::vector<Card> straightBoard = ParseCards("Ks Qd Jc 2h 3s");
  std::vector<Card> best = BestOmahaPair(own, straightBoard);
  ASSERT_EQ(best.size(), 2u);
  EXPECT_TRUE(SameCard(best[0], own[0]) && SameCard(best[1], own[2]));
  EXPECT_EQ(HandValueOf(own, straightBoard, true), MakeHandValue(HandCategory::Straight, 0, 0, 0, 0, 13));
  EXPECT_EQ(DescribeHandOf(own, straightBoard, true), DescribeHand(MakeHandMask(best, straightBoard)));
}

TEST(PlayerHandTest, OmahaWithFewOwnCards) {
  const std::vector<Card> board = ParseCards("Ah Kh Qh");
  EXPECT_TRUE(BestOmahaPair(ParseCards("Jh"), board).empty());
  EXPECT_TRUE(BestOmahaPair({}, board).empty());
  // Two or three own cards: only the pairs that exist are tried.
  std::vector<Card> best = BestOmahaPair(ParseCards("2c Jh Th"), board);
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].rank, 11);
  EXPECT_EQ(best[1].rank, 10);
  // From a fifth own card on, only the first four count.
  EXPECT_EQ(HandValueOf(ParseCards("2c 3c 4d 5d Jh Th"), board, true),
            MakeHandValue(HandCategory::HighestCard, 14, 13, 12, 5, 4));
  EXPECT_EQ(DescribeHandOf({}, {}, true), "");
}

}  // namespace
