// Omaha by the card-room rule: exactly two own cards and exactly three board cards, judged here
// against a plain search of every such five with the reference evaluator.
#include <gtest/gtest.h>

#include "HandTestSupport.h"
#include <bit>

#include "cards/BestFive.h"
#include "cards/HandDescription.h"
#include "cards/HandEvaluator.h"
#include "cards/PlayerHand.h"

namespace {

using cardtest::MaskOf;
using cardtest::ParseCards;


struct RuleCase {
  const char* name;
  const char* own;
  const char* board;
  HandCategory house;     // the best pair with the whole board
  HandCategory cardRoom;  // exactly two and three
};

class OmahaRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(OmahaRules, TheCardRoomRuleTakesExactlyTwoOwnAndThreeBoardCards) {
  const RuleCase& c = GetParam();
  const std::vector<Card> own = ParseCards(c.own), board = ParseCards(c.board);
  EXPECT_EQ(CategoryOf(HandValueOf(own, board, true)), c.house);
  const HandValue value = HandValueOf(own, board, true, OmahaHandRule::ExactlyTwo);
  EXPECT_EQ(CategoryOf(value), c.cardRoom);
  EXPECT_EQ(value, cardtest::ReferenceTwoAndThree(own, board));
  // The lit cards are two own and three board cards worth the hand.
  const HandMask lit = BestFiveCards(own, board, true, OmahaHandRule::ExactlyTwo);
  EXPECT_EQ(lit.count, 5);
  EXPECT_EQ(std::popcount(lit.bits & MaskOf(c.own).bits), 2);
  EXPECT_EQ(EvaluateHand(lit), value);
  EXPECT_EQ(DescribeHandOf(own, board, true, OmahaHandRule::ExactlyTwo), DescribeHand(lit));
}

INSTANTIATE_TEST_SUITE_P(
    Hands, OmahaRules,
    ::testing::Values(
        // The board's royal flush is no hand of a player holding no two spades.
        RuleCase{"TheBoardCannotPlay", "2c 3d 4h 8s", "Ts Js Qs Ks As", HandCategory::StraightFlush,
                 HandCategory::HighestCard},
        // One own spade with four on the board is no flush.
        RuleCase{"OneOwnCardOfTheSuit", "As 2d 7c 9h", "Ks Qs 8s 4s 3d", HandCategory::Flush, HandCategory::HighestCard},
        // Three of a kind on the board and a pair in hand: a full house either way.
        RuleCase{"AFullHouseOfTwoAndThree", "As Ah 2c 3d", "Ks Kh Kd 7c 4s", HandCategory::FullHouse,
                 HandCategory::FullHouse},
        // Two pair on the board and an ace in hand: two pair with the ace by the house rule; by
        // the card room's, the ace and one more own card with three of the board.
        RuleCase{"TheBoardsTwoPair", "Ac 9d 6h 2s", "Ks Kh Qd Qc 3s", HandCategory::TwoPairs, HandCategory::OnePair},
        RuleCase{"OnTheTurn", "Jh Th 2c 2d", "Qh 9h 8h 3c", HandCategory::StraightFlush, HandCategory::StraightFlush}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
