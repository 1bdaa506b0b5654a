#include <numeric>

#include "TableFixture.h"
#include "profile/GamesRecord.h"
#include "profile/ProfileStore.h"
#include "table/HoldemGame.h"
#include "table/TableProfile.h"
#include "text/TextTable.h"

namespace {

Card Of(int32_t rank, int32_t suit) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  card.faceUp = true;
  return card;
}

// Hands over a board of 2h 7d 9c Js Kd: the ace high, the pair of kings, the pair of queens, and
// a second ace high that ties with the first.
const std::vector<Card> Board = {Of(2, 0), Of(7, 1), Of(9, 2), Of(11, 3), Of(13, 1)};
const std::vector<Card> AceHigh = {Of(14, 0), Of(3, 1)};
const std::vector<Card> AceHighToo = {Of(14, 2), Of(3, 3)};
const std::vector<Card> Kings = {Of(13, 0), Of(4, 1)};
const std::vector<Card> Queens = {Of(12, 0), Of(12, 1)};

struct AwardCase {
  const char* name;
  std::vector<std::vector<Card>> hands;     // seats in turn order; an empty hand has folded
  std::vector<int32_t> potAmounts;          // side pots from the first to the last
  std::vector<std::vector<int>> potIndices; // contributors of each pot, as indices in turn order
  std::vector<int32_t> gains;               // chips each seat wins
};

class AwardRules : public TableTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(AwardRules, PaysEveryPotToItsBestContributorsWithoutLosingAChip) {
  const AwardCase& c = GetParam();
  MakeTable(HoldemKind, int(c.hands.size()));
  TableState& table = game->table;
  for (size_t i = 0; i < c.hands.size(); ++i) {
    Player& seat = table.players[i];
    seat.money = 0;
    seat.cards = c.hands[i];
    seat.folded = c.hands[i].empty();
    if (!seat.folded) seat.boardCards = Board;
  }
  for (size_t p = 0; p < c.potAmounts.size(); ++p) {
    SidePot pot;
    pot.amount = c.potAmounts[p];
    for (int index : c.potIndices[p]) pot.contributors.push_back(table.players[size_t(index)].seat);
    table.pot.sidePots.push_back(pot);
  }
  game->AwardPots();
  std::vector<int32_t> gains;
  for (const Player& seat : table.players) gains.push_back(seat.money);
  EXPECT_EQ(gains, c.gains);
  EXPECT_EQ(std::accumulate(gains.begin(), gains.end(), 0),
            std::accumulate(c.potAmounts.begin(), c.potAmounts.end(), 0));
  for (size_t i = 0; i < gains.size(); ++i) EXPECT_EQ(table.players[i].winner, gains[i] > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Showdown, AwardRules,
    ::testing::Values(
        AwardCase{"TiedWinnersShareAndTheOddChipGoesToTheFirst", {AceHigh, AceHighToo, {}}, {101}, {{0, 1, 2}}, {51, 50, 0}},
        AwardCase{"APotSmallerThanItsWinnersPaysOneChipEach", {AceHigh, {}, AceHighToo}, {1}, {{0, 1, 2}}, {1, 0, 0}},
        // Seat 0 is all-in for the first pot only: its kings cannot win the second.
        AwardCase{"ACappedPotGoesOnlyToItsContributors", {Kings, Queens, AceHigh}, {300, 400}, {{0, 1, 2}, {1, 2}},
                  {300, 400, 0}},
        AwardCase{"APotOfFoldedSeatsGoesToTheBestHandLeft", {{}, Queens, Kings}, {40}, {{0}}, {0, 0, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

using ShowdownTest = TableTest;

TEST_F(ShowdownTest, EveryoneFoldsToOneSeatWhoWinsWithoutShowing) {
  MakeTable(HoldemKind, 3);
  computerDefault = ActionFold;
  humanButton = "Fold";
  DealHand();
  const TableState& table = game->table;
  const int32_t chips = [&] {
    int32_t sum = 0;
    for (const Player& seat : table.players) sum += seat.money + seat.bet;
    return sum;
  }();
  ASSERT_TRUE(RunUntil([&] { return table.phase == HoldemGame::BetweenHands; }));
  int winners = 0;
  int32_t after = 0;
  for (const Player& seat : table.players) {
    after += seat.money;
    if (!seat.winner) continue;
    ++winners;
    EXPECT_FALSE(seat.folded);
    EXPECT_FALSE(seat.cardsShown);
    EXPECT_FALSE(seat.mucked);
    for (const Card& card : seat.cards) EXPECT_FALSE(card.turnAfterMove || (card.faceUp && !seat.IsHuman()));
  }
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(after, chips);
}

struct EndCase {
  const char* name;
  bool humanBroke;
  int32_t result;
  const char* sound;
  int32_t moneyGain;   // in start moneys
  int32_t gamesWon;
};

class GameEnd : public TableTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, RecordsTheOutcomeInTheTableAndTheProfile) {
  const EndCase& c = GetParam();
  ASSERT_TRUE(CreateProfile("Ann"));
  Profile rich = TheProfileStore().currentProfile;
  rich.money = 12000;
  StoreCurrentProfile(rich);
  params.startMoneyIndex = 1;
  MakeTable(HoldemKind, 6);
  const int32_t moneyBefore = TheProfileStore().currentProfile.money;
  EXPECT_EQ(moneyBefore, 12000 - 10000);
  for (Player& seat : game->table.players) seat.money = seat.IsHuman() == c.humanBroke ? 0 : 60000;
  // Two doublings of the stake behind and three hands at the present one: 2 x 8 + 3 hands.
  game->table.stake = InitialStake(game->Params()) * 4;
  game->table.handsAtStake = 3;
  SetGamesRecordClock([]() -> int64_t { return 1798191012; });
  EXPECT_TRUE(game->CheckGameEnd());
  SetGamesRecordClock(nullptr);
  EXPECT_EQ(game->table.result, c.result);
  EXPECT_EQ(sounds.Count(c.sound), 1);
  const Profile& profile = TheProfileStore().currentProfile;
  EXPECT_EQ(profile.money, moneyBefore + c.moneyGain * 10000);
  EXPECT_EQ(profile.gamesPlayed, 1);
  EXPECT_EQ(profile.gamesWon, c.gamesWon);
  EXPECT_EQ(TheProfileStore().profiles[0], profile);
  // Written at once, and never to be continued, however the table is left afterwards.
  ProfileStore onDisk;
  LoadProfile(onDisk);
  EXPECT_EQ(onDisk.currentProfile, profile);
  EXPECT_FALSE(HasGameToContinue(onDisk));
  // And the game joins the profile's record of finished games.
  const GamesRecord record = ReadGamesRecord(GamesRecordPathOf("Ann"));
  ASSERT_EQ(record.games.size(), 1u);
  const FinishedGame& finished = record.games[0];
  EXPECT_EQ(finished.endTime, 1798191012);
  EXPECT_EQ(finished.kind, HoldemKind);
  EXPECT_EQ(finished.seats, 6);
  EXPECT_EQ(finished.startMoney, 10000);
  EXPECT_EQ(finished.won, c.result == GameWon);
  EXPECT_EQ(finished.hands, 2 * game->Params().maxRaises + 3);
  EXPECT_EQ(finished.moneyAfter, profile.money);
}

INSTANTIATE_TEST_SUITE_P(Showdown, GameEnd,
                         ::testing::Values(EndCase{"Lost", true, GameLost, "lose.wav", 0, 0},
                                           EndCase{"Won", false, GameWon, "win.wav", 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowdownTest, AGameGoesOnWhileAnotherSeatHasMoney) {
  MakeTable(HoldemKind, 3);
  game->table.players[size_t(IndexOfSeat(HumanSeat) == 0 ? 1 : 0)].money = 0;
  EXPECT_FALSE(game->CheckGameEnd());
  EXPECT_EQ(game->table.result, GameRunning);
}

TEST_F(ShowdownTest, BrokeSeatsLeaveAtTheNextHand) {
  MakeTable(HoldemKind, 4);
  const int broke = IndexOfSeat(HumanSeat) == 0 ? 1 : 0;
  const int32_t brokeSeat = game->table.players[size_t(broke)].seat;
  game->table.players[size_t(broke)].money = 0;
  DealHand();
  EXPECT_EQ(game->table.players.size(), 3u);
  EXPECT_EQ(IndexOfSeat(brokeSeat), -1);
  EXPECT_EQ(game->table.result, GameRunning);
}

struct SeatsCase {
  int players;
  std::vector<int32_t> seats;
};

class SeatSetUp : public TableTest, public ::testing::WithParamInterface<SeatsCase> {};

TEST_P(SeatSetUp, TheSeatTableGivesThePlaces) {
  MakeTable(HoldemKind, GetParam().players);
  std::vector<int32_t> seats;
  for (const Player& seat : game->table.players) seats.push_back(seat.seat);
  std::sort(seats.begin(), seats.end());
  EXPECT_EQ(seats, GetParam().seats);
  for (const Player& seat : game->table.players) {
    EXPECT_EQ(seat.money, StartMoney(params));
    EXPECT_FLOAT_EQ(seat.cardScale.x, seat.IsHuman() ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(seat.maxCards, 2.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SeatSetUp,
                         ::testing::Values(SeatsCase{2, {2, 6}}, SeatsCase{3, {2, 5, 7}}, SeatsCase{5, {2, 3, 5, 7, 9}},
                                           SeatsCase{8, {2, 3, 4, 5, 6, 7, 8, 9}}));

TEST_F(ShowdownTest, ComputerSeatsNeverShareANameNorTakeTheHumans) {
  ASSERT_TRUE(CreateProfile("Ann Lee"));
  for (const char* name : {"Ann", "Bo"}) TheTextTable().Insert("PLAYERNAME", 0, name);
  for (const char* name : {"Lee", "Kim", "Roe", "Fox"}) TheTextTable().Insert("PLAYERSURNAME", 0, name);
  MakeTable(HoldemKind, 8);
  std::vector<std::string> names;
  for (const Player& seat : game->table.players) names.push_back(seat.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  EXPECT_EQ(Human().name, "Ann Lee");
}

TEST_F(ShowdownTest, WithoutNameListsSeatsAreCalledByTheirNumber) {
  MakeTable(HoldemKind, 3);
  for (const Player& seat : game->table.players)
    EXPECT_EQ(seat.name, seat.IsHuman() ? std::string() : std::to_string(seat.seat));
  TheTextTable().Clear();  // the lookups above left an empty entry
  TheTextTable().Insert("SeatName", 17, "Player %i (%s)");
  MakeTable(HoldemKind, 3);
  for (const Player& seat : game->table.players)
    if (!seat.IsHuman()) {
      EXPECT_EQ(seat.name, "Player " + std::to_string(seat.seat) + " (%s)") << "the text is not a format";
    }
}

}  // namespace
