// Who turns his cards over at the showdown, and in what order: the last seat to bet or raise on
// the last street first (the first to act when it was checked), then the others in turn, each
// showing only a hand that can still win a pot; with a seat all-in, every hand.
#include <algorithm>

#include "TableFixture.h"

namespace {

Card Of(int32_t rank, int32_t suit) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  return card;
}

// Over a board of 2h 7d 9c Js Kd.
const std::vector<Card> Board = {Of(2, 0), Of(7, 1), Of(9, 2), Of(11, 3), Of(13, 1)};
const std::vector<Card> AceHigh = {Of(14, 0), Of(3, 1)};
const std::vector<Card> AceHighToo = {Of(14, 2), Of(3, 3)};
const std::vector<Card> Kings = {Of(13, 0), Of(4, 1)};
const std::vector<Card> Queens = {Of(12, 0), Of(12, 1)};

struct Turn {
  int index;  // in turn order before the showdown
  bool shows;
};

struct OrderCase {
  const char* name;
  std::vector<std::vector<Card>> hands;  // an empty hand has folded
  int aggressor;                         // index of the last to bet or raise on the river; -1 none
  int opener;                            // index of the first to act on the river
  int allIn;                             // index of a seat all-in; -1 none
  std::vector<Turn> turns;               // the seats in the hand, in the order they show or muck
};

class ShowOrder : public TableTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ShowOrder, TheSeatsShowOrThrowAwayInCardRoomOrder) {
  const OrderCase& c = GetParam();
  MakeTable(HoldemKind, int(c.hands.size()));
  TableState& table = game->table;
  SidePot pot;
  pot.amount = 400;
  std::vector<int32_t> seats;
  for (size_t i = 0; i < c.hands.size(); ++i) {
    Player& seat = table.players[i];
    seats.push_back(seat.seat);
    seat.cards = c.hands[i];
    seat.folded = c.hands[i].empty();
    if (seat.folded) continue;
    seat.boardCards = Board;
    if (int(i) == c.allIn) {
      seat.action = ActionAllIn;
      seat.money = 0;
    }
    pot.contributors.push_back(seat.seat);
  }
  table.pot.sidePots.push_back(pot);
  table.pot.total = pot.amount;
  game->streetAggressor = c.aggressor >= 0 ? seats[size_t(c.aggressor)] : 0;
  game->streetOpener = seats[size_t(c.opener)];
  game->StepShowdown();

  // Each seat shows or throws away after its own wait: the order is the order of the waits.
  std::vector<std::pair<double, Turn>> done;
  for (size_t i = 0; i < seats.size(); ++i) {
    Player& seat = table.players[size_t(IndexOfSeat(seats[i]))];
    if (seat.folded) continue;
    EXPECT_NE(seat.cardsShown && !seat.mucked, seat.mucked) << "seat " << i << " shows or mucks";
    done.push_back({seat.cardsTimer.Duration(), Turn{int(i), !seat.mucked}});
  }
  std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_EQ(done.size(), c.turns.size());
  for (size_t k = 0; k < done.size(); ++k) {
    EXPECT_EQ(done[k].second.index, c.turns[k].index) << "turn " << k;
    EXPECT_EQ(done[k].second.shows, c.turns[k].shows) << "turn " << k << ", seat " << c.turns[k].index;
    if (k > 0) {
      EXPECT_GT(done[k].first, done[k - 1].first) << "one after another";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Showdown, ShowOrder,
    ::testing::Values(
        OrderCase{"TheLastToBetShowsFirstAndABeatenHandIsThrownAway", {Queens, Kings, AceHigh, {}}, 0, 2, -1,
                  {{0, true}, {1, true}, {2, false}}},
        OrderCase{"ACheckedRiverShowsFromItsFirstToAct", {AceHigh, Kings, Queens, {}}, -1, 1, -1,
                  {{1, true}, {2, false}, {0, false}}},
        OrderCase{"TheBetterHandAfterTheFirstShows", {AceHigh, Queens, {}, Kings}, -1, 0, -1,
                  {{0, true}, {1, true}, {3, true}}},
        OrderCase{"AHandThatTiesTheBestShownShows", {AceHigh, {}, AceHighToo, Kings}, 0, 0, -1,
                  {{0, true}, {2, true}, {3, true}}},
        OrderCase{"AHandBelowTheBestShownSoFarIsThrownAway", {Queens, {}, Kings, AceHigh}, 2, 0, -1,
                  {{2, true}, {3, false}, {0, false}}},
        OrderCase{"AnAllInSeatTurnsEveryHandOver", {AceHigh, Kings, Queens, {}}, -1, 1, 0,
                  {{1, true}, {2, true}, {0, true}}},
        OrderCase{"AnAllInLoserIsTurnedOverToo", {Kings, AceHigh}, 0, 0, 1, {{0, true}, {1, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
