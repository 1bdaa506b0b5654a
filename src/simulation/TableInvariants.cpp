#include "simulation/TableInvariants.h"

#include <algorithm>

int64_t ChipsOnTable(const TableState& table) {
  int64_t chips = table.pot.Unawarded();
  for (const Player& seat : table.players) chips += int64_t(seat.money) + seat.bet;
  return chips;
}

std::string BrokenMoneyRule(const TableState& table, int32_t profileMoney, int64_t total) {
  if (profileMoney < 0) return "the profile's money is negative: " + std::to_string(profileMoney);
  const int64_t sum = ChipsOnTable(table) + profileMoney;
  if (sum != total)
    return "table chips and profile money add up to " + std::to_string(sum) + ", not " + std::to_string(total);
  return "";
}

std::string BrokenPayoutRule(const TableState& table, int32_t profileMoney, int64_t total) {
  if (profileMoney < 0) return "the profile's money is negative: " + std::to_string(profileMoney);
  const int64_t expected = table.result == GameWon ? total : total - ChipsOnTable(table);
  if (profileMoney != expected)
    return "the game paid the profile " + std::to_string(profileMoney) + ", not " + std::to_string(expected);
  return "";
}

// The bets of the round are checked as they will lie once collected: chips a seat folded are
// already in a pot while the bets of the others are still in front of them.
std::string BrokenPotRule(const TableState& table) {
  Pot collected = table.pot;
  for (const Player& seat : table.players) collected.Add(seat.seat, seat.bet);
  for (const SidePot& side : collected.sidePots) {
    if (side.amount <= 0) continue;
    const bool winnable = std::any_of(table.players.begin(), table.players.end(), [&](const Player& seat) {
      return !seat.folded &&
             std::find(side.contributors.begin(), side.contributors.end(), seat.seat) != side.contributors.end();
    });
    if (!winnable) return "a pot of " + std::to_string(side.amount) + " no seat still in the hand can win";
  }
  return "";
}

// The award pays all-in seats while their action still says all-in, so the rule holds while chips
// are in play: in a bet or in a pot. (The awarding flag would say the same, but it is not stored,
// and a table read back between hands has lost it.)
std::string BrokenAllInRule(const TableState& table) {
  const bool inPlay = table.pot.Unawarded() > 0 ||
                      std::any_of(table.players.begin(), table.players.end(), [](const Player& p) { return p.bet > 0; });
  if (!inPlay) return "";
  for (const Player& seat : table.players)
    if (seat.action == ActionAllIn && seat.money != 0)
      return "seat " + std::to_string(seat.seat) + " is all-in with " + std::to_string(seat.money) + " left";
  return "";
}
