#include "help/HelpMarkup.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cards/Card.h"
#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"
#include "gfx/TextDrawing.h"

namespace {

TEST(HelpMarkupTest, EachTagIsReadOnlyFromItsExactText) {
  struct Case {
    const char* text;
    HelpTag tag;
  } cases[] = {
      {"<ENDOFTEXT>", HelpTag::EndOfText},
      {"<ENDOFPAGE>", HelpTag::EndOfPage},
      {"<TO_CENTER>", HelpTag::ToCenter},
      {"<TO_LEFT>", HelpTag::ToLeft},
      {"<TO_RIGHT>", HelpTag::ToRight},
      {"<PAIR>", HelpTag::Pair},
      {"<TWOPAIRS>", HelpTag::TwoPairs},
      {"<THREEOFAKIND>", HelpTag::ThreeOfAKind},
      {"<STRAIGHT>", HelpTag::Straight},
      {"<ACESTRAIGHT>", HelpTag::AceStraight},
      {"<FLUSH>", HelpTag::Flush},
      {"<FULLHOUSE>", HelpTag::FullHouse},
      {"<FOUROFAKIND>", HelpTag::FourOfAKind},
      {"<STRAIGHTFLUSH>", HelpTag::StraightFlush},
      {"<ROYALFLUSH>", HelpTag::RoyalFlush},
      // Near misses are plain text.
      {"<pair>", HelpTag::None},
      {"<PAIR> ", HelpTag::None},
      {"  <PAIR>", HelpTag::None},
      {"<PAIR", HelpTag::None},
      {"<ENDOFTEXT><ENDOFTEXT>", HelpTag::None},
      {"<", HelpTag::None},
      {"", HelpTag::None},
      {"A pair of eights", HelpTag::None},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHelpTag(c.text), c.tag) << '"' << c.text << '"';
}

TEST(HelpMarkupTest, AlignmentTagsSetAlignAndEdgeAndOtherTagsLeaveThem) {
  struct Case {
    HelpTag tag;
    int align, x;
  } cases[] = {
      {HelpTag::ToCenter, AlignCenter, 367},
      {HelpTag::ToLeft, AlignLeft, 80},
      {HelpTag::ToRight, AlignRight, 615},
      {HelpTag::Pair, -1, -1},
      {HelpTag::None, -1, -1},
  };
  for (const Case& c : cases) {
    int align = -1, x = -1;
    ApplyAlignmentTag(c.tag, align, x);
    EXPECT_EQ(align, c.align) << int(c.tag);
    EXPECT_EQ(x, c.x) << int(c.tag);
  }
}

struct RankSuit {
  int rank, suit;
};

int CellOf(RankSuit c) {
  Card card;
  card.rank = c.rank;
  card.suit = c.suit;
  return FaceCell(card);
}

TEST(HelpMarkupTest, ExampleHandsShowTheirCardsCentredOnTheColumn) {
  const int a = 64;
  struct Case {
    HelpTag tag;
    std::vector<RankSuit> cards;
    int firstX;
  } cases[] = {
      {HelpTag::Pair, {{8, 0}, {8, 3}}, 367 - 64},
      {HelpTag::TwoPairs, {{10, 0}, {10, 3}, {12, 0}, {12, 1}}, 367 - 128},
      {HelpTag::ThreeOfAKind, {{6, 0}, {6, 1}, {6, 2}}, 367 + 32 - 128},
      {HelpTag::Straight, {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 0}}, 367 + 32 - 192},
      {HelpTag::AceStraight, {{14, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}}, 367 + 32 - 192},
      {HelpTag::FourOfAKind, {{9, 0}, {9, 1}, {9, 2}, {9, 3}}, 367 - 128},
      {HelpTag::StraightFlush, {{6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}, 367 + 32 - 192},
      {HelpTag::RoyalFlush, {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}}, 367 + 32 - 192},
  };
  for (const Case& c : cases) {
    ExampleHandRow row = ExampleHandOf(c.tag, a);
    std::vector<int> expected;
    for (RankSuit rs : c.cards) expected.push_back(CellOf(rs));
    EXPECT_EQ(row.cells, expected) << int(c.tag);
    EXPECT_EQ(row.firstX, c.firstX) << int(c.tag);
  }
}

TEST(HelpMarkupTest, OddCardSizesKeepRowsOfThreeAndFiveOnTheCentre) {
  // a / 2 is whole-number division: a row of five cards of 65 starts at 367 + 32 - 195.
  EXPECT_EQ(ExampleHandOf(HelpTag::Flush, 65).firstX, 204);
  EXPECT_EQ(ExampleHandOf(HelpTag::ThreeOfAKind, 65).firstX, 269);
  EXPECT_EQ(ExampleHandOf(HelpTag::Pair, 65).firstX, 302);
}

HandMask MaskOf(const std::vector<int>& cells) {
  HandMask mask;
  for (int cell : cells) {
    Card card;
    card.rank = cell / 4 + 2;
    card.suit = cell % 4;
    mask.Add(card);
  }
  return mask;
}

TEST(HelpMarkupTest, EveryExampleRowIsItsHandWithNoCardTwice) {
  struct Case {
    HelpTag tag;
    HandCategory category;
  } cases[] = {
      {HelpTag::Pair, HandCategory::OnePair},
      {HelpTag::TwoPairs, HandCategory::TwoPairs},
      {HelpTag::ThreeOfAKind, HandCategory::ThreeOfaKind},
      {HelpTag::Straight, HandCategory::Straight},
      {HelpTag::AceStraight, HandCategory::Straight},
      {HelpTag::Flush, HandCategory::Flush},
      {HelpTag::FullHouse, HandCategory::FullHouse},
      {HelpTag::FourOfAKind, HandCategory::FourOfaKind},
      {HelpTag::StraightFlush, HandCategory::StraightFlush},
      {HelpTag::RoyalFlush, HandCategory::StraightFlush},
  };
  for (const Case& c : cases) {
    ExampleHandRow row = ExampleHandOf(c.tag, 64);
    std::set<int> distinct(row.cells.begin(), row.cells.end());
    EXPECT_EQ(distinct.size(), row.cells.size()) << int(c.tag);
    for (int cell : row.cells) EXPECT_TRUE(cell >= 0 && cell < 52) << int(c.tag);
    EXPECT_EQ(CategoryOf(EvaluateHand(MaskOf(row.cells))), c.category) << int(c.tag);
  }
  EXPECT_EQ(HandSlot(EvaluateHand(MaskOf(ExampleHandOf(HelpTag::RoyalFlush, 64).cells)), 5), 14);
  EXPECT_EQ(HandSlot(EvaluateHand(MaskOf(ExampleHandOf(HelpTag::AceStraight, 64).cells)), 5), 5);
}

TEST(HelpMarkupTest, TheFreeCardsKeepTheRowsAsShown) {
  // The flush keeps 2, 4, 10 and 6 of suit 3 in their places; the full house is three fives and
  // two tens.
  std::vector<int> flush = ExampleHandOf(HelpTag::Flush, 64).cells;
  ASSERT_EQ(flush.size(), 5u);
  EXPECT_EQ(flush[0], 3);
  EXPECT_EQ(flush[1], 11);
  EXPECT_EQ(flush[2], 35);
  EXPECT_EQ(flush[4], 19);
  EXPECT_EQ(flush[3] % 4, 3);
  std::vector<int> fullHouse = ExampleHandOf(HelpTag::FullHouse, 64).cells;
  ASSERT_EQ(fullHouse.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fullHouse[i] / 4 + 2, 5);
  for (int i = 3; i < 5; ++i) EXPECT_EQ(fullHouse[i] / 4 + 2, 10);
}

TEST(HelpMarkupTest, TagsThatAreNoHandGiveNoRow) {
  for (HelpTag tag : {HelpTag::None, HelpTag::EndOfPage, HelpTag::ToLeft}) {
    EXPECT_TRUE(ExampleHandOf(tag, 64).cells.empty());
    EXPECT_FALSE(IsExampleHand(tag));
  }
}

}  // namespace
