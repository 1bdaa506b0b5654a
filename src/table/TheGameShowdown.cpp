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
  RevealOrMuck(AwardPots());
  TheHandHistory().HandEnded(table);
  table.phase = 0;
  RotateRight();
}

// Every seat up to the last pot winner shows, the human whenever more than one seat is left (in
// Seven Card Stud always); a computer seat after the last winner shows one time in four and
// otherwise throws its cards away. The reveals follow one another half a second apart.
void TheGame::RevealOrMuck(int32_t lastWinner) {
  const bool contested = !OnlyOneLeft();
  int active = 0;
  for (size_t i = 0; i < table.players.size(); ++i) {
    Player& seat = table.players[i];
    if (!seat.folded) ++active;
    const double delay = active * 0.5;
    const bool chance = int(RandomUpTo(4)) == 0;
    if (params.kind == StudKind && seat.IsHuman()) seat.ShowCards(delay);
    if (chance || int32_t(i) <= lastWinner || seat.IsHuman()) {
      if (contested) seat.ShowCards(delay);
    } else if (!seat.folded) {
      seat.ThrowAwayCards(delay);
    }
  }
  for (Player& seat : table.players) seat.showdownTimer.Start(Paced(active * 0.5));
}

int32_t TheGame::AwardPots() {
  int32_t lastWinner = 0;
  std::vector<int32_t> contributors;
  for (int32_t amount = table.pot.TakeLast(contributors); amount != -1; amount = table.pot.TakeLast(contributors))
    PayPot(amount, contributors, lastWinner);
  return lastWinner;
}

// The value of every seat for one pot: 0 for a seat that cannot win it. A seat still in the hand
// without a valued hand counts 1, so it beats the folded ones.
std::vector<HandValue> TheGame::PotValues(const std::vector<int32_t>& contributors) const {
  std::vector<HandValue> values;
  for (const Player& seat : table.players) {
    HandValue v = PlayerHandValue(seat, params.kind);
    if (v == 0 && !seat.folded) v = 1;
    if (seat.folded && v != 0) v = 0;
    if (std::find(contributors.begin(), contributors.end(), seat.seat) == contributors.end()) v = 0;
    values.push_back(v);
  }
  return values;
}

// The best hand among the pot's contributors takes it; tied winners share, and the chips that do
// not divide go one each to the tied winners from the front of the turn order, so no chip is
// lost. A pot none of whose contributors is still in the hand goes to the best hand still in it.
void TheGame::PayPot(int32_t amount, const std::vector<int32_t>& contributors, int32_t& lastWinner) {
  std::vector<HandValue> values = PotValues(contributors);
  if (std::all_of(values.begin(), values.end(), [](HandValue v) { return v == 0; })) {
    std::vector<int32_t> everyone;
    for (const Player& seat : table.players) everyone.push_back(seat.seat);
    values = PotValues(everyone);
  }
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
