#include "cards/HandDescription.h"

#include <gtest/gtest.h>

#include "HandTestSupport.h"
#include "base/CodePage.h"
#include "cards/PlayerHand.h"
#include "text/TextTable.h"

namespace {

using cardtest::MaskOf;
using cardtest::ParseCards;

// The game's own texts of a language, as the build makes them.
void UseLanguage(bool russian) {
  TheTextTable().Clear();
  TheTextTable().Load(std::string(POKER_BUILD_DIR) + (russian ? "/Data/Text/RUS/text.dat" : "/Data/Text/ENG/text.dat"));
}

class HandDescriptionTest : public ::testing::Test {
 protected:
  void TearDown() override { TheTextTable().Clear(); }
};

struct Case {
  const char* cards;
  const char* english;
  const char* russian;  // UTF-8 here; the game's texts are Windows-1251
};

// Every category, each as a player says it, with the ranks in the forms each language needs.
const Case Cases[] = {
    {"As Ks Qs Js Ts 2h", "Royal flush", "Роял-флеш"},
    {"9d 8d 7d 6d 5d Th", "Straight flush, nine high", "Стрит-флеш до девятки"},
    {"Qs Qh Qd Qc Ah", "Four of a kind, queens", "Каре дам"},
    {"4s 4h 4d 8s 8h Kd 2c", "Full house, fours full of eights", "Фулл-хаус, четвёрки на восьмёрках"},
    {"Ks Kh Kd 7s 7h 7d 2c", "Full house, kings full of sevens", "Фулл-хаус, короли на семёрках"},
    {"9s 7s 5s 4s 2s Kh", "Flush, nine high", "Флеш до девятки"},
    {"As Js 9s 7s 4s 2s Kh", "Flush, ace high", "Флеш до туза"},
    {"Th 9s 8d 7c 6h", "Straight, ten high", "Стрит до десятки"},
    {"Ah 2s 3d 4c 5h", "Straight, five high", "Стрит до пятёрки"},
    {"9s 9h 9d Ac 4h", "Three of a kind, nines", "Тройка девяток"},
    {"As Ah 6d 6s 4h Kd", "Two pair, aces and sixes", "Две пары, тузы и шестёрки"},
    {"Js Jh Qd Qs 4h", "Two pair, queens and jacks", "Две пары, дамы и вальты"},
    {"Js Jh", "One pair, jacks", "Пара вальтов"},
    {"Td 2s 5h", "High card, ten", "Старшая карта, десятка"},
    {"", "", ""},
};

TEST_F(HandDescriptionTest, EveryCategoryAsAPlayerSaysItInBothLanguages) {
  for (bool russian : {false, true}) {
    UseLanguage(russian);
    for (const Case& c : Cases)
      EXPECT_EQ(Cp1251ToUtf8(DescribeHand(MaskOf(c.cards))), russian ? c.russian : c.english) << c.cards;
  }
}

TEST_F(HandDescriptionTest, LanguageChangeShowsAtOnce) {
  const HandMask fullHouse = MaskOf("Ks Kh Kd 7s 7h 2d 2c");
  UseLanguage(false);
  EXPECT_EQ(DescribeHand(fullHouse), "Full house, kings full of sevens");
  UseLanguage(true);
  EXPECT_EQ(Cp1251ToUtf8(DescribeHand(fullHouse)), "Фулл-хаус, короли на семёрках");
}

// A text's own "%" other than the two places is kept as it is.
TEST_F(HandDescriptionTest, OnlyTheTwoPlacesOfAPatternAreFilled) {
  TheTextTable().Clear();
  TheTextTable().Insert("HandTopped", 14, "%1 (100%) %2%");
  TheTextTable().Insert("Straight", 14, "S");
  TheTextTable().Insert("TENTOP", 14, "t");
  EXPECT_EQ(DescribeHand(MaskOf("Th 9s 8d 7c 6h")), "S (100%) t%");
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
