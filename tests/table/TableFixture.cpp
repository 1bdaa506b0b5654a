#include "TableFixture.h"

#include "base/Random.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"

std::deque<int32_t> TableTest::computerCodes;
int32_t TableTest::computerDefault = ActionCall;
std::vector<ActRecord> TableTest::acts;

int32_t ActAsTheButtonsWould(Player& player, int32_t highest, int32_t stake, int32_t code, int32_t activeCount,
                             bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (code == ActionRaise && highest == 0) return DefaultTableAction()(player, stake, stake, 0, true, ActionBet,
                                                                        activeCount, hurried, table, index, params);
  if (code == ActionRaise) highest *= 2;
  return DefaultTableAction()(player, highest, stake, 0, true, code, activeCount, hurried, table, index, params);
}

namespace {

int32_t ScriptedAct(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                    int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  int32_t chosen = code;
  if (!isHuman) {
    chosen = TableTest::computerDefault;
    if (!TableTest::computerCodes.empty()) {
      chosen = TableTest::computerCodes.front();
      TableTest::computerCodes.pop_front();
    }
    // A computer told that raising is over calls instead.
    if (code == 4 && chosen == ActionRaise) chosen = ActionCall;
  }
  const int32_t result =
      isHuman ? DefaultTableAction()(player, highest, stake, potTotal, true, chosen, activeCount, hurried, table, index,
                                     params)
              : ActAsTheButtonsWould(player, highest, stake, chosen, activeCount, hurried, table, index, params);
  TableTest::acts.push_back({player.seat, index, highest, code, table.raises, isHuman, result});
  return result;
}

}  // namespace

TableTest::TableTest() : scripted(ScriptedAct) {
  computerCodes.clear();
  computerDefault = ActionCall;
  acts.clear();
  TheTextTable().Clear();
  ResetProfileStore();
}

TableTest::~TableTest() {
  TheTextTable().Clear();
  ResetProfileStore();
}

TheGame& TableTest::MakeTable(GameKind kind, int players, int32_t betType, uint32_t seed) {
  SeedRandom(seed);
  params.kind = kind;
  params.betType = betType;
  params.playersIndex = players - 2;
  TheProfileStore().params = params;
  screen = MakeTableScreen(kind);
  game = static_cast<TheGame*>(screen.get());
  return *game;
}

void TableTest::Frame() {
  if (game->Buttons.IsEnabled("Call")) game->Buttons.Press(humanButton);
  // A fold when checking is free asks first: the script meant it.
  if (game->Buttons.IsEnabled("FoldYes")) game->Buttons.Press("FoldYes");
  clock.Advance(0.3);
  game->Update();
}

void TableTest::DealHand() {
  ASSERT_TRUE(RunUntil([&] { return game->Buttons.Button("Deal").visible; }));
  game->Buttons.Press("Deal");
  ASSERT_TRUE(RunUntil([&] { return game->table.bettingOpen; }));
}

int TableTest::IndexOfSeat(int32_t seatNumber) const {
  for (size_t i = 0; i < game->table.players.size(); ++i)
    if (game->table.players[i].seat == seatNumber) return int(i);
  return -1;
}

Player& TableTest::Human() { return game->table.players[size_t(IndexOfSeat(HumanSeat))]; }
