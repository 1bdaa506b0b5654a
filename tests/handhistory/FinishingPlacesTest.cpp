// The places of seats that lose their last chip in the same hand, as the hand's text gives them:
// by the stacks they started the hand with, the bigger stack taking the better place and equal
// stacks sharing the better one.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "handhistory/HandRecord.h"

namespace {

struct BustSeat {
  const char* name;
  int32_t startChips;
  int32_t endChips;  // 0 for a seat that busts in the hand
};

struct PlacesCase {
  const char* title;
  std::vector<BustSeat> seats;               // in seat order from the human's seat 2
  std::map<std::string, std::string> places;  // every bust seat's written place
};

// The "finished the tournament in" lines of the hand's text, by name.
std::map<std::string, std::string> WrittenPlaces(const std::vector<BustSeat>& seats) {
  TableState table;
  GameParams params;
  params.playersIndex = int32_t(seats.size()) - 2;
  for (size_t i = 0; i < seats.size(); ++i) {
    Player player;
    player.seat = int32_t(i) + 2;
    player.name = seats[i].name;
    player.moneyAtHandStart = seats[i].startChips;
    player.money = seats[i].startChips;
    table.players.push_back(player);
  }
  table.stake = InitialStake(params);
  HandRecord record(table, params, 0);
  for (size_t i = 0; i < seats.size(); ++i) table.players[i].money = seats[i].endChips;
  const std::string text = record.Finish(table, 1, 1);
  std::map<std::string, std::string> places;
  const std::string marker = " finished the tournament in ";
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    const size_t mark = line.find(marker);
    if (mark != std::string::npos) places[line.substr(0, mark)] = line.substr(mark + marker.size());
  }
  return places;
}

void PrintTo(const PlacesCase& c, std::ostream* os) { *os << c.title; }

class FinishingPlacesTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(FinishingPlacesTest, ByTheStacksAtTheStartOfTheHand) {
  EXPECT_EQ(WrittenPlaces(GetParam().seats), GetParam().places);
}

const PlacesCase Cases[] = {
    {"TwoUnequalBehindOne",
     {{"Hero", 3000, 7000}, {"Ann", 2500, 0}, {"Bob", 1500, 0}},
     {{"Ann", "2nd place"}, {"Bob", "3rd place"}}},
    {"TwoUnequalTheSmallerFirstInSeatOrder",
     {{"Hero", 1000, 0}, {"Ann", 4000, 0}, {"Bob", 5000, 10000}},
     {{"Ann", "2nd place"}, {"Hero", "3rd place"}}},
    {"TwoEqualShareTheBetterPlace",
     {{"Hero", 2000, 6000}, {"Ann", 2000, 0}, {"Bob", 2000, 0}},
     {{"Ann", "2nd place"}, {"Bob", "2nd place"}}},
    {"ThreeUnequalBehindTwo",
     {{"Hero", 800, 0}, {"Ann", 3000, 5000}, {"Bob", 1200, 0}, {"Cid", 2000, 4000}, {"Dan", 3000, 0}},
     {{"Dan", "3rd place"}, {"Bob", "4th place"}, {"Hero", "5th place"}}},
    {"ThreeTwoEqualOnTopTheThirdBelowThem",
     {{"Hero", 1500, 9000}, {"Ann", 2500, 0}, {"Bob", 1000, 0}, {"Cid", 2500, 0}},
     {{"Ann", "2nd place"}, {"Cid", "2nd place"}, {"Bob", "4th place"}}},
    {"ThreeOneOnTopTwoEqualBelow",
     {{"Hero", 1500, 0}, {"Ann", 2500, 0}, {"Bob", 1500, 0}, {"Cid", 500, 6000}},
     {{"Ann", "2nd place"}, {"Hero", "3rd place"}, {"Bob", "3rd place"}}},
    {"ThreeEqual",
     {{"Hero", 1000, 0}, {"Ann", 1000, 0}, {"Bob", 1000, 0}, {"Cid", 1000, 4000}},
     {{"Hero", "2nd place"}, {"Ann", "2nd place"}, {"Bob", "2nd place"}}},
};

INSTANTIATE_TEST_SUITE_P(Busts, FinishingPlacesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
