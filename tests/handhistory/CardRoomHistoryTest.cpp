// The hand history of card-room and pot-limit games, read back with the project's own reader: the
// header's amounts are the bets the table used (a card-room limit game's small and big bet, the
// blinds of a no-limit or pot-limit game, the Stud ante and bring-in), every limit bet or raise is
// one bet of its street, and in Omaha the pot goes to the best hand of exactly two own and three
// board cards, as an independent judge of that rule finds it.
#include <gtest/gtest.h>

#include <map>

#include "cards/HandEvaluator.h"
#include "cards/HandTestSupport.h"
#include "handhistory/HandHistoryReader.h"
#include "profile/ProfileStore.h"
#include "simulation/TableSimulator.h"
#include "support/HistoryFolder.h"
#include "support/TempDir.h"

namespace {


void ExpectForcedBets(const ReadHand& hand) {
  const bool stud = hand.kind == StudKind;
  const int64_t small = hand.stakes[0];
  if (stud) {
    if (hand.ante) {
      EXPECT_EQ(hand.ante, std::max<int64_t>(1, small / 5)) << "hand #" << hand.number;
    }
    if (hand.bringIn) {
      EXPECT_EQ(hand.bringIn, std::max<int64_t>(1, small / 2)) << "hand #" << hand.number;
    }
    return;
  }
  const int64_t big = hand.betType == LimitBetting ? small : hand.stakes[1];
  if (hand.bigBlind) {
    EXPECT_EQ(hand.bigBlind, big) << "hand #" << hand.number;
  }
  if (hand.smallBlind) {
    EXPECT_EQ(hand.smallBlind, big / 2) << "hand #" << hand.number;
  }
}

// Every bet or raise that is not all-in is one bet of its street: the small bet on the first two
// rounds, the big bet after; the first over a Stud bring-in or a short all-in completes the bet.
void ExpectLimitSizes(const ReadHand& hand) {
  std::map<int, std::map<int, int64_t>> put;  // street, seat: chips in
  for (const HandStep& step : hand.steps) {
    if (step.seat < 0) continue;
    int64_t highest = 0;
    for (const auto& [seat, chips] : put[step.street]) highest = std::max(highest, chips);
    const int64_t unit = step.street < 2 ? hand.stakes[0] : hand.stakes[1];
    if ((step.kind == StepKind::Bet || step.kind == StepKind::Raise) && !step.allIn) {
      const int64_t total = put[step.street][step.seat] + step.chips;
      const int64_t expected = highest < unit ? unit : highest + unit;
      EXPECT_EQ(total, expected) << "hand #" << hand.number << " street " << step.street;
    }
    switch (step.kind) {
      case StepKind::SmallBlind:
      case StepKind::BigBlind:
      case StepKind::BringIn:
      case StepKind::Call:
      case StepKind::Bet:
      case StepKind::Raise: put[step.street][step.seat] += step.chips; break;
      default: break;
    }
  }
}

void ExpectExactlyTwoWins(const ReadHand& hand, int& judged) {
  if (hand.kind != OmahaKind || hand.board.size() != 5) return;
  HandValue best = 0;
  std::vector<int> shown;
  for (size_t i = 0; i < hand.seats.size(); ++i) {
    if (!hand.seats[i].shown) continue;
    shown.push_back(int(i));
    best = std::max(best, cardtest::ReferenceTwoAndThree(hand.seats[i].cards, hand.board));
  }
  if (shown.size() < 2) return;
  ++judged;
  // Every seat still in contested the first pot: the best hand takes part of the pot.
  bool bestCollected = false;
  for (const HandStep& step : hand.steps)
    if (step.kind == StepKind::Collect && cardtest::ReferenceTwoAndThree(hand.seats[size_t(step.seat)].cards, hand.board) == best)
      bestCollected = true;
  EXPECT_TRUE(bestCollected) << "hand #" << hand.number << ": the best hand of two and three took nothing";
}

TEST(CardRoomHistoryTest, ReadsBackWithTheBetsOfTheCardRoomAndItsOmahaAwards) {
  ScopedTempDir dir(MemoryTempParent());
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  SimulationSetup setup;
  setup.rules = TableRules::CardRoom;
  setup.betType = -2;
  SetSimulationSetup(setup);
  const SimulationReport report = SimulateGames(POKER_TESTS_SANITIZED ? 27 : 126, 31);
  SetSimulationSetup(SimulationSetup{});
  SetSimulationHistoryFolder("");
  ResetProfileStore();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;

  const std::vector<ReadHand> hands = ReadHistoryFolder(folder);
  ASSERT_EQ(int64_t(hands.size()), report.hands);
  int judged = 0, namedByTheCardRoomRule = 0;
  std::map<std::string, int> games;
  for (const ReadHand& hand : hands) {
    for (const std::string& problem : hand.problems) ADD_FAILURE() << "hand #" << hand.number << ": " << problem;
    ++games[hand.game];
    ExpectForcedBets(hand);
    if (hand.betType == LimitBetting) ExpectLimitSizes(hand);
    ExpectExactlyTwoWins(hand, judged);
    namedByTheCardRoomRule += hand.omahaRule == OmahaHandRule::ExactlyTwo;
  }
  EXPECT_EQ(games.size(), 9u) << "three games, each limit, no limit and pot limit";
  EXPECT_GT(judged, 20);
  // Some shown hands have another name by the house rule: the reader tells the rule by them.
  EXPECT_GT(namedByTheCardRoomRule, 0);
}

}  // namespace

namespace {

// A house pot-limit game reads back as "Pot Limit" with its blinds in the header.
TEST(CardRoomHistoryTest, HousePotLimitGamesReadBack) {
  ScopedTempDir dir(MemoryTempParent());
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  SimulationSetup setup;
  setup.betType = PotLimitBetting;
  SetSimulationSetup(setup);
  const SimulationReport report = SimulateGames(POKER_TESTS_SANITIZED ? 6 : 21, 37);
  SetSimulationSetup(SimulationSetup{});
  SetSimulationHistoryFolder("");
  ResetProfileStore();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  const std::vector<ReadHand> hands = ReadHistoryFolder(folder);
  ASSERT_EQ(int64_t(hands.size()), report.hands);
  for (const ReadHand& hand : hands) {
    for (const std::string& problem : hand.problems) ADD_FAILURE() << "hand #" << hand.number << ": " << problem;
    EXPECT_EQ(hand.betType, PotLimitBetting);
    EXPECT_NE(hand.game.find(" Pot Limit"), std::string::npos) << hand.game;
    if (hand.kind != StudKind && hand.bigBlind) {
      EXPECT_EQ(hand.bigBlind, hand.stakes[1]) << "hand #" << hand.number;
    }
  }
}

}  // namespace
