// The player's true win chance: figures worked out by hand, and a table of spots in every game held
// against an independent count (support/OddsReference.h). A tie counts as the player's share of the
// pot: 1 / (t + 1) with t opponents tied and none better.
#include "ai/WinChance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "cards/PlayerHand.h"
#include "support/OddsReference.h"

namespace {

using oddstest::RefSpot;

std::vector<SpotCard> CardsOf(const std::string& text) {
  std::vector<SpotCard> cards;
  std::istringstream words(text);
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  for (std::string word; words >> word;) cards.push_back({int32_t(ranks.find(word[0])) + 2, int32_t(suits.find(word[1]))});
  return cards;
}

OddsSpot SpotOf(const RefSpot& ref) {
  OddsSpot spot;
  spot.kind = ref.kind;
  spot.omahaRule = ref.rule;
  spot.hand = CardsOf(ref.hand);
  spot.board = CardsOf(ref.board);
  spot.dead = CardsOf(ref.dead);
  for (int k = 0; k < ref.opponents; ++k)
    spot.opponents.push_back({k < int(ref.up.size()) ? CardsOf(ref.up[size_t(k)]) : std::vector<SpotCard>{}});
  return spot;
}

std::string Describe(const RefSpot& s) {
  std::string text = std::string(s.kind == OmahaKind ? "omaha" : s.kind == StudKind ? "stud" : "holdem") + " [" +
                     s.hand + "] board [" + s.board + "]";
  for (const std::string& up : s.up) text += " up [" + up + "]";
  if (!s.dead.empty()) text += " dead [" + s.dead + "]";
  if (s.rule == OmahaHandRule::ExactlyTwo) text += " exactly two";
  return text + " against " + std::to_string(s.opponents);
}

// Figures a player can work out with pencil and paper.
TEST(WinChanceTest, FiguresWorkedOutByHand) {
  struct Case {
    RefSpot spot;
    double chance;
    const char* why;
  };
  const Case cases[] = {
      {{HoldemKind, OmahaHandRule::House, "2c 3d", "As Ks Qs Js Ts", "", {}, 1}, 1.0 / 2,
       "the board's royal flush ties every hand: half the pot"},
      {{HoldemKind, OmahaHandRule::House, "2c 3d", "As Ks Qs Js Ts", "", {}, 2}, 1.0 / 3, "a third against two"},
      // Three aces lose only to the wheel, 3-5 in the other hand: 4 x 4 of the 990 holdings.
      {{HoldemKind, OmahaHandRule::House, "Ac Ad", "Ah Kh 7c 4d 2s", "", {}, 1}, 974.0 / 990, "aces lose to 3-5 only"},
      // The house rule plays one heart of the hand with the board's four: the ace-high flush is the
      // nuts (the board has no pair and no three hearts in a row with two more of the deck).
      {{OmahaKind, OmahaHandRule::House, "Ah 3c 4d 8s", "2h 5h 9h Jh Kc", "", {}, 2}, 1.0, "house rule: the nut flush"},
      // Stud, sixth street: the four nines showing beat everything but the straight flush that only
      // the four of clubs brings, one of the 42 unseen cards as the player's last.
      {{StudKind, OmahaHandRule::House, "Kd Qd 5c 6c 7c 8c", "", "", {"9d 9h 9s 9c"}, 1}, 1.0 / 42,
       "one out of 42"},
      {{StudKind, OmahaHandRule::House, "Kd Qd 5c 6c 7c 8c", "", "2h 3h Ts", {"9d 9h 9s 9c"}, 1}, 1.0 / 39,
       "cards seen folded are not to come"},
      {{StudKind, OmahaHandRule::House, "Kd Qd 5c 6c 7c 8c", "", "4c", {"9d 9h 9s 9c"}, 1}, 0.0,
       "the one out folded"},
      // At the showdown every card is face up: the count is the result.
      {{StudKind, OmahaHandRule::House, "Kd Kh Kc 7h 7c 8c 2d", "", "", {"As Ks Qs Js Ts 2h 3h"}, 1}, 0.0,
       "the royal flush shown beats the full house"},
      {{OmahaKind, OmahaHandRule::House, "Kd Kh 7c 8c", "2d 5s 9h Jc Qh", "", {"Ad As 3c 4c"}, 1}, 0.0,
       "the aces shown beat the kings"},
  };
  for (const Case& c : cases) {
    WinChanceCount count(SpotOf(c.spot));
    while (!count.Step()) {
    }
    EXPECT_TRUE(count.Exact()) << Describe(c.spot);
    EXPECT_NEAR(count.Chance(), c.chance, 1e-9) << Describe(c.spot) << ": " << c.why;
  }
}

// Every game on every street, against the independent count: its brute force where that is small
// enough (then the two agree to the last digit), otherwise many random deals of its own; the game's
// figure is always within one point.
TEST(WinChanceTest, AgreesWithAnIndependentCountInEveryGame) {
  struct Case {
    RefSpot spot;
    bool bruteForce;
  };
  const OmahaHandRule house = OmahaHandRule::House, two = OmahaHandRule::ExactlyTwo;
  const Case cases[] = {
      {{HoldemKind, house, "Ah Ad", "", "", {}, 1}, false},     // aces heads-up, about 85%
      {{HoldemKind, house, "Ah Kd", "", "", {}, 1}, false},     // ace-king offsuit
      {{HoldemKind, house, "Ah Jd", "", "", {}, 1}, false},     // ace-jack offsuit
      {{HoldemKind, house, "7h 2d", "", "", {}, 7}, false},     // seven-two against seven
      {{HoldemKind, house, "Ts Tc", "", "", {}, 3}, false},     // tens against three
      {{HoldemKind, house, "Ah Kd", "2c 7h 9s", "", {}, 2}, false},
      {{HoldemKind, house, "9h 8h", "7h 6c 2h", "", {}, 1}, false},
      {{HoldemKind, house, "Qd Qs", "Jd Tc 4s 4h", "", {}, 2}, true},
      {{HoldemKind, house, "Ac 5c", "Kc 9c 3d 2h 8s", "", {}, 2}, true},
      {{HoldemKind, house, "Ac 5c", "Kc 9c 3d 2h 8s", "", {"7d"}, 2}, true},  // one opponent showed a card
      {{HoldemKind, house, "Kh Js", "Kd Jc 5s 5d 9h", "", {}, 4}, false},
      {{OmahaKind, house, "As Ah Ks Kh", "", "", {}, 1}, false},
      {{OmahaKind, house, "Js Tc 9d 8h", "", "", {}, 3}, false},
      {{OmahaKind, house, "Ad Kd Qc 7s", "Jd 8d 2c", "", {}, 2}, false},
      {{OmahaKind, house, "6s 6h 9c Tc", "6d Jc 2c 3h", "", {}, 1}, false},
      {{OmahaKind, house, "Qh Qc 8s 4d", "Qs 8c 5d Ks 2h", "", {}, 1}, true},
      {{OmahaKind, house, "Kc Js 7d 3h", "Ac Th 9c 2s 4c", "", {}, 2}, false},
      // Two opponents' four cards from the few cards left unseen, to the last deal.
      {{OmahaKind, house, "Kh 7s 6s 4d", "Qs 8c 5d Ks 2h",
        "2c 3c 4c 5c 6c 7c 9c Tc Jc Qc Kc Ac 2d 3d 6d 7d 8d 9d Td Jd Qd Kd Ad 3s 4s 3h", {}, 2}, true},
      {{OmahaKind, two, "Ah 3c 4d 8s", "2h 5h 9h Jh Kc", "", {}, 1}, true},
      {{OmahaKind, two, "Td 9d 5s 5c", "5h Jd 8c", "", {}, 2}, false},
      {{StudKind, house, "Ah Kh Ad", "", "", {"7c", "Qs"}, 2}, false},
      {{StudKind, house, "2c 3c 4c 5c", "", "Ac 9c", {"Kd Kh", "Jc 8s", "Th 2d"}, 3}, false},
      {{StudKind, house, "Jh Js 4d 9c 9s", "", "", {"Ac Kc Qc", "6h 6d 2s"}, 2}, false},
      {{StudKind, house, "7d 7s 3h 8c Kd 8d", "", "Qd", {"Ah 2c 5d Jd"}, 1}, true},
      {{StudKind, house, "Th 9s 8d 7c 2s 2h Jh", "", "", {"5s 5h Qc 3d", "Kh Ks 6c 4h"}, 2}, false},
      {{StudKind, house, "Th 9s 8d 7c 2s 2h Jh", "", "2c 3c 4c 5c 7d 6d 9d Td Jd Qd Kd Ad 2d 3s 4s 6s 7s 8s Js Qs",
        {"5s 5h Qc 3d", "Kh Ks 6c 4h"}, 2}, true},
  };
  for (const Case& c : cases) {
    // The sanitizer build looks for memory faults: the exact cases walk every path of the count,
    // and the long sampled references add nothing there.
    if (POKER_TESTS_SANITIZED && !c.bruteForce) continue;
    const double reference = c.bruteForce ? oddstest::ExactChance(c.spot) : oddstest::SampledChance(c.spot, 200000);
    WinChanceCount count(SpotOf(c.spot));
    while (!count.Step()) {
    }
    const double chance = count.Chance();
    EXPECT_NEAR(chance, reference, c.bruteForce && count.Exact() ? 1e-9 : 0.01) << Describe(c.spot);
    std::printf("  %-70s %6.2f%% %s, independent %6.2f%% %s\n", Describe(c.spot).c_str(), 100 * chance,
                count.Exact() ? "exact" : "trials", 100 * reference, c.bruteForce ? "exact" : "trials");
  }
}

// The house rule lets one own card play with four of the board; the card rooms' rule does not.
TEST(WinChanceTest, TheOmahaRuleDecidesWhichHandsPay) {
  RefSpot spot{OmahaKind, OmahaHandRule::House, "Ah 3c 4d 8s", "2h 5h 9h Jh Kc", "", {}, 1};
  EXPECT_DOUBLE_EQ(WinChanceOf(SpotOf(spot)), 1.0);
  spot.rule = OmahaHandRule::ExactlyTwo;
  EXPECT_LT(WinChanceOf(SpotOf(spot)), 0.6) << "one heart of his own makes no flush";
}

// The one scoring of a seat pays what the showdown pays under the house rule, for random hands of
// every game.
TEST(WinChanceTest, SeatScoringIsTheShowdownsValue) {
  std::mt19937 random(11);
  std::vector<SpotCard> deck;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) deck.push_back({rank, suit});
  auto asCards = [](const std::vector<SpotCard>& cards) {
    std::vector<Card> out(cards.size());
    for (size_t k = 0; k < cards.size(); ++k) out[k].rank = cards[k].rank, out[k].suit = cards[k].suit;
    return out;
  };
  struct Game {
    GameKind kind;
    int own, board;
  };
  for (const Game game : {Game{HoldemKind, 2, 5}, Game{HoldemKind, 2, 3}, Game{OmahaKind, 4, 5},
                          Game{OmahaKind, 4, 4}, Game{StudKind, 7, 0}, Game{StudKind, 6, 1}})
    for (int hand = 0; hand < 2000; ++hand) {
      std::shuffle(deck.begin(), deck.end(), random);
      const std::vector<SpotCard> own(deck.begin(), deck.begin() + game.own);
      const std::vector<SpotCard> board(deck.begin() + game.own, deck.begin() + game.own + game.board);
      ASSERT_EQ(SeatHandValue(game.kind, OmahaHandRule::House, own, board),
                HandValueOf(asCards(own), asCards(board), game.kind == OmahaKind))
          << "game " << game.kind << ", hand " << hand;
    }
}

// One spot, one figure: given in any order, counted in any slices, run after run.
TEST(WinChanceTest, TheSameSpotAlwaysShowsTheSameFigure) {
  OddsSpot spot = SpotOf({StudKind, OmahaHandRule::House, "Ah Kh Ad 5s", "", "2c", {"7c Jd", "Qs Qd", "3h 9s"}, 3});
  const double first = WinChanceOf(spot);
  std::reverse(spot.hand.begin(), spot.hand.end());
  std::rotate(spot.opponents.begin(), spot.opponents.begin() + 1, spot.opponents.end());
  std::reverse(spot.opponents[0].shown.begin(), spot.opponents[0].shown.end());
  EXPECT_EQ(WinChanceOf(spot), first) << "the same cards in another order";

  WinChanceCount sliced(spot);
  int steps = 1;
  while (!sliced.Step()) ++steps;
  EXPECT_GT(steps, 1) << "a spot of this size takes several slices";
  EXPECT_EQ(sliced.Chance(), first);
}

// In Stud the deck that runs short deals the last street as one card for every seat.
TEST(WinChanceTest, AStudDeckThatRunsShortDealsACommunityCard) {
  RefSpot ref{StudKind, OmahaHandRule::House, "Kd Qd 5c 6c 7c 8c", "", "", {"Kh Ks 9c 9d", "Jc Js 3s 3h"}, 2};
  OddsSpot spot = SpotOf(ref);
  const double dealtToEach = WinChanceOf(spot);
  const double referenceToEach = oddstest::SampledChance(ref, 200000);
  EXPECT_NEAR(dealtToEach, referenceToEach, 0.01);
  spot.deckLeft = 2;  // fewer than the three seats
  ref.sharedLastCard = true;
  const double referenceShared = oddstest::SampledChance(ref, 200000);
  ASSERT_GT(std::abs(referenceShared - referenceToEach), 0.02) << "a spot where the shared card matters";
  EXPECT_NEAR(WinChanceOf(spot), referenceShared, 0.01);
}

// Spots no table deals still give a figure from 0 to 1 and never read past a hand: an opponent
// shown more cards than a seat holds, more cards asked for than are unseen, cards that are no
// cards or given twice, a deck said to be empty.
TEST(WinChanceTest, ImpossibleSpotsStillGiveAFigure) {
  std::vector<OddsSpot> spots;
  OddsSpot stud = SpotOf({StudKind, OmahaHandRule::House, "Kd Qd 5c 6c 7c 8c", "2s", "", {"9d 9h 9s 9c Ah Ad As"}, 1});
  spots.push_back(stud);
  stud.deckLeft = 0;
  spots.push_back(stud);
  spots.push_back(SpotOf({StudKind, OmahaHandRule::House, "Ah Kd Qs 2h 3h 4h 5h", "", "",
                          {"2c 3c 4c 5c", "6c 7c 8c 9c", "Tc Jc Qc Kc", "2d 3d 4d 5d", "6d 7d 8d 9d", "Td Jd Qd Ac",
                           "6h 7h 8h 9h"},
                          7}));
  OddsSpot crowded = SpotOf({OmahaKind, OmahaHandRule::ExactlyTwo, "Ah Kd Qs Jc", "2c 3c 4c", "", {}, 7});
  for (int rank = 5; rank <= 12; ++rank) crowded.dead.push_back({rank, 1}), crowded.dead.push_back({rank, 0});
  spots.push_back(crowded);
  OddsSpot odd = SpotOf({HoldemKind, OmahaHandRule::House, "Ah Ah", "Kd Kd 2c 3c 4c 5c", "", {"Ah"}, 2});
  odd.hand.push_back({0, 0});
  odd.hand.push_back({15, 7});
  spots.push_back(odd);
  for (const OddsSpot& spot : spots) {
    const double chance = WinChanceOf(spot);
    EXPECT_GE(chance, 0.0);
    EXPECT_LE(chance, 1.0);
    EXPECT_NE(SpotError(spot), "");
  }
}

TEST(WinChanceTest, NoOpponentsIsACertainWin) {
  OddsSpot spot = SpotOf({HoldemKind, OmahaHandRule::House, "7h 2d", "", "", {}, 0});
  EXPECT_EQ(WinChanceOf(spot), 1.0);
}

TEST(WinChanceTest, TheFigureReadsWithOneDecimal) {
  EXPECT_EQ(WinChanceText(0.8520), "85.2%");
  EXPECT_EQ(WinChanceText(974.0 / 990), "98.4%");
  EXPECT_EQ(WinChanceText(1.0), "100.0%");
  EXPECT_EQ(WinChanceText(0.0), "0.0%");
}

TEST(WinChanceTest, SpotErrorsNameTheFault) {
  struct Case {
    RefSpot spot;
    const char* words;
  };
  const Case cases[] = {
      {{HoldemKind, OmahaHandRule::House, "Ah Ah", "", "", {}, 1}, "given twice"},
      {{HoldemKind, OmahaHandRule::House, "Ah Kd", "Kd 2c 3c", "", {}, 1}, "given twice"},
      {{HoldemKind, OmahaHandRule::House, "Ah Kd Qs", "", "", {}, 1}, "2 own cards"},
      {{HoldemKind, OmahaHandRule::House, "Ah Kd", "2c 3c", "", {}, 1}, "0, 3, 4 or 5"},
      {{OmahaKind, OmahaHandRule::House, "Ah Kd", "", "", {}, 1}, "4 own cards"},
      {{StudKind, OmahaHandRule::House, "Ah Kd", "", "", {}, 1}, "3 to 7"},
      {{StudKind, OmahaHandRule::House, "Ah Kd Qs 2c", "", "", {"7c"}, 1}, "shows 2 up cards"},
      {{HoldemKind, OmahaHandRule::House, "Ah Kd", "", "", {}, 0}, "1 to 7"},
      {{HoldemKind, OmahaHandRule::House, "Ah Kd", "", "", {}, 8}, "1 to 7"},
      {{StudKind, OmahaHandRule::House, "Ah Kd Qs 2c 3c 4c 5c", "", "",
        {"7c 8c 9c Tc", "7d 8d 9d Td", "7h 8h 9h Th", "7s 8s 9s Ts", "2d 3d 4d 5d", "2h 3h 4h 5h", "2s 3s 4s 5s"}, 7},
       "more cards than a deck"},
  };
  for (const Case& c : cases) EXPECT_NE(SpotError(SpotOf(c.spot)).find(c.words), std::string::npos) << Describe(c.spot);
  EXPECT_EQ(SpotError(SpotOf({HoldemKind, OmahaHandRule::House, "Ah Kd", "2c 3c 4c", "", {}, 3})), "");
}

}  // namespace
