#include "TableFixture.h"

#include "ai/WinEstimate.h"
#include "base/Random.h"

namespace {

// The table's own decision, not the script: what a computer seat estimates when it acts.
int32_t RealDecision(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                     int32_t inHandCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  return DefaultTableAction()(player, highest, stake, potTotal, isHuman, code, inHandCount, hurried, table, index,
                              params);
}

struct EstimateCase {
  const char* name;
  GameKind kind;
  int players;
  int allInComputers;  // besides the human, computer seats all-in before the deciding one acts
};

class ComputerEstimate : public TableTest, public ::testing::WithParamInterface<EstimateCase> {};

// The deciding seat faces the human's all-in (and maybe other all-ins): every seat still in the
// hand is an opponent, so its estimate is the one against that many hands, not the lone 1.
TEST_P(ComputerEstimate, AllInSeatsAreOpponents) {
  const EstimateCase& c = GetParam();
  MakeTable(c.kind, c.players);
  DealHand();
  ScopedTableAction real(RealDecision);
  TableState& table = game->table;
  std::vector<int> computers;
  for (size_t i = 0; i < table.players.size(); ++i) {
    Player& seat = table.players[i];
    if (seat.IsHuman() || int(computers.size()) < 1 + c.allInComputers) {
      if (!seat.IsHuman()) computers.push_back(int(i));
      if (seat.IsHuman() || computers.size() > 1) {
        seat.PostTo(seat.bet + seat.money);
        table.pot.AddSidePot(seat.bet);
      }
    } else {
      seat.folded = true;
    }
  }
  const int decider = computers.front();
  Player& computer = table.players[size_t(decider)];
  table.current = decider;
  const int32_t inHand = 2 + c.allInComputers;

  Player reference = computer;
  SeedRandom(99);
  const float expected = c.kind == StudKind ? EstimateWinChanceStud(reference, table.players, decider)
                                            : EstimateWinChance(reference, inHand, game->Params());
  Player alone = computer;
  SeedRandom(99);
  const float unopposed = c.kind == StudKind ? 1.0f : EstimateWinChance(alone, 1, game->Params());

  SeedRandom(99);
  game->ComputerTurn(game->HighestBet());
  EXPECT_FLOAT_EQ(computer.winEstimate, expected);
  EXPECT_LT(computer.winEstimate, unopposed);
}

INSTANTIATE_TEST_SUITE_P(Table, ComputerEstimate,
                         ::testing::Values(EstimateCase{"HoldemHeadsUp", HoldemKind, 2, 0},
                                           EstimateCase{"HoldemTwoAllIns", HoldemKind, 4, 1},
                                           EstimateCase{"OmahaHeadsUp", OmahaKind, 2, 0},
                                           EstimateCase{"OmahaThreeAllIns", OmahaKind, 5, 2},
                                           EstimateCase{"StudHeadsUp", StudKind, 2, 0},
                                           EstimateCase{"StudTwoAllIns", StudKind, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
