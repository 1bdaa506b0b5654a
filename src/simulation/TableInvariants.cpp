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

namespace {

int32_t HighestOf(const TableState& table) {
  int32_t highest = 0;
  for (const Player& seat : table.players) highest = std::max(highest, seat.bet);
  return highest;
}

uint64_t DeckKey(const TableState& table) {
  uint64_t key = 1469598103934665603ull ^ uint64_t(table.phase);
  for (const Card& card : table.deck.cards) key = (key ^ uint64_t(card.rank * 4 + card.suit + 1)) * 1099511628211ull;
  return key ^ (uint64_t(table.deck.cards.size()) << 56);
}

// The limit bet of the round: the stake before the flop and on the flop (third and fourth street),
// twice the stake after; the flows number a round by the phase they deal next.
int32_t LimitUnit(const TableState& table) { return table.phase >= 5 ? 2 * table.stake : table.stake; }

std::string SeatText(int32_t seat) { return "seat " + std::to_string(seat); }

}  // namespace

void BettingJudge::StartRound(const TableState& table, const GameParams& params) {
  phase_ = table.phase;
  deckKey_ = DeckKey(table);
  fullRaise_ = 0;
  marks_.fill(-1);
  bringInSeat_ = 0;
  // Before the flop the big blind is the first bet; in Stud the bring-in has acted and is no bet.
  const bool firstRound = table.phase == 3;
  fullBets_ = firstRound && params.kind != StudKind ? 1 : 0;
  if (firstRound && params.kind == StudKind)
    for (const Player& seat : table.players)
      if (seat.bet > 0 && seat.seat >= 0 && seat.seat < 10) {
        bringInSeat_ = seat.seat;
        marks_[size_t(seat.seat)] = 0;
      }
}

std::string BettingJudge::BeforeAction(const TableState& table, int32_t index, const GameParams& params) {
  if (index < 0 || size_t(index) >= table.players.size()) return "a seat outside the table acts";
  if (table.phase != phase_ || DeckKey(table) != deckKey_) StartRound(table, params);
  const Player& seat = table.players[size_t(index)];
  before_ = Before();
  before_.seat = seat.seat;
  before_.highest = HighestOf(table);
  int64_t middle = table.pot.total;
  for (const Player& other : table.players) {
    middle += other.bet;
    if (&other != &seat && !other.folded && other.action != ActionAllIn) before_.opponentCanBet = true;
  }
  before_.potLimit = int64_t(before_.highest) + middle + (before_.highest - seat.bet);
  before_.ownMark = seat.seat >= 0 && seat.seat < 10 ? marks_[size_t(seat.seat)] : -1;
  if (!CardRoomRules(params)) return "";
  if (before_.ownMark >= 0 && seat.bet >= before_.highest)
    return SeatText(seat.seat) + (seat.seat == bringInSeat_ && before_.ownMark == 0 && fullBets_ == 0
                                      ? " acts again after its bring-in was only called"
                                      : " acts again after its action was closed");
  return "";
}

std::string BettingJudge::AfterAction(const TableState& table, int32_t index, const GameParams& params) {
  if (index < 0 || size_t(index) >= table.players.size()) return "";
  const Player& seat = table.players[size_t(index)];
  const int32_t highest = before_.highest;
  const int32_t total = seat.bet;
  if (seat.seat >= 0 && seat.seat < 10) marks_[size_t(seat.seat)] = HighestOf(table);
  if (total <= highest) return "";
  const std::string who = SeatText(seat.seat);
  const bool cardRoom = CardRoomRules(params);
  const bool limit = params.betType == LimitBetting;
  const int32_t unit = limit && cardRoom ? LimitUnit(table) : std::max(fullRaise_, table.stake);
  // The least full bet or raise: under the house rules twice the highest bet, or the stake; under
  // the card room's a bet below one full bet is completed (in limit always, else before a full bet).
  const bool completes = limit ? highest < unit : fullBets_ == 0 && highest < table.stake;
  const int64_t least = !cardRoom ? (highest > 0 ? 2 * int64_t(highest) : table.stake)
                        : completes ? (limit ? unit : table.stake)
                                    : int64_t(highest) + unit;
  // A pot smaller than the least bet still allows that bet.
  if (params.betType == PotLimitBetting && total > std::max(before_.potLimit, least))
    return who + " bets " + std::to_string(total) + " in a pot-limit game, above the pot limit of " +
           std::to_string(before_.potLimit);
  if (!cardRoom) return "";
  if (!before_.opponentCanBet) return who + " bets or raises with every opponent left all-in";
  const bool allIn = seat.money == 0;
  if (before_.ownMark >= 0 && highest - before_.ownMark < unit)
    return who + " raises again though the bets rose by less than a full raise since it acted";
  if (limit && fullBets_ >= 4) return who + " makes a fifth bet or raise in a limit round";
  if (limit && total != least && !allIn)
    return who + " bets to " + std::to_string(total) + " in a limit round where the bet is to " + std::to_string(least);
  if (!limit && total < least && !allIn)
    return who + " raises to " + std::to_string(total) + ", less than the least full raise to " + std::to_string(least);
  if (total >= least) {
    ++fullBets_;
    fullRaise_ = total - highest;
  }
  return "";
}
