// The hand history of a thousand simulated games, every variant and betting structure, read back
// with the project's own reader: every hand replays line by line, and the chips each seat ends a
// hand with are those it starts the next hand of its game with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "handhistory/HandHistoryReader.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "table/TableSimulator.h"

namespace {

std::vector<ReadHand> ReadFolder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<ReadHand> hands;
  for (const std::string& file : files) {
    std::vector<ReadHand> read = ReadHandHistory(ReadTestFile(file));
    hands.insert(hands.end(), read.begin(), read.end());
  }
  return hands;
}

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

// A thousand games in the normal build; the sanitizer build plays a sample of them.
constexpr long long SimulatedGames = POKER_TESTS_SANITIZED ? 150 : 1000;

TEST(SimulatedHistoryTest, EveryHandOfAThousandGamesReadsBackAndItsChipsCarryOn) {
  ScopedTempDir dir(MemoryTempParent());  // the table saves after every step: no waiting on a disk
  const std::string folder = dir.Path() + "/history";
  SetSimulationHistoryFolder(folder);
  const SimulationReport report = SimulateGames(SimulatedGames, 2026);
  SetSimulationHistoryFolder("");
  ResetProfileStore();
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;

  const std::vector<ReadHand> hands = ReadFolder(folder);
  ASSERT_EQ(int64_t(hands.size()), report.hands) << "every hand played is in the history";
  std::set<std::string> gamesShown;
  for (size_t i = 0; i < hands.size(); ++i) {
    const ReadHand& hand = hands[i];
    for (const std::string& problem : hand.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(hand.hero, "Hero") << "hand #" << hand.number;
    if (hand.shows > 0) gamesShown.insert(hand.game);
    if (i > 0) {
      EXPECT_GT(hand.number, hands[i - 1].number);
    }
    const bool lastOfGame = i + 1 == hands.size() || hands[i + 1].table != hand.table;
    if (lastOfGame) {
      EXPECT_TRUE(GameOver(hand)) << "hand #" << hand.number << " ends its game";
      continue;
    }
    for (const ReadSeat& seat : hand.seats) {
      const ReadSeat* next = SeatNamed(hands[i + 1], seat.name);
      if (next) {
        EXPECT_EQ(next->startChips, seat.endChips) << "hand #" << hand.number << ", " << seat.name;
      } else {
        EXPECT_EQ(seat.endChips, 0) << "hand #" << hand.number << ", " << seat.name << " left the table";
      }
    }
  }
  // Hands were shown down in every game, so the names of the shown hands were checked in all.
  EXPECT_EQ(gamesShown.size(), 6u);
}

}  // namespace
