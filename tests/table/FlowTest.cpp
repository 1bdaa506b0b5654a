#include <algorithm>

#include "TableFixture.h"
#include "profile/ProfileStore.h"
#include "table/HoldemGame.h"
#include "table/SevenCardStudGame.h"
#include "ui/ScreenRequests.h"

namespace {

std::vector<int32_t> SeatOrder(const TableState& table) {
  std::vector<int32_t> order;
  for (const Player& seat : table.players) order.push_back(seat.seat);
  return order;
}

using FlowTest = TableTest;

TEST_F(FlowTest, ThreeSeatsMoveTheDealerOnByOneSeatAHand) {
  MakeTable(HoldemKind, 3);
  const std::vector<int32_t> pqr = SeatOrder(game->table);
  computerDefault = ActionFold;
  humanButton = "Fold";
  DealHand();
  const TableState& table = game->table;
  EXPECT_EQ(SeatOrder(table), (std::vector<int32_t>{pqr[2], pqr[0], pqr[1]}));
  EXPECT_TRUE(table.players[2].dealer);
  EXPECT_TRUE(table.players[0].smallBlind);
  EXPECT_TRUE(table.players[1].bigBlind);
  ASSERT_TRUE(RunUntil([&] { return table.phase == HoldemGame::BetweenHands; }));
  EXPECT_EQ(SeatOrder(table), (std::vector<int32_t>{pqr[1], pqr[2], pqr[0]}));
  DealHand();
  EXPECT_EQ(table.players.back().seat, pqr[2]);
  EXPECT_TRUE(table.players.back().dealer);
}

TEST_F(FlowTest, OmahaWithEightSeatsLeavesFifteenCards) {
  MakeTable(OmahaKind, 8);
  DealHand();
  const TableState& table = game->table;
  ASSERT_TRUE(RunUntil([&] { return table.phase == HoldemGame::Showdown; }));
  EXPECT_EQ(table.deck.Size(), 15u);
  EXPECT_EQ(table.board.cards.size(), 5u);
  for (const Player& seat : table.players) EXPECT_EQ(seat.cards.size(), 4u);
}

TEST_F(FlowTest, AfterTheFlopTheFirstActionWaitsFourSeconds) {
  MakeTable(HoldemKind, 2);
  DealHand();
  EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 2.0);
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == HoldemGame::Turn && game->table.bettingOpen; }));
  EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 4.0);
}

TEST_F(FlowTest, StudAntesThenTheLowestUpCardBringsIn) {
  MakeTable(StudKind, 4);
  DealHand();
  const TableState& table = game->table;
  EXPECT_EQ(table.phase, SevenCardStudGame::FourthStreet);
  const Player& bringIn = table.players.back();
  EXPECT_EQ(bringIn.bet, 2 * table.stake);
  for (size_t i = 0; i + 1 < table.players.size(); ++i) {
    EXPECT_EQ(table.players[i].bet, table.stake);
    EXPECT_LE(bringIn.cards[2].rank, table.players[i].cards[2].rank);
    EXPECT_EQ(table.players[i].cards.size(), 3u);
  }
  EXPECT_EQ(table.raises, 1);
  EXPECT_DOUBLE_EQ(game->stepTimer.Duration(), 4.0);
  for (const Card& card : Human().cards) EXPECT_EQ(card.dimmed, &card != &Human().cards[2]);
}

Card Of(int32_t rank, int32_t suit) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  return card;
}

struct StudSeatsCase {
  const char* name;
  std::vector<std::vector<Card>> hands;  // one per seat, in turn order
  int32_t bringIn;
  int32_t firstToAct;
};

class StudSeats : public TableTest, public ::testing::WithParamInterface<StudSeatsCase> {};

TEST_P(StudSeats, FindTheBringInAndTheFirstToAct) {
  MakeTable(StudKind, int(GetParam().hands.size()));
  auto& stud = static_cast<SevenCardStudGame&>(*game);
  for (size_t i = 0; i < GetParam().hands.size(); ++i) stud.table.players[i].cards = GetParam().hands[i];
  EXPECT_EQ(stud.FindBringIn(), GetParam().bringIn);
  EXPECT_EQ(stud.FindFirstToAct(), GetParam().firstToAct);
}

INSTANTIATE_TEST_SUITE_P(
    Stud, StudSeats,
    ::testing::Values(
        StudSeatsCase{"LowerSuitBringsInOnEqualRanks",
                      {{Of(14, 0), Of(13, 0), Of(3, 2)}, {Of(14, 1), Of(13, 1), Of(3, 0)}, {Of(9, 2), Of(9, 3), Of(8, 1)}},
                      1, 2},
        StudSeatsCase{"APairUpActsFirst",
                      {{Of(2, 0), Of(2, 1), Of(14, 0), Of(13, 1)},
                       {Of(3, 0), Of(4, 1), Of(6, 2), Of(6, 3)},
                       {Of(14, 2), Of(14, 3), Of(12, 0), Of(11, 1)}},
                      1, 1},
        StudSeatsCase{"TheSeventhCardIsNotAnUpCard",
                      {{Of(2, 0), Of(3, 0), Of(5, 1), Of(7, 2), Of(9, 3), Of(11, 0), Of(13, 1)},
                       {Of(2, 1), Of(3, 1), Of(4, 1), Of(6, 2), Of(8, 3), Of(10, 0), Of(5, 3)}},
                      1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, StudWithEightSeatsDealsACommunityCardAtSeventhStreet) {
  MakeTable(StudKind, 8);
  DealHand();
  const TableState& table = game->table;
  ASSERT_TRUE(RunUntil([&] { return table.phase == SevenCardStudGame::Showdown; }));
  EXPECT_EQ(table.deck.Size(), 4u - 1u);
  ASSERT_EQ(table.board.cards.size(), 1u);
  for (const Player& seat : table.players) {
    EXPECT_EQ(seat.cards.size(), 6u);
    ASSERT_EQ(seat.boardCards.size(), 1u);
    EXPECT_TRUE(SameCard(seat.boardCards[0], table.board.cards[0]));
  }
}

TEST_F(FlowTest, MenuSavesTheGameAndAFinishedOneCannotBeContinued) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 2);
  game->Buttons.Press("Menu");
  Frame();
  EXPECT_TRUE(Requests().mainMenu);
  EXPECT_TRUE(TheProfileStore().savedGame);
  game->table.result = GameLost;
  game->Buttons.Press("Menu");
  Frame();
  EXPECT_FALSE(TheProfileStore().savedGame);
  EXPECT_EQ(TheProfileStore().savedTable.result, GameLost);
  ResetScreenRequests();
}

TEST_F(FlowTest, ATableContinuesTheSavedGameUnlessItHasEnded) {
  ASSERT_TRUE(CreateProfile("Ann"));
  TableState saved;
  saved.phase = 4;
  saved.stake = 80;
  SaveGameInProgress(saved);
  MakeTable(HoldemKind, 2);
  EXPECT_EQ(game->table.stake, 80);
  EXPECT_EQ(TheProfileStore().currentProfile.money, NewProfileMoney);
  saved.result = GameWon;
  SaveGameInProgress(saved);
  MakeTable(HoldemKind, 2);
  EXPECT_EQ(game->table.phase, 0);
  EXPECT_EQ(game->table.stake, InitialStake(params));
  EXPECT_EQ(TheProfileStore().currentProfile.money, NewProfileMoney - StartMoney(params));
}

// However the player leaves a game that has ended, the profile on disk holds its outcome and no
// game to continue.
class FinishedGameExit : public TableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FinishedGameExit, LeavesNothingToContinue) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 2);
  ASSERT_EQ(TheProfileStore().currentProfile.money, NewProfileMoney - 1000);
  game->Buttons.Press("Menu");  // a game in progress is saved first
  Frame();
  ASSERT_TRUE(HasGameToContinue());
  ResetScreenRequests();
  MakeTable(HoldemKind, 2);
  for (Player& seat : game->table.players) seat.money = seat.IsHuman() ? 2000 : 0;
  ASSERT_TRUE(RunUntil([&] { return game->table.result != GameRunning; }));
  const std::string way = GetParam();
  if (way == "Close") {
    screen.reset();
  } else {
    game->Buttons.Press(way);
    Frame();
  }
  EXPECT_FALSE(HasGameToContinue());
  ProfileStore onDisk;
  LoadProfile(onDisk);
  EXPECT_FALSE(HasGameToContinue(onDisk));
  EXPECT_FALSE(onDisk.savedGame);
  EXPECT_EQ(onDisk.currentProfile.money, NewProfileMoney - 1000 + 2000);
  EXPECT_EQ(onDisk.currentProfile.gamesWon, 1);
  ResetScreenRequests();
}

INSTANTIATE_TEST_SUITE_P(Table, FinishedGameExit, ::testing::Values("Menu", "Help", "Close"));

// A table that cannot be paid for is not played: a profile of 500 with a finished game left in its
// file (as older versions saved it on the way to the help) stays at 500.
TEST_F(FlowTest, ATableTheProfileCannotPayForGoesBackToTheMenu) {
  ASSERT_TRUE(CreateProfile("Ann"));
  Profile poor = TheProfileStore().currentProfile;
  poor.money = 500;
  StoreCurrentProfile(poor);
  TableState finished;
  finished.result = GameLost;
  SaveGameInProgress(finished);
  ASSERT_FALSE(HasGameToContinue());
  MakeTable(HoldemKind, 2);
  EXPECT_EQ(TheProfileStore().currentProfile.money, 500);
  EXPECT_TRUE(Requests().mainMenu);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(game->table.phase, 0) << "no hand is dealt";
  EXPECT_FALSE(game->Buttons.Button("Deal").visible);
  ResetScreenRequests();
}

}  // namespace
