#include "table/HumanOdds.h"

#include <algorithm>

#include "ai/WinEstimate.h"
#include "base/Random.h"

namespace {

constexpr float OmahaTrialWeight = 0.8f;

// What the figure depends on, and the actions that should refresh it: the street, the cards the
// player sees, and every seat's part in the hand.
std::vector<int32_t> StateOf(const TableState& table) {
  std::vector<int32_t> state{table.phase, int32_t(table.board.cards.size())};
  for (const Player& seat : table.players) {
    state.insert(state.end(), {seat.seat, int32_t(seat.cards.size()), int32_t(seat.folded), seat.action, seat.bet});
    for (const Card& card : seat.cards) state.push_back(card.rank * 4 + card.suit);
  }
  return state;
}

const Player* HumanIn(const TableState& table) {
  auto human = std::find_if(table.players.begin(), table.players.end(), [](const Player& p) { return p.IsHuman(); });
  return human == table.players.end() ? nullptr : &*human;
}

}  // namespace

std::optional<float> HumanOdds::Chance(const TableState& table, const GameParams& params) {
  const Player* human = HumanIn(table);
  // Phases 0 and 1 lie between hands in every variant, and a finished game deals no more.
  if (!human || human->folded || human->cards.empty() || table.phase <= 1 || table.result != GameRunning)
    return std::nullopt;
  std::vector<int32_t> state = StateOf(table);
  if (state == lastState_) return lastChance_;
  lastState_ = std::move(state);

  // The estimate stores its figure in the seat it is given: it works on a copy.
  Player seat = *human;
  const int32_t inHand = int32_t(std::count_if(table.players.begin(), table.players.end(),
                                               [](const Player& p) { return !p.folded; }));
  const uint32_t gameState = RandomState();
  SetRandomState(seed_);
  float chance = 0;
  if (params.kind == StudKind) {
    const auto index = int32_t(human - table.players.data());
    chance = EstimateWinChanceStud(seat, table.players, index);
  } else {
    chance = EstimateWinChance(seat, inHand, params);
    // The computers count a won Omaha trial as 0.8, a caution of their own; the player is shown
    // the share of the trials his hand wins.
    if (params.kind == OmahaKind) chance = std::min(1.0f, chance / OmahaTrialWeight);
  }
  SetRandomState(gameState);
  ++estimates_;
  lastChance_ = chance;
  return lastChance_;
}
