#include "cards/BestFive.h"

#include <gtest/gtest.h>

#include "HandTestSupport.h"
#include "cards/HandEvaluator.h"
#include "cards/PlayerHand.h"

namespace {

using cardtest::MaskOf;
using cardtest::ParseCards;

struct FiveCase {
  const char* name;
  const char* own;
  const char* board;
  bool omaha;
  const char* lit;  // the cards expected to light up
};

class BestFive : public ::testing::TestWithParam<FiveCase> {};

TEST_P(BestFive, LightsTheCardsThatMakeTheHand) {
  const FiveCase& c = GetParam();
  const std::vector<Card> own = ParseCards(c.own), board = ParseCards(c.board);
  const HandMask lit = BestFiveCards(own, board, c.omaha);
  EXPECT_EQ(lit.bits, MaskOf(c.lit).bits);
  // Whatever the choice, the lit cards are worth what the table paid the hand.
  if (lit.count == 5) {
    EXPECT_EQ(EvaluateHand(lit), HandValueOf(own, board, c.omaha));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BestFive,
    ::testing::Values(
        FiveCase{"HoldemTwoPairWithBothHoleCards", "As Ks", "Ah Kd 7c 4s 2h", false, "As Ks Ah Kd 7c"},
        FiveCase{"HoldemTheBoardPlays", "2c 3d", "Ts Js Qs Ks As", false, "Ts Js Qs Ks As"},
        // The nine of the hand and the nine of the board top the same straight: the own one shows.
        FiveCase{"HoldemAnEqualCardIsShownInTheHand", "9h 2c", "5s 6d 7c 8h 9d", false, "5s 6d 7c 8h 9h"},
        FiveCase{"OmahaTwoOwnAndThreeBoard", "As Ah 2c 3d", "Ks Kh Kd 7c 4s", true, "As Ah Ks Kh Kd"},
        FiveCase{"OmahaFourAcesPlayAsOnePair", "As Ah Ad Ac", "Ks 9h 7d 4c 2s", true, "As Ah Ks 9h 7d"},
        // Two own cards cannot make the royal flush the board makes alone, and the table's rule
        // pays the board's own five: they are the ones lit.
        FiveCase{"OmahaABoardThatPlaysByItself", "2c 3d 4h 8s", "Ts Js Qs Ks As", true, "Ts Js Qs Ks As"},
        FiveCase{"StudTheBestFiveOfSeven", "As Ad Ks Kd 7c 4s 2h", "", false, "As Ad Ks Kd 7c"},
        FiveCase{"FewerThanFiveCardsAllCount", "As Kd 3c", "", false, "As Kd 3c"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
