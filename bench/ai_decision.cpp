// Time of one computer decision: the strength estimate (1000 simulated deals) of a Texas Hold'em
// player against seven opponents before the flop, of an Omaha player against seven, and of a Seven
// Card Stud player with eight seats on fourth street; and a whole computer turn in Hold'em, by a
// classic and by a strong player side by side (the same seats, cards and bets), and the strong
// player's turn on the flop against seats whose raises and calls narrow their ranges, in Hold'em
// and in Omaha. The computer turns are measured under the house rules (argument 0), the card-room
// rules (1) and pot-limit betting (2) with the same cards and bets; a classic player's Omaha turn
// on the turn (four board cards) shows the card-room rule's exactly two own and three board cards.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/PlayerAct.h"
#include "ai/TableOpponents.h"
#include "ai/WinEstimate.h"
#include "base/Random.h"
#include "cards/Deck.h"
#include "cards/HandEvaluator.h"
#include "tablemodel/TableState.h"

namespace {

// The bettings by the benchmark's argument: 0 house no-limit, 1 card-room no-limit, 2 house
// pot-limit.
void SetRules(GameParams& params, int64_t rules) {
  params.betType = rules == 2 ? PotLimitBetting : NoLimitBetting;
  params.rules = rules == 1 ? TableRules::CardRoom : TableRules::House;
}

void ByRules(benchmark::internal::Benchmark* bench) {
  bench->ArgName("rules")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}

// Eight seats, each dealt `ownCards` cards from a shuffled deck.
TableState DealtTable(int ownCards) {
  SeedRandom(2024);
  Deck deck;
  deck.Build();
  TableState table;
  table.players.resize(8);
  for (size_t seat = 0; seat < table.players.size(); ++seat) {
    Player& player = table.players[seat];
    player.seat = seat == 0 ? HumanSeat : int32_t(seat) + 2;
    player.money = 1000;
    for (int k = 0; k < ownCards; ++k) player.cards.push_back(deck.TakeTop());
  }
  return table;
}

void BM_EstimateHoldemSevenOpponentsPreflop(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(2);
  GameParams params;
  params.kind = HoldemKind;
  for (auto _ : state) benchmark::DoNotOptimize(EstimateWinChance(table.players[1], 8, params));
}
BENCHMARK(BM_EstimateHoldemSevenOpponentsPreflop)->Unit(benchmark::kMicrosecond);

void BM_EstimateOmahaSevenOpponentsPreflop(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(4);
  GameParams params;
  params.kind = OmahaKind;
  for (auto _ : state) benchmark::DoNotOptimize(EstimateWinChance(table.players[1], 8, params));
}
BENCHMARK(BM_EstimateOmahaSevenOpponentsPreflop)->Unit(benchmark::kMicrosecond);

void BM_EstimateStudEightSeatsFourthStreet(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(4);
  for (auto _ : state) benchmark::DoNotOptimize(EstimateWinChanceStud(table.players[1], table.players, 1));
}
BENCHMARK(BM_EstimateStudEightSeatsFourthStreet)->Unit(benchmark::kMicrosecond);

// A whole computer turn with nothing to match (it checks or bets); the stack is restored after it.
void BM_ComputerTurnHoldemSevenOpponentsPreflop(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(2);
  GameParams params;
  params.kind = HoldemKind;
  SetRules(params, state.range(0));
  Player& player = table.players[1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerAct(player, 0, 10, 0, false, 0, 8, false, table, 1, params));
    player.money = 1000;
    player.bet = 0;
  }
}
BENCHMARK(BM_ComputerTurnHoldemSevenOpponentsPreflop)->Apply(ByRules);

// A classic Omaha player on the turn against seven, nothing to match.
void BM_ComputerTurnOmahaSevenOpponentsTurn(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(4);
  SeedRandom(11);
  Deck deck;
  deck.Build();
  for (int k = 0; k < 4;) {
    const Card card = deck.TakeTop();
    bool held = false;
    for (const Player& seat : table.players)
      for (const Card& own : seat.cards) held |= SameCard(own, card);
    if (held) continue;
    table.board.cards.push_back(card);
    for (Player& seat : table.players) seat.boardCards.push_back(card);
    ++k;
  }
  GameParams params;
  params.kind = OmahaKind;
  SetRules(params, state.range(0));
  Player& player = table.players[1];
  const Player before = player;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerAct(player, 0, 10, 400, false, 0, 8, false, table, 1, params));
    player = before;
  }
}
BENCHMARK(BM_ComputerTurnOmahaSevenOpponentsTurn)->Apply(ByRules);

void BM_StrongComputerTurnHoldemSevenOpponentsPreflop(benchmark::State& state) {
  PrepareHandEvaluator();
  TableState table = DealtTable(2);
  GameParams params;
  params.kind = HoldemKind;
  SetRules(params, state.range(0));
  Player& player = table.players[1];
  TheTableOpponents().Clear();
  TheTableOpponents().SetSeat(player.seat, true, StrongStyle::Solid);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerAct(player, 0, 10, 0, false, 0, 8, false, table, 1, params));
    player.money = 1000;
    player.bet = 0;
  }
  TheTableOpponents().Clear();
}
BENCHMARK(BM_StrongComputerTurnHoldemSevenOpponentsPreflop)->Apply(ByRules);

// On the flop, facing a bet: two seats raised before the flop, one of them bet the flop, the
// others called, so every range is read from the notes (Hold'em with two own cards, Omaha with
// four).
void StrongTurnOnTheFlopWithRanges(benchmark::State& state, GameKind kind) {
  const int64_t rules = state.range(0);
  PrepareHandEvaluator();
  TableState table = DealtTable(kind == OmahaKind ? 4 : 2);
  Deck deck;
  SeedRandom(7);
  deck.Build();
  TableOpponents& notes = TheTableOpponents();
  notes.Clear();
  for (int k = 0; k < 3;) {
    const Card card = deck.TakeTop();
    bool held = false;
    for (const Player& seat : table.players)
      for (const Card& own : seat.cards) held |= SameCard(own, card);
    if (held) continue;
    table.board.cards.push_back(card);
    for (Player& seat : table.players) seat.boardCards.push_back(card);
    ++k;
  }
  for (size_t k = 0; k < table.players.size(); ++k) {
    const int32_t seat = table.players[k].seat;
    notes.Note(seat, 0, k < 2 ? ActionRaise : ActionCall, 10, k < 2);
    if (k != 1) notes.Note(seat, 1, k == 0 ? ActionBet : ActionCall, k == 0 ? 0 : 40, k == 0);
    table.players[k].bet = k == 0 || k > 1 ? 40 : 0;
  }
  GameParams params;
  params.kind = kind;
  SetRules(params, rules);
  Player& player = table.players[1];
  notes.SetSeat(player.seat, true, StrongStyle::Solid);
  const Player before = player;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerAct(player, 40, 10, 600, false, 0, 8, false, table, 1, params));
    // A fold throws the cards away: the seat is dealt them again.
    player = before;
  }
  notes.Clear();
}

void BM_StrongComputerTurnHoldemFlopWithRanges(benchmark::State& state) {
  StrongTurnOnTheFlopWithRanges(state, HoldemKind);
}
BENCHMARK(BM_StrongComputerTurnHoldemFlopWithRanges)->Apply(ByRules);

void BM_StrongComputerTurnOmahaFlopWithRanges(benchmark::State& state) {
  StrongTurnOnTheFlopWithRanges(state, OmahaKind);
}
BENCHMARK(BM_StrongComputerTurnOmahaFlopWithRanges)->Apply(ByRules);

}  // namespace
