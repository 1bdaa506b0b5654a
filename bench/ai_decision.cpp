// Time of one computer decision: the strength estimate (1000 simulated deals) of a Texas Hold'em
// player against seven opponents before the flop, of an Omaha player against seven, and of a Seven
// Card Stud player with eight seats on fourth street; and a whole computer turn in Hold'em, by a
// classic and by a strong player side by side (the same seats, cards and bets), and the strong
// player's turn on the flop against seats whose raises and calls narrow their ranges, in Hold'em
// and in Omaha. The computer turns are measured under the house rules (argument 0), the card-room
// rules (1) and pot-limit betting (2) with the same cards and bets; a classic player's Omaha turn
// on the turn (four board cards) shows the card-room rule's exactly two own and three board cards.
//
// Then the matrix of whole computer turns: both levels x the three games x the first and a later
// round x 1, 3 and 7 opponents x limit, no-limit and pot-limit, each cell over the same sixteen
// deals in turn, and a summary of the strong turn's cost against the classic one per cell.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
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

// `count` board cards from a deck shuffled with `seed`, none of them a card a seat holds; every
// seat gets its copies.
void DealBoard(TableState& table, int count, uint32_t seed) {
  SeedRandom(seed);
  Deck deck;
  deck.Build();
  for (int k = 0; k < count;) {
    const Card card = deck.TakeTop();
    bool held = false;
    for (const Player& seat : table.players)
      for (const Card& own : seat.cards) held |= SameCard(own, card);
    if (held) continue;
    table.board.cards.push_back(card);
    for (Player& seat : table.players) seat.boardCards.push_back(card);
    ++k;
  }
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
  DealBoard(table, 4, 11);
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
  DealBoard(table, 3, 7);
  TableOpponents& notes = TheTableOpponents();
  notes.Clear();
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

// ---- the matrix ----

constexpr int MatrixDeals = 16;
constexpr int32_t MatrixStake = 10;

const char* GameName(GameKind kind) { return kind == OmahaKind ? "omaha" : kind == StudKind ? "stud" : "holdem"; }
const char* StructureName(int32_t betType) {
  return betType == LimitBetting ? "limit" : betType == NoLimitBetting ? "no-limit" : "pot-limit";
}

// A seat seen for 40 hands playing about as the computer players do.
SeatRecord SeenSeat() {
  SeatRecord record;
  record.hands = 40;
  record.played = 14;
  record.raisedHands = 5;
  record.laterActs = 30;
  record.laterBets = 9;
  record.facedBets = 16;
  record.foldsToBets = 6;
  record.facedRaises = 12;
  record.foldsToRaises = 5;
  return record;
}

// One spot of a cell: the seat at index 1 is to act. In the first round the seat before it
// raised and the rest have yet to act; in the later round (the flop, Stud's fourth street) that
// seat raised the first round and bet this one, the others called the first round.
struct MatrixSpot {
  TableState table;
  std::vector<SeatRecord> records;   // by index in table.players
  int32_t highest = 0;
  int32_t potTotal = 0;
};

MatrixSpot MakeSpot(GameKind kind, bool later, int opponents, uint32_t deal) {
  MatrixSpot spot;
  SeedRandom(1000 + deal);
  Deck deck;
  deck.Build();
  TableState& table = spot.table;
  table.stake = MatrixStake;
  table.players.resize(size_t(opponents) + 1);
  const int own = kind == StudKind ? (later ? 4 : 3) : kind == OmahaKind ? 4 : 2;
  for (size_t k = 0; k < table.players.size(); ++k) {
    Player& seat = table.players[k];
    seat.seat = k == 0 ? HumanSeat : int32_t(k) + 2;
    seat.money = 1000;
    for (int c = 0; c < own; ++c) seat.cards.push_back(deck.TakeTop());
  }
  if (later && kind != StudKind)
    for (int c = 0; c < 3; ++c) {
      const Card card = deck.TakeTop();
      table.board.cards.push_back(card);
      for (Player& seat : table.players) seat.boardCards.push_back(card);
    }
  for (size_t k = 0; k < table.players.size(); ++k) {
    SeatRecord record = SeenSeat();
    if (k == 0) {
      record.rounds[0].action = RoundAction::Bet;
      if (later) record.rounds[1].action = RoundAction::Bet;
      table.players[k].bet = later ? 4 * MatrixStake : 2 * MatrixStake;
    } else if (later) {
      record.rounds[0].action = RoundAction::Called;
    }
    spot.records.push_back(record);
  }
  spot.highest = table.players[0].bet;
  table.pot.total = later ? 20 * MatrixStake : MatrixStake;
  spot.potTotal = table.pot.total + spot.highest;
  return spot;
}

void MatrixTurn(benchmark::State& state, bool strong, GameKind kind, bool later, int opponents, int32_t betType) {
  PrepareHandEvaluator();
  std::vector<MatrixSpot> spots;
  for (int d = 0; d < MatrixDeals; ++d) spots.push_back(MakeSpot(kind, later, opponents, uint32_t(d)));
  TableOpponents& notes = TheTableOpponents();
  notes.Clear();
  for (size_t k = 0; k < spots[0].table.players.size(); ++k) notes.SetSeat(spots[0].table.players[k].seat, false, StrongStyle::Solid);
  notes.SetSeat(spots[0].table.players[1].seat, strong, StrongStyle::Solid);
  GameParams params;
  params.kind = kind;
  params.betType = betType;
  const int32_t inHand = opponents + 1;
  int d = 0;
  for (auto _ : state) {
    MatrixSpot& spot = spots[size_t(d)];
    TableState& table = spot.table;
    for (size_t k = 0; k < table.players.size(); ++k) notes.RestoreNotes(table.players[k].seat, spot.records[k]);
    const Player before = table.players[1];
    benchmark::DoNotOptimize(
        PlayerAct(table.players[1], spot.highest, MatrixStake, spot.potTotal, false, 0, inHand, false, table, 1, params));
    table.players[1] = before;
    d = (d + 1) % MatrixDeals;
  }
  notes.Clear();
}

std::string CellName(GameKind kind, bool later, int opponents, int32_t betType) {
  return std::string(GameName(kind)) + "/" + (later ? "later" : "first") + "/" + std::to_string(opponents) + "opp/" +
         StructureName(betType);
}

void RegisterMatrix() {
  for (GameKind kind : {HoldemKind, OmahaKind, StudKind})
    for (bool later : {false, true})
      for (int opponents : {1, 3, 7})
        for (int32_t betType : {LimitBetting, NoLimitBetting, PotLimitBetting})
          for (bool strong : {false, true})
            benchmark::RegisterBenchmark(
                ((strong ? "Matrix/strong/" : "Matrix/classic/") + CellName(kind, later, opponents, betType)).c_str(),
                [=](benchmark::State& state) { MatrixTurn(state, strong, kind, later, opponents, betType); })
                ->Unit(benchmark::kMicrosecond);
}

// Prints as the console does and keeps each matrix cell's time for the summary.
class MatrixReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Summary() const {
    std::printf("\nstrong / classic per turn (us of CPU time), by game, round, opponents and structure:\n");
    int cells = 0, within = 0;
    double worst = 0;
    for (const auto& [name, classic] : times) {
      const std::string prefix = "Matrix/classic/";
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string cell = name.substr(prefix.size());
      const auto strong = times.find("Matrix/strong/" + cell);
      if (strong == times.end() || classic <= 0) continue;
      const double ratio = strong->second / classic;
      std::printf("  %-28s classic %7.1f  strong %7.1f  %5.2fx\n", cell.c_str(), classic, strong->second, ratio);
      ++cells;
      within += ratio <= 2.0;
      worst = std::max(worst, ratio);
    }
    if (cells > 0) std::printf("%d of %d cells at most 2x; the most %.2fx\n", within, cells, worst);
  }

 private:
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterMatrix();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MatrixReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summary();
  benchmark::Shutdown();
  return 0;
}
