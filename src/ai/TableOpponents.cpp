#include "ai/TableOpponents.h"

#include <algorithm>

namespace {

constexpr const char* StyleNames[StrongStyleCount] = {"solid", "loose", "cautious", "pushy"};

uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool ValidSeat(int32_t seat) { return seat >= 0 && seat <= MaxSeatNumber; }

}  // namespace

const char* StrongStyleName(StrongStyle style) {
  const int index = int(style);
  return index >= 0 && index < StrongStyleCount ? StyleNames[index] : StyleNames[0];
}

bool StrongStyleFromName(const std::string& name, StrongStyle& style) {
  for (int k = 0; k < StrongStyleCount; ++k) {
    if (name != StyleNames[k]) continue;
    style = StrongStyle(k);
    return true;
  }
  return false;
}

StyleTraits TraitsOf(StrongStyle style) {
  switch (style) {
    case StrongStyle::Loose: return {0.08f, 1.1f, 1.2f};
    case StrongStyle::Cautious: return {-0.05f, 0.85f, 0.6f};
    case StrongStyle::Pushy: return {0.03f, 1.3f, 1.4f};
    case StrongStyle::Solid:
    default: return {0.0f, 1.0f, 1.0f};
  }
}

void TableOpponents::Clear() { seats_.fill(SeatRecord{}); }

void TableOpponents::Deal(const TableState& table, OpponentMix mix, uint32_t seed) {
  Clear();
  Seed(seed);
  if (mix == OpponentMix::Classic) return;
  int computer = 0;
  for (const Player& seat : table.players) {
    if (seat.IsHuman() || !ValidSeat(seat.seat)) continue;
    const bool strong = mix == OpponentMix::Strong || computer % 2 == 0;
    ++computer;
    if (strong) SetSeat(seat.seat, true, StrongStyle(NextRandom() % StrongStyleCount));
  }
}

void TableOpponents::SetSeat(int32_t seat, bool strong, StrongStyle style) {
  if (!ValidSeat(seat)) return;
  seats_[size_t(seat)].strong = strong;
  seats_[size_t(seat)].style = style;
}

bool TableOpponents::IsStrong(int32_t seat) const { return ValidSeat(seat) && seats_[size_t(seat)].strong; }

bool TableOpponents::AnyStrong() const {
  return std::any_of(seats_.begin(), seats_.end(), [](const SeatRecord& s) { return s.strong; });
}

OpponentMix TableOpponents::Mix() const {
  bool anyClassic = false;
  for (int32_t seat = HumanSeat + 1; seat <= MaxSeatNumber; ++seat) anyClassic |= !seats_[size_t(seat)].strong;
  if (!AnyStrong()) return OpponentMix::Classic;
  return anyClassic ? OpponentMix::Mixed : OpponentMix::Strong;
}

const SeatRecord& TableOpponents::Record(int32_t seat) const {
  static const SeatRecord none;
  return ValidSeat(seat) ? seats_[size_t(seat)] : none;
}

void TableOpponents::NewHand() {
  for (SeatRecord& seat : seats_) {
    seat.rounds.fill(SeatRound{});
    seat.sawFirstRound = seat.voluntary = seat.raisedFirst = false;
  }
}

void TableOpponents::Note(int32_t seat, int32_t street, int32_t action, int32_t toMatch, bool raisedAbove) {
  if (!ValidSeat(seat) || street < 0 || street >= StreetCount) return;
  SeatRecord& record = seats_[size_t(seat)];
  SeatRound& round = record.rounds[size_t(street)];
  const bool aggressive = raisedAbove && (action == ActionBet || action == ActionRaise || action == ActionAllIn);
  const bool called = !aggressive && (action == ActionCall || action == ActionAllIn);
  // A raise over a forced bet (the blinds, the bring-in) opens the betting; over a seat's own bet
  // or raise it is a re-raise.
  bool othersRaised = false;
  for (const SeatRecord& other : seats_) othersRaised |= &other != &record && other.rounds[size_t(street)].action >= RoundAction::Bet;
  const bool raisedBefore = othersRaised || round.action >= RoundAction::Bet;
  RoundAction now = RoundAction::Checked;
  if (aggressive)
    now = raisedBefore ? RoundAction::Reraised : RoundAction::Bet;
  else if (called)
    now = RoundAction::Called;
  if (action != ActionFold) round.action = std::max(round.action, now);
  round.facedBet = round.facedBet || toMatch > 0;

  if (street == 0) {
    if (!record.sawFirstRound) {
      record.sawFirstRound = true;
      ++record.hands;
    }
    if ((aggressive || called) && !record.voluntary) {
      record.voluntary = true;
      ++record.played;
    }
    if (aggressive && !record.raisedFirst) {
      record.raisedFirst = true;
      ++record.raisedHands;
    }
    if (othersRaised && toMatch > 0) {
      ++record.facedRaises;
      record.foldsToRaises += action == ActionFold;
    }
    return;
  }
  ++record.laterActs;
  record.laterBets += aggressive;
  if (toMatch > 0) {
    ++record.facedBets;
    record.foldsToBets += action == ActionFold;
  }
}

void TableOpponents::RestoreNotes(int32_t seat, const SeatRecord& notes) {
  if (seat < 0 || seat > MaxSeatNumber) return;
  SeatRecord& record = seats_[size_t(seat)];
  const bool strong = record.strong;
  const StrongStyle style = record.style;
  record = notes;
  record.strong = strong;
  record.style = style;
}

uint32_t TableOpponents::NextRandom() { return uint32_t(SplitMix(state_) >> 32); }

void TableOpponents::Seed(uint32_t seed) { state_ = 0x243F6A8885A308D3ull ^ (uint64_t(seed) << 17) ^ seed; }

TableOpponents& TheTableOpponents() {
  static TableOpponents opponents;
  return opponents;
}

int32_t BettingRound(const TableState& table, const Player& player, const GameParams& params) {
  if (params.kind == StudKind) return std::clamp(int32_t(player.cards.size()) - 3, 0, StreetCount - 1);
  const size_t board = std::max(table.board.cards.size(), player.boardCards.size());
  return board < 3 ? 0 : board == 3 ? 1 : board == 4 ? 2 : 3;
}
