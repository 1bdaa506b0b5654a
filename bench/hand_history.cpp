// The cost of the hand history at the table, for a busy hand: eight seats, every seat calling the
// big blind and checking on every street, a showdown of all eight. BM_HandEvents is the work
// spread over the hand (every post, street and action noted as it happens); BM_HandEnd is the
// work of the one frame in which the hand ends: the whole text and its append to the day's file
// (in a scratch folder).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/Random.h"
#include "handhistory/HandHistory.h"
#include "tablemodel/TableState.h"

namespace {

TableState BusyTable() {
  TableState table;
  table.stake = 10;
  SeedRandom(3);
  table.deck.Build();
  for (int32_t seat = 2; seat <= 9; ++seat) {
    Player player;
    player.seat = seat;
    player.name = "Player " + std::to_string(seat);
    player.money = player.moneyAtHandStart = 1000;
    table.players.push_back(player);
  }
  table.players[0].dealer = true;
  table.players[1].smallBlind = true;
  table.players[2].bigBlind = true;
  return table;
}

void PutTo(HandHistory& history, Player& seat, int32_t bet) {
  seat.money -= bet - seat.bet;
  seat.bet = bet;
  history.Acted(seat);
}

// Every event of the hand up to its end.
void PlayHand(HandHistory& history, TableState& table, const GameParams& params) {
  history.HandStarted(table, params);
  table.players[1].bet = 5;
  table.players[1].money -= 5;
  history.Posted(table.players[1], ForcedBet::SmallBlind);
  table.players[2].bet = 10;
  table.players[2].money -= 10;
  history.Posted(table.players[2], ForcedBet::BigBlind);
  for (int round = 0; round < 2; ++round)
    for (Player& seat : table.players) seat.cards.push_back(table.deck.TakeTop());
  history.StreetDealt(table);
  for (Player& seat : table.players) PutTo(history, seat, 10);
  for (int street = 0; street < 3; ++street) {
    history.BetsCollected();
    for (Player& seat : table.players) seat.bet = 0;
    for (int k = 0; k < (street == 0 ? 3 : 1); ++k) {
      table.board.cards.push_back(table.deck.TakeTop());
      for (Player& seat : table.players) seat.boardCards.push_back(table.board.cards.back());
    }
    history.StreetDealt(table);
    for (Player& seat : table.players) history.Acted(seat);
  }
  history.BetsCollected();
  std::vector<int32_t> everyone;
  for (const Player& seat : table.players) everyone.push_back(seat.seat);
  history.PotShare(everyone, table.players[0].seat, 80);
  for (Player& seat : table.players) seat.cardsShown = true;
}

class ScratchHistory {
 public:
  ScratchHistory() : folder_((std::filesystem::temp_directory_path() / "poker_bench_hand_history").string()) {
    history.SetFolder(folder_);
    history.TableOpened(BusyTable(), false, "Bench");
  }
  ~ScratchHistory() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  HandHistory history;

 private:
  std::string folder_;
};

void BM_HandEvents(benchmark::State& state) {
  ScratchHistory scratch;
  const TableState start = BusyTable();
  const GameParams params;
  for (auto _ : state) {
    TableState table = start;
    PlayHand(scratch.history, table, params);
    benchmark::DoNotOptimize(scratch.history.HandInProgress());
  }
}
BENCHMARK(BM_HandEvents)->Unit(benchmark::kMicrosecond);

void BM_HandEnd(benchmark::State& state) {
  ScratchHistory scratch;
  const TableState start = BusyTable();
  const GameParams params;
  for (auto _ : state) {
    state.PauseTiming();
    TableState table = start;
    PlayHand(scratch.history, table, params);
    state.ResumeTiming();
    scratch.history.HandEnded(table);
  }
}
BENCHMARK(BM_HandEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
