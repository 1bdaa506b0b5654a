#include <algorithm>

#include "audio/Sound.h"
#include "base/Log.h"
#include "cards/TablePace.h"
#include "gfx/Numeric.h"
#include "handhistory/HandHistory.h"
#include "tablemodel/PlayerHandValue.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"

void TheGame::StepShowdown() {
  CollectBets();
  // Who shows is decided on the pots as they stand before the award.
  const std::vector<size_t> order = ShowOrder();
  const std::vector<bool> showing = Showing(order);
  AwardPots();
  RevealOrMuck(order, showing);
  std::vector<int32_t> seats;
  for (size_t i : order) seats.push_back(table.players[i].seat);
  TheHandHistory().ShowOrder(seats);
  TheHandHistory().HandEnded(table);
  table.phase = 0;
  RotateRight();
}

std::vector<size_t> TheGame::ShowOrder() const {
  const std::vector<Player>& seats = table.players;
  auto inHand = [&](int32_t number) {
    return std::find_if(seats.begin(), seats.end(), [&](const Player& p) { return p.seat == number && !p.folded; });
  };
  auto first = inHand(streetAggressor != 0 ? streetAggressor : streetOpener);
  if (first == seats.end()) first = std::find_if(seats.begin(), seats.end(), [](const Player& p) { return !p.folded; });
  std::vector<size_t> order;
  if (first == seats.end()) return order;
  const size_t start = size_t(first - seats.begin());
  for (size_t k = 0; k < seats.size(); ++k) {
    const size_t i = (start + k) % seats.size();
    if (!seats[i].folded) order.push_back(i);
  }
  return order;
}

// As in card rooms: with a seat all-in every hand is turned over; otherwise the first in the order
// shows and each after it shows only a hand that can still win a pot (one at least as good as the
// best shown among that pot's seats), and throws it away otherwise. A pot that only one seat can
// win (chips nobody called) gives no reason to show.
std::vector<bool> TheGame::Showing(const std::vector<size_t>& order) const {
  const bool allIn = std::any_of(table.players.begin(), table.players.end(),
                                 [](const Player& p) { return !p.folded && (p.action == ActionAllIn || p.money == 0); });
  std::vector<std::vector<HandValue>> pots;
  for (const SidePot& pot : table.pot.sidePots) {
    if (pot.amount <= 0) continue;
    const std::vector<HandValue> values = PotValues(pot.contributors);
    if (std::count_if(values.begin(), values.end(), [](HandValue v) { return v != 0; }) > 1) pots.push_back(values);
  }
  std::vector<HandValue> bestShown(pots.size(), 0);
  std::vector<bool> showing(order.size(), false);
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    bool canWin = false;
    for (size_t p = 0; p < pots.size(); ++p) canWin = canWin || (pots[p][i] != 0 && pots[p][i] >= bestShown[p]);
    showing[k] = allIn || k == 0 || canWin;
    if (!showing[k]) continue;
    for (size_t p = 0; p < pots.size(); ++p) bestShown[p] = std::max(bestShown[p], pots[p][i]);
  }
  return showing;
}

// The seats show or throw away their cards in the order, half a second apart. When everyone
// else folded nobody shows (the player's own Seven Card Stud cards are turned up for him).
void TheGame::RevealOrMuck(const std::vector<size_t>& order, const std::vector<bool>& showing) {
  double last = 0.5;
  if (OnlyOneLeft()) {
    for (Player& seat : table.players)
      if (params.kind == StudKind && seat.IsHuman()) seat.ShowCards(0.5);
  } else {
    for (size_t k = 0; k < order.size(); ++k) {
      Player& seat = table.players[order[k]];
      last = double(k + 1) * 0.5;
      if (showing[k])
        seat.ShowCards(last);
      else
        seat.ThrowAwayCards(last);
    }
  }
  for (Player& seat : table.players) seat.showdownTimer.Start(Paced(last));
}

int32_t TheGame::AwardPots() {
  int32_t lastWinner = 0;
  std::vector<int32_t> contributors;
  for (int32_t amount = table.pot.TakeLast(contributors); amount != -1; amount = table.pot.TakeLast(contributors))
    PayPot(amount, contributors, lastWinner);
  return lastWinner;
}

// The value of every seat for one pot: 0 for a seat that cannot win it. A seat still in the hand
// without a valued hand counts 1, so it beats the folded ones. A pot none of whose contributors is
// still in the hand goes to the best hand still in it.
std::vector<HandValue> TheGame::PotValues(const std::vector<int32_t>& contributors) const {
  auto valuesAmong = [&](auto contributed) {
    std::vector<HandValue> values;
    for (const Player& seat : table.players) {
      HandValue v = PlayerHandValue(seat, params.kind, OmahaRuleOf(params));
      if (v == 0 && !seat.folded) v = 1;
      if (seat.folded || !contributed(seat)) v = 0;
      values.push_back(v);
    }
    return values;
  };
  std::vector<HandValue> values = valuesAmong([&](const Player& seat) {
    return std::find(contributors.begin(), contributors.end(), seat.seat) != contributors.end();
  });
  if (std::all_of(values.begin(), values.end(), [](HandValue v) { return v == 0; }))
    values = valuesAmong([](const Player&) { return true; });
  return values;
}

// The best hand among the pot's contributors takes it; tied winners share, and the chips that do
// not divide go one each to the tied winners from the front of the turn order, so no chip is
// lost.
void TheGame::PayPot(int32_t amount, const std::vector<int32_t>& contributors, int32_t& lastWinner) {
  const std::vector<HandValue> values = PotValues(contributors);
  const HandValue best = *std::max_element(values.begin(), values.end());
  const int32_t winners = int32_t(std::count(values.begin(), values.end(), best));
  if (winners == 0 || amount <= 0) return;
  const std::vector<int32_t> eligible = EligibleSeats(values);
  const int32_t share = amount / winners;
  int32_t oddChips = amount % winners;
  for (size_t i = 0; i < table.players.size(); ++i) {
    if (values[i] != best) continue;
    int32_t paid = share + (oddChips > 0 ? 1 : 0);
    if (oddChips > 0) --oddChips;
    if (paid == 0) continue;
    Player& seat = table.players[i];
    seat.winner = true;
    seat.winTimer.Start(1.0);
    seat.money += paid;
    seat.awarded += paid;
    chips.Award(seat.seat, paid);
    TheHandHistory().PotShare(eligible, seat.seat, paid);
    lastWinner = std::max(lastWinner, int32_t(i));
  }
}

std::vector<int32_t> TheGame::EligibleSeats(const std::vector<HandValue>& values) const {
  std::vector<int32_t> seats;
  for (size_t i = 0; i < values.size() && i < table.players.size(); ++i)
    if (values[i] != 0) seats.push_back(table.players[i].seat);
  return seats;
}

void TheGame::RemoveBrokeSeats() {
  std::vector<Player>& seats = table.players;
  for (auto broke = std::find_if(seats.begin(), seats.end(), [](const Player& p) { return p.money <= 0; });
       broke != seats.end(); broke = std::find_if(seats.begin(), seats.end(), [](const Player& p) { return p.money <= 0; })) {
    if (broke->IsHuman()) table.result = GameLost;
    seats.erase(broke);
  }
}

bool TheGame::CheckGameEnd() {
  const std::vector<Player>& seats = table.players;
  auto human = std::find_if(seats.begin(), seats.end(), [](const Player& p) { return p.IsHuman(); });
  if (human == seats.end()) Log::Warning("The human's seat has left the table");
  if (human == seats.end() || human->money <= 0) {
    RecordGameEnd(false, 0, params, HandsPlayed(table, params), TheHandHistory().Tournament(), 0);
    table.result = GameLost;
    PlaySound("lose.wav");
    return true;
  }
  for (const Player& seat : seats)
    if (!seat.IsHuman() && seat.money != 0) return false;
  RecordGameEnd(true, PlayerCount(params) * StartMoney(params), params, HandsPlayed(table, params),
                TheHandHistory().Tournament(), human->money);
  table.result = GameWon;
  PlaySound("win.wav");
  return true;
}
