// The hand history of a thousand simulated games, every variant and betting structure at 2 to 8
// seats, read back with the project's own reader: every hand replays line by line, the chips each
// seat ends a hand with are those it starts the next hand of its game with, every game is a
// tournament of its own whose levels follow its stakes, and no number is ever handed out twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "handhistory/HandHistoryReader.h"
#include "profile/ProfileStore.h"
#include "simulation/TableSimulator.h"
#include "support/HistoryFolder.h"
#include "support/TempDir.h"

namespace {

const ReadSeat* SeatNamed(const ReadHand& hand, const std::string& name) {
  for (const ReadSeat& seat : hand.seats)
    if (seat.name == name) return &seat;
  return nullptr;
}

// A game ends when the human has nothing left or nobody else has anything.
bool GameOver(const ReadHand& last) {
  bool othersBroke = true;
  for (const ReadSeat& seat : last.seats) {
    if (seat.name == last.hero && seat.endChips == 0) return true;
    if (seat.name != last.hero && seat.endChips != 0) othersBroke = false;
  }
  return othersBroke;
}

// The forced bets of a hand are those of its level: the blinds of a no-limit level are the
// header's two amounts; a limit level gives its bet and twice the bet, with the blinds at half the
// bet and the bet; a Stud level the same, the ante and the bring-in one bet each.
void ExpectForcedBetsOfTheLevel(const ReadHand& hand) {
  const bool stud = hand.game.find("Stud") != std::string::npos;
  const bool noLimit = hand.game.find("No Limit") != std::string::npos;
  const int64_t bet = hand.stakes[0];
  EXPECT_EQ(hand.stakes[1], 2 * bet) << "hand #" << hand.number;
  const int64_t big = stud ? 0 : noLimit ? hand.stakes[1] : bet;
  // Forced bets posted in full only: a short seat posts what it has.
  const int64_t expected[][2] = {{hand.bigBlind, big}, {hand.smallBlind, big / 2}, {hand.ante, bet}, {hand.bringIn, bet}};
  for (const auto& [posted, level] : expected) {
    if (posted != 0) {
      EXPECT_EQ(posted, level) << "hand #" << hand.number;
    }
  }
}

// A thousand games in the normal build; the sanitizer build plays a sample of them.
// POKER_HISTORY_GAMES sets another count for a run by hand (42000 plays a thousand games of every
// game, betting structure and table size: the parameters go round every 42 games).
long long SimulatedGames() {
  const char* games = std::getenv("POKER_HISTORY_GAMES");
  if (games && std::atoll(games) > 0) return std::atoll(games);
  return POKER_TESTS_SANITIZED ? 150 : 1000;
}

TEST(SimulatedHistoryTest, EveryHandOfAThousandGamesReadsBackAndItsChipsCarryOn) {
  ScopedTempDir dir(MemoryTempParent());  // the table saves after every step: no waiting on a disk
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  const SimulationReport report = SimulateGames(SimulatedGames(), 2026);
  SetSimulationHistoryFolder("");
  ResetProfileStore();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;

  const std::vector<ReadHand> hands = ReadHistoryFolder(folder);
  ASSERT_EQ(int64_t(hands.size()), report.hands) << "every hand played is in the history";
  std::set<std::string> gamesShown;
  std::set<int64_t> numbers;                       // every hand's and every tournament's
  std::set<std::pair<std::string, int>> tables;    // the game and its seats
  const ReadHand* first = nullptr;                 // the first hand of the game being read
  for (size_t i = 0; i < hands.size(); ++i) {
    const ReadHand& hand = hands[i];
    for (const std::string& problem : hand.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(hand.hero, "Hero") << "hand #" << hand.number;
    if (hand.shows > 0) gamesShown.insert(hand.game);
    EXPECT_TRUE(numbers.insert(hand.number).second) << "hand #" << hand.number << " is a number handed out before";
    if (i > 0) {
      EXPECT_GT(hand.number, hands[i - 1].number);
    }
    const bool firstOfGame = i == 0 || hands[i - 1].table != hand.table;
    if (firstOfGame) {
      first = &hand;
      EXPECT_TRUE(numbers.insert(hand.tournament).second) << "tournament #" << hand.tournament << " is not new";
      EXPECT_EQ(hand.level, 1) << "hand #" << hand.number << " starts its game";
      EXPECT_EQ(int(hand.seats.size()), hand.maxSeats) << "hand #" << hand.number << ": every seat starts";
      for (const ReadSeat& seat : hand.seats) EXPECT_EQ(seat.startChips, hand.buyIn) << "hand #" << hand.number;
      tables.insert({hand.game, hand.maxSeats});
    } else {
      const ReadHand& before = hands[i - 1];
      EXPECT_EQ(hand.tournament, first->tournament) << "hand #" << hand.number;
      EXPECT_EQ(hand.maxSeats, first->maxSeats) << "hand #" << hand.number;
      EXPECT_EQ(hand.buyIn, first->buyIn) << "hand #" << hand.number;
      EXPECT_TRUE(hand.level == before.level || hand.level == before.level + 1)
          << "hand #" << hand.number << " at level " << hand.level << " after level " << before.level;
    }
    // Each level doubles the stakes of the one before.
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(hand.stakes[k], first->stakes[k] << (hand.level - 1)) << "hand #" << hand.number;
    ExpectForcedBetsOfTheLevel(hand);
    const bool lastOfGame = i + 1 == hands.size() || hands[i + 1].table != hand.table;
    if (lastOfGame) {
      EXPECT_TRUE(GameOver(hand)) << "hand #" << hand.number << " ends its game";
      // The human's place in the tournament is in its last hand: first when he took every chip.
      const auto hero = std::find_if(hand.finishes.begin(), hand.finishes.end(),
                                     [](const ReadFinish& finish) { return finish.name == "Hero"; });
      EXPECT_NE(hero, hand.finishes.end()) << "hand #" << hand.number << " gives the human's place";
      if (hero != hand.finishes.end()) {
        EXPECT_EQ(hero->place == 1, SeatNamed(hand, "Hero")->endChips != 0) << "hand #" << hand.number;
      }
      continue;
    }
    for (const ReadSeat& seat : hand.seats) {
      const ReadSeat* next = SeatNamed(hands[i + 1], seat.name);
      if (next) {
        EXPECT_EQ(next->startChips, seat.endChips) << "hand #" << hand.number << ", " << seat.name;
        EXPECT_EQ(next->seat, seat.seat) << "hand #" << hand.number << ", " << seat.name << " keeps the seat";
      } else {
        EXPECT_EQ(seat.endChips, 0) << "hand #" << hand.number << ", " << seat.name << " left the table";
      }
    }
  }
  EXPECT_EQ(int64_t(numbers.size()), report.hands + report.games) << "a number for every hand and every game";
  // Hands were shown down in every game, so the names of the shown hands were checked in all.
  EXPECT_EQ(gamesShown.size(), 6u);
  // Every game at every size of table: 6 games and betting structures, 2 to 8 seats.
  EXPECT_EQ(tables.size(), 6u * 7u);
}

}  // namespace
