// Past hands played again on the table from their hand history: every step of simulated hands of
// every game keeps the chips together, the end of each hand leaves the stacks the history gives,
// the cards shown are the ones written, and stepping back lays out the same table as stepping on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "handhistory/HandHistoryReader.h"
#include "profile/ProfileStore.h"
#include "replay/HandReplay.h"
#include "simulation/TableSimulator.h"
#include "support/HandFixtures.h"
#include "support/HistoryFolder.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

namespace {

std::vector<ReadHand> SimulatedHands(int64_t games, uint32_t seed) {
  ScopedTempDir dir(MemoryTempParent());
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  const SimulationReport report = SimulateGames(games, seed);
  SetSimulationHistoryFolder("");
  ResetProfileStore();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  return ReadHistoryFolder(folder);
}

int64_t ChipsOnTable(const TableState& table) {
  int64_t chips = table.pot.Unawarded();
  for (const Player& seat : table.players) chips += int64_t(seat.money) + seat.bet;
  return chips;
}

int64_t ChipsAtStart(const ReadHand& hand) {
  int64_t chips = 0;
  for (const ReadSeat& seat : hand.seats) chips += seat.startChips;
  return chips;
}

bool SameIdentity(const Card& a, const Card& b) { return a.rank == b.rank && a.suit == b.suit; }

// What a table at rest shows of each seat, to hold one way of reaching a step against another.
std::vector<std::vector<int64_t>> Picture(const TableState& table) {
  std::vector<std::vector<int64_t>> picture;
  for (const Player& seat : table.players) {
    std::vector<int64_t> row = {seat.seat, seat.money, seat.bet, seat.action, seat.folded, seat.cardsShown,
                                seat.mucked, seat.winner};
    for (const Card& card : seat.cards) row.insert(row.end(), {card.rank, card.suit, card.faceUp});
    picture.push_back(row);
  }
  std::vector<int64_t> board = {table.pot.Unawarded(), table.pot.total};
  for (const Card& card : table.board.cards) board.insert(board.end(), {card.rank, card.suit});
  picture.push_back(board);
  return picture;
}

// 120 games go twice and more round every game, betting and table size: well over a thousand hands.
TEST(HandReplayTest, SimulatedHandsOfEveryGameReplayToTheStacksOfTheirHistory) {
  const std::vector<ReadHand> hands = SimulatedHands(POKER_TESTS_SANITIZED ? 42 : 120, 2026);
  ASSERT_FALSE(hands.empty());
  std::set<std::string> games;
  for (const ReadHand& hand : hands) {
    ASSERT_TRUE(hand.problems.empty()) << hand.problems.front();
    games.insert(hand.game);
    HandReplay replay(hand, GameParams{});
    const std::string name = "hand #" + std::to_string(hand.number) + " (" + hand.game + ")";
    ASSERT_EQ(replay.table.players.size(), hand.seats.size()) << name;
    EXPECT_EQ(replay.SeatIndexOf(HumanSeat), 0) << name << ": the player who wrote it sits at the bottom";
    const int64_t start = ChipsAtStart(hand);
    while (replay.Forward()) ASSERT_EQ(ChipsOnTable(replay.table), start) << name << ", step " << replay.Position();
    for (size_t k = 0; k < hand.seats.size(); ++k) {
      const Player& seat = replay.table.players[k];
      EXPECT_EQ(seat.money, hand.seats[k].endChips) << name << ", " << hand.seats[k].name;
      EXPECT_EQ(seat.bet, 0) << name;
      if (hand.seats[k].shown) {
        ASSERT_EQ(seat.cards.size(), hand.seats[k].cards.size()) << name << ", " << hand.seats[k].name;
        EXPECT_TRUE(seat.cardsShown) << name;
        for (size_t c = 0; c < seat.cards.size(); ++c)
          EXPECT_TRUE(SameIdentity(seat.cards[c], hand.seats[k].cards[c])) << name << ", " << hand.seats[k].name;
      }
    }
    EXPECT_EQ(replay.table.pot.Unawarded(), 0) << name << ": every pot is paid out";
    ASSERT_EQ(replay.table.board.cards.size(), hand.board.size()) << name;
    for (size_t c = 0; c < hand.board.size(); ++c)
      EXPECT_TRUE(SameIdentity(replay.table.board.cards[c], hand.board[c])) << name;
  }
  EXPECT_EQ(games.size(), 6u) << "every game and betting";
}

// Stepping back rebuilds the table at rest: the same seats, chips and cards as stepping on to the
// same place, with every card landed and face up where it was turned.
TEST(HandReplayTest, AStepBackShowsTheTableAsItWasAfterTheStepBefore) {
  const std::vector<ReadHand> hands = SimulatedHands(12, 7);
  ASSERT_FALSE(hands.empty());
  size_t checked = 0;
  for (const ReadHand& hand : hands) {
    if (hand.shows == 0 && checked > 0) continue;
    HandReplay forward(hand, GameParams{});
    HandReplay backward(hand, GameParams{});
    std::vector<std::vector<std::vector<int64_t>>> pictures;
    do {
      HandReplay rest(hand, GameParams{});
      rest.GoTo(forward.Position());
      pictures.push_back(Picture(rest.table));
    } while (forward.Forward());
    backward.GoTo(backward.StepCount());
    for (size_t n = backward.StepCount(); n > 0; --n) {
      EXPECT_EQ(Picture(backward.table), pictures[n]) << "hand #" << hand.number << " after step " << n;
      for (const Player& seat : backward.table.players)
        for (const Card& card : seat.cards) EXPECT_FALSE(card.Animating()) << "hand #" << hand.number;
      ASSERT_TRUE(backward.Back());
    }
    EXPECT_EQ(Picture(backward.table), pictures[0]);
    EXPECT_FALSE(backward.Back());
    ++checked;
  }
}

// The table of a written hand: the seats at their places with the button and the blinds, the
// player's own cards face up to him, the others' face down and unnamed until they are shown,
// each action with its word and sound, the bets collected at every street.
TEST(HandReplayTest, AHandOfHoldemOnTheTable) {
  const std::vector<ReadHand> hands = ReadHandHistory(HoldemHand);
  ASSERT_EQ(hands.size(), 1u);
  ASSERT_TRUE(hands[0].problems.empty()) << hands[0].problems.front();
  HandReplay replay(hands[0], GameParams{});
  EXPECT_EQ(replay.Params().kind, HoldemKind);
  EXPECT_EQ(replay.Params().betType, 1);
  EXPECT_EQ(replay.table.stake, 100);
  // A table of three: the player at the bottom, the others at the two places of such a table.
  ASSERT_EQ(replay.table.players.size(), 3u);
  EXPECT_EQ(replay.table.players[0].seat, HumanSeat);
  EXPECT_EQ(replay.table.players[1].seat, 5);
  EXPECT_EQ(replay.table.players[2].seat, 7);
  EXPECT_EQ(replay.table.players[1].name, "Anna Berg");
  EXPECT_TRUE(replay.table.players[2].dealer);
  EXPECT_EQ(replay.table.players[0].money, 9000);

  SoundLog sounds;
  const auto stepTo = [&](StepKind kind) {
    while (replay.Forward())
      if (replay.Step(replay.Position() - 1).kind == kind) return;
    FAIL() << "no such step";
  };
  stepTo(StepKind::BigBlind);
  EXPECT_TRUE(replay.table.players[0].smallBlind);
  EXPECT_EQ(replay.table.players[1].bet, 100);
  stepTo(StepKind::Street);
  const Player& hero = replay.table.players[0];
  const Player& anna = replay.table.players[1];
  ASSERT_EQ(hero.cards.size(), 2u);
  EXPECT_EQ(hero.cards[0].rank, AceRank);
  EXPECT_TRUE(hero.cards[0].turnAfterMove) << "the player's cards turn up to him";
  ASSERT_EQ(anna.cards.size(), 2u);
  EXPECT_FALSE(anna.cards[0].turnAfterMove);
  EXPECT_EQ(anna.cards[0].rank, 7) << "a card shown at the end is the card dealt";
  EXPECT_EQ(replay.table.players[2].cards[0].rank, 0) << "a card nobody saw stays unnamed";
  stepTo(StepKind::Fold);
  EXPECT_TRUE(replay.table.players[2].folded);
  {
    // Laid out at rest there, the fold's word is still to be read; the posts before it have none.
    HandReplay rest(hands[0], GameParams{});
    rest.GoTo(replay.Position());
    EXPECT_LT(rest.table.players[2].actionTimer.Elapsed(), 1.0);
    EXPECT_GT(rest.table.players[1].actionTimer.Elapsed(), 3.0);
  }
  stepTo(StepKind::Raise);
  EXPECT_EQ(hero.bet, 300);
  EXPECT_EQ(hero.action, ActionRaise);
  EXPECT_EQ(sounds.Count("raise.wav"), 1);
  stepTo(StepKind::Street);
  EXPECT_EQ(replay.table.pot.Unawarded(), 600) << "the bets are collected when the flop comes";
  EXPECT_EQ(replay.table.board.cards.size(), 3u);
  stepTo(StepKind::Returned);
  EXPECT_EQ(anna.bet, 8700);
  EXPECT_EQ(hero.action, ActionAllIn);
  EXPECT_EQ(sounds.Count("allin.wav"), 2);
  stepTo(StepKind::Show);
  EXPECT_TRUE(anna.cardsShown);
  stepTo(StepKind::Collect);
  EXPECT_TRUE(anna.winner);
  EXPECT_EQ(anna.money, 19000);
  EXPECT_EQ(hero.money, 0);
  EXPECT_TRUE(replay.AtEnd());
}

}  // namespace
