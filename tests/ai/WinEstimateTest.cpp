/*
 * Runs the win estimates against a plain reference that deals from copied decks, then checks some
 * of their values by themselves. A comparison seeds the generator, runs the reference, seeds it
 * again with the same number and runs the estimate, so both start from one generator state. Where
 * the next draw is compared too, an estimate that used more or fewer random numbers fails even if
 * its result is right. The remaining tests hold estimates from a fixed seed to known or loose
 * bounds, since the comparison alone would accept an error common to both sides.
 */
#include "ai/WinEstimate.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/EstimateReference.h"
#include "base/Random.h"
#include "cards/HandTestSupport.h"

namespace {

using aitest::DealtTable;

// The name becomes part of the generated test's name, so it has to be unique and made of letters,
// digits or underscores. activeCount includes the player: 8 means seven opponents, 1 means none.
// The stud cases leave it at 0 because the stud calls take the seats themselves and no count.
struct EstimateCase {
  const char* name;
  GameKind kind;
  int seats;
  int ownCards;
  int boardCards;
  int activeCount;
};

class EstimateMatchesReference : public testing::TestWithParam<EstimateCase> {};

// The fast estimate against the copied-deck one from the same generator state: the same result
// and the same numbers consumed (the next draw agrees).
TEST_P(EstimateMatchesReference, SameResultAndSameDraws) {
  const EstimateCase& c = GetParam();
  GameParams params;
  params.kind = c.kind;
  for (uint32_t seed : {11u, 4242u}) {
    TableState table = DealtTable(c.seats, c.ownCards, c.boardCards, seed);
    Player& player = table.players[1];

    // Seeding comes after the table is dealt, so whatever dealing does to the generator cannot
    // shift the start of either run.
    SeedRandom(seed * 7 + 1);
    const float expected = c.kind == StudKind ? aitest::ReferenceEstimateStud(player, table.players, 1)
                                              : aitest::ReferenceEstimate(player, c.activeCount, c.kind == OmahaKind);
    const int expectedNext = NextRandom();

    SeedRandom(seed * 7 + 1);
    const float estimate = c.kind == StudKind ? EstimateWinChanceStud(player, table.players, 1)
                                              : EstimateWinChance(player, c.activeCount, params);
    // The floats are compared exactly, with no tolerance, so even a change in how the trials are
    // summed or rounded can fail here.
    EXPECT_EQ(estimate, expected) << "seed " << seed;
    EXPECT_EQ(player.winEstimate, estimate);
    EXPECT_EQ(NextRandom(), expectedNext) << "seed " << seed;
  }
}

// For the stud case that runs dry, the player's 6 cards and four from each of the 7 others make 34
// known cards, which leaves 18. A trial then needs 1 card for the player and 3 for each opponent,
// 22 in all.
INSTANTIATE_TEST_SUITE_P(
    Deals, EstimateMatchesReference,
    testing::Values(EstimateCase{"HoldemPreflopSevenOpponents", HoldemKind, 8, 2, 0, 8},
                    EstimateCase{"HoldemPreflopOneOpponent", HoldemKind, 2, 2, 0, 2},
                    EstimateCase{"HoldemFlopThreeOpponents", HoldemKind, 6, 2, 3, 4},
                    EstimateCase{"HoldemRiverTwoOpponents", HoldemKind, 4, 2, 5, 3},
                    EstimateCase{"HoldemNoOpponents", HoldemKind, 3, 2, 0, 1},
                    // 26 opponents need 57 of the 50 cards left: the late draws find none.
                    EstimateCase{"HoldemMoreOpponentsThanCards", HoldemKind, 8, 2, 0, 27},
                    EstimateCase{"OmahaPreflopSevenOpponents", OmahaKind, 8, 4, 0, 8},
                    EstimateCase{"OmahaFlopTwoOpponents", OmahaKind, 5, 4, 3, 3},
                    EstimateCase{"StudThirdStreetEightSeats", StudKind, 8, 3, 0, 0},
                    EstimateCase{"StudFourthStreetEightSeats", StudKind, 8, 4, 0, 0},
                    // 18 cards left for 22 draws a trial: the deck runs dry and the late draws
                    // go through the deck's scan.
                    EstimateCase{"StudSixthStreetEightSeatsRunsDry", StudKind, 8, 6, 0, 0},
                    EstimateCase{"StudSeventhStreetThreeSeats", StudKind, 3, 7, 0, 0}),
    [](const testing::TestParamInfo<EstimateCase>& info) { return std::string(info.param.name); });

// Hands the table never deals but a damaged saved game could hold: the estimate leaves its
// card-by-card path for them and still agrees with the plain one, draws included.
TEST(WinEstimateTest, OddHandsMatchTheReference) {
  // The spoil functions capture nothing, so they convert to plain function pointers. The first
  // writes boardCards[1] and therefore needs a board of at least two cards.
  struct OddCase {
    const char* name;
    int ownCards;
    int boardCards;
    void (*spoil)(Player&);
  } cases[] = {
      {"own card again on the board", 2, 3, [](Player& p) { p.boardCards[1] = p.cards[0]; }},
      {"a blank own card", 2, 0, [](Player& p) { p.cards[1] = Card(); }},
      {"three own cards and a full board", 3, 5, [](Player&) {}},
  };
  GameParams params;
  params.kind = HoldemKind;
  for (const OddCase& c : cases) {
    TableState table = DealtTable(4, c.ownCards, c.boardCards, 77);
    Player& player = table.players[1];
    // The hand is spoiled once, before both runs, so the two see the same odd cards.
    c.spoil(player);
    SeedRandom(5);
    const float expected = aitest::ReferenceEstimate(player, 4, false);
    const int expectedNext = NextRandom();
    SeedRandom(5);
    EXPECT_EQ(EstimateWinChance(player, 4, params), expected) << c.name;
    EXPECT_EQ(NextRandom(), expectedNext) << c.name;
  }
}

// Seat 3 is both folded and emptied of cards, as opposed to a folded seat that still holds some.
TEST(WinEstimateTest, StudLeavesFoldedSeatsOut) {
  TableState table = DealtTable(6, 4, 0, 99);
  table.players[3].folded = true;
  table.players[3].cards.clear();
  SeedRandom(5);
  const float expected = aitest::ReferenceEstimateStud(table.players[1], table.players, 1);
  SeedRandom(5);
  EXPECT_EQ(EstimateWinChanceStud(table.players[1], table.players, 1), expected);
}

// The board stays empty and the seed is fixed, so a given hand yields the same figure on every run
// and the bounds below cannot fail by chance.
float Estimate(const std::string& own, int activeCount, GameKind kind = HoldemKind) {
  Player player;
  player.cards = cardtest::ParseCards(own);
  GameParams params;
  params.kind = kind;
  SeedRandom(777);
  return EstimateWinChance(player, activeCount, params);
}

TEST(WinEstimateTest, PreflopStrengthIsSensible) {
  const float aces = Estimate("As Ah", 2);
  EXPECT_NEAR(aces, 0.85f, 0.03f);
  EXPECT_LT(Estimate("7s 2h", 2), aces - 0.3f);
  const float crowded = Estimate("7s 2h", 8);
  EXPECT_GT(crowded, 0.0f);
  EXPECT_LT(crowded, 0.15f);
}

// A count of 0 gives the same certain win as 1. In Omaha a won trial adds four fifths, so winning
// them all gives 0.8; that has no exact float form, hence the tolerance.
TEST(WinEstimateTest, NoOpponentsCountEveryTrial) {
  EXPECT_EQ(Estimate("7s 2h", 1), 1.0f);
  EXPECT_EQ(Estimate("7s 2h", 0), 1.0f);
  EXPECT_NEAR(Estimate("7s 2h 9d 9c", 1, OmahaKind), 0.8f, 1e-4f);
}

TEST(WinEstimateTest, OmahaTrialsWeighFourFifths) {
  for (const char* own : {"As Ah Ad Kc", "Ks Kh Qs Qh", "7s 2h 3d 9c"}) {
    const float estimate = Estimate(own, 2, OmahaKind);
    EXPECT_LE(estimate, 0.8f + 1e-6f) << own;
    EXPECT_GT(estimate, 0.2f) << own;
  }
}

// An even share among eight seats would be 0.125, so the bounds only catch a result that is no
// plausible chance.
TEST(WinEstimateTest, StudFourthStreetEightSeatsIsAChance) {
  TableState table = DealtTable(8, 4, 0, 2024);
  SeedRandom(3);
  const float estimate = EstimateWinChanceStud(table.players[1], table.players, 1);
  EXPECT_GT(estimate, 0.0f);
  EXPECT_LT(estimate, 0.6f);
}

}  // namespace
