#include "profile/SavedTable.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "base/ByteStream.h"
#include "base/Log.h"

namespace {

constexpr int32_t HighestSeat = 9;  // the human is seat 2, the seven computers 3 to 9
constexpr int32_t MaxContributions = 1024;  // far more than the betting rounds of a hand can make
// Table space reaches about 1200 units from the centre (the camera); cards and seats never go
// far beyond it, and within this bound every projection and conversion to int stays defined.
constexpr float PlausibleMagnitude = 10000.0f;
// A round ends after a few passes and a few dozen raises at most; these only keep the counters
// from overflowing.
constexpr int32_t MaxRoundCount = 1 << 20;
constexpr int32_t MaxHandsAtStake = 10;   // the most hands between doublings
constexpr int32_t MaxStake = 1 << 29;

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

void WriteCardList(ByteWriter& out, const std::vector<Card>& cards) {
  out.I32(int32_t(cards.size()));
  for (const Card& card : cards) card.Write(out);
}

// A count within 0 to 52 and real cards only; stops at the first fault.
bool ReadCardList(ByteReader& in, std::vector<Card>& cards) {
  int32_t count = in.I32();
  if (in.Failed() || !InRange(count, 0, MaxSavedCards)) return false;
  std::vector<Card> read(static_cast<size_t>(count));
  for (Card& card : read) {
    card.Read(in);
    if (in.Failed() || !IsRealCard(card)) return false;
  }
  cards = std::move(read);
  return true;
}

void WriteButtonEntry(ByteWriter& out, const std::string& key, const ScreenButton& button) {
  if (key.size() > ButtonKeyMax) Log::Writef("Button name %s is too long for a saved game; cut", key.c_str());
  out.Zeros(4);
  out.FixedText(key, ButtonKeyWidth);
  out.I32(int32_t(key.size() < ButtonKeyMax ? key.size() : ButtonKeyMax));
  out.I32(int32_t(ButtonKeyMax));
  button.Write(out);
}

bool ReadButtonEntry(ByteReader& in, ButtonPanel& panel) {
  in.Skip(4);
  char key[ButtonKeyWidth];
  in.Bytes(key, sizeof key);
  int32_t length = in.I32();
  in.Skip(4);
  ScreenButton button;
  button.Read(in);
  if (in.Failed() || !InRange(length, 0, int32_t(ButtonKeyMax))) return false;
  // The key is a terminated text of exactly the stored length.
  if (key[length] != 0 || std::memchr(key, 0, size_t(length)) != nullptr) return false;
  panel.buttons[std::string(key, size_t(length))] = std::move(button);
  return true;
}

void WritePlayer(ByteWriter& out, const Player& player) {
  player.WriteBlock(out);
  WriteCardList(out, player.cards);
  WriteCardList(out, player.boardCards);
  WriteCardList(out, player.discards);
}

bool ReadPlayer(ByteReader& in, Player& player) {
  player.ReadBlock(in);
  if (in.Failed() || !InRange(player.seat, BoardSeat + 1, HighestSeat) ||
      !InRange(player.action, ActionNone, ActionAllIn))
    return false;
  player.name = player.displayName;
  return ReadCardList(in, player.cards) && ReadCardList(in, player.boardCards) &&
         ReadCardList(in, player.discards);
}

bool ReadBoard(ByteReader& in, Player& board) {
  board.ReadBlock(in);
  if (in.Failed() || board.seat != BoardSeat) return false;
  board.name = board.displayName;
  board.boardCards.clear();
  board.discards.clear();
  return ReadCardList(in, board.cards);
}

void WriteSidePot(ByteWriter& out, const SidePot& pot) {
  out.I32(int32_t(pot.contributors.size()));
  for (int32_t seat : pot.contributors) out.I32(seat);
  out.I32(pot.cap);
  out.I32(pot.amount);
  out.Bool(pot.closed);
}

bool ReadSidePot(ByteReader& in, SidePot& pot) {
  int32_t count = in.I32();
  if (in.Failed() || !InRange(count, 0, MaxContributions)) return false;
  pot.contributors.resize(size_t(count));
  for (int32_t& seat : pot.contributors) {
    seat = in.I32();
    if (in.Failed() || !InRange(seat, BoardSeat, HighestSeat)) return false;
  }
  pot.cap = in.I32();
  pot.amount = in.I32();
  pot.closed = in.Bool();
  return !in.Failed() && pot.cap >= 0 && pot.amount >= 0;
}

void WriteCounters(ByteWriter& out, const TableState& table) {
  out.I32(table.current);
  out.I32(table.passes);
  out.I32(table.phase);
  out.Bool(table.bettingOpen);
  out.I32(table.closer);
  out.I32(table.raises);
  out.I32(table.handsAtStake);
  out.I32(table.stake);
  out.I32(table.result);
}

// The counters of items 1 to 9. The indices may stand one past the last seat: the betting step
// wraps them itself before it looks a seat up.
bool ReadCounters(ByteReader& in, TableState& table) {
  table.current = in.I32();
  table.passes = in.I32();
  table.phase = in.I32();
  table.bettingOpen = in.Bool();
  table.closer = in.I32();
  table.raises = in.I32();
  table.handsAtStake = in.I32();
  table.stake = in.I32();
  table.result = in.I32();
  return !in.Failed() && InRange(table.current, 0, MaxSavedSeats) && InRange(table.closer, 0, MaxSavedSeats) &&
         table.passes >= 0 && table.phase >= 0 && table.raises >= 0 && table.handsAtStake >= 0 &&
         table.stake >= 0 && InRange(table.result, GameRunning, GameLost);
}

bool Plausible(float v) { return std::isfinite(v) && std::fabs(v) <= PlausibleMagnitude; }
bool Plausible(const Float3& v) { return Plausible(v.x) && Plausible(v.y) && Plausible(v.z); }

bool CardFits(const Card& card) {
  return Plausible(card.position) && Plausible(card.scale) && Plausible(card.rotation) &&
         Plausible(card.fromPosition) && Plausible(card.toPosition) && Plausible(card.fromScale) &&
         Plausible(card.toScale);
}

bool CardsFit(const std::vector<Card>& cards) {
  for (const Card& card : cards)
    if (!CardFits(card)) return false;
  return true;
}

// The stored block of a seat or of the board, apart from its seat number and action.
bool BlockFits(const Player& p) {
  return Plausible(p.position) && Plausible(p.cardScale) && Plausible(p.tilt) && std::isfinite(p.maxCards) &&
         p.maxCards >= 1 && p.maxCards <= float(MaxSavedCards) && InRange(p.bet, 0, MaxSavedChips) &&
         InRange(p.money, 0, MaxSavedChips) && InRange(p.moneyAtHandStart, 0, MaxSavedChips) &&
         CardsFit(p.cards) && CardsFit(p.boardCards) && CardsFit(p.discards);
}

const char* CheckSeats(const TableState& table) {
  uint32_t seatsTaken = 0;
  int64_t chips = 0;
  for (const Player& seat : table.players) {
    if (seatsTaken >> seat.seat & 1u) return "seat numbers";
    seatsTaken |= 1u << seat.seat;
    if (!BlockFits(seat)) return "seat";
    chips += int64_t(seat.money) + seat.bet;
  }
  if (table.result == GameRunning && !(seatsTaken >> HumanSeat & 1u)) return "human seat";
  if (!BlockFits(table.board)) return "board";
  for (const SidePot& pot : table.pot.sidePots) {
    if (pot.cap > MaxSavedChips || pot.amount > MaxSavedChips) return "side pot";
    chips += pot.amount;
  }
  if (table.pot.total > MaxSavedChips || chips > MaxSavedChips) return "chips";
  return nullptr;
}

// The fields of a whole table against each other, after every item has been read.
const char* CheckTable(const TableState& table) {
  const int32_t seats = int32_t(table.players.size());
  // The indices may stand one past the last seat: the betting step wraps them itself before it
  // looks a seat up. A closer past the last seat could never be reached, and the round would
  // never end.
  if (table.current > seats || table.closer > seats || (table.bettingOpen && table.closer >= seats))
    return "turn indices";
  if (table.passes > MaxRoundCount || table.raises > MaxRoundCount) return "round counters";
  if (table.handsAtStake > MaxHandsAtStake || !InRange(table.stake, 1, MaxStake)) return "stake";
  if (!CardsFit(table.deck.cards)) return "deck";
  return CheckSeats(table);
}

// Ends what could never end: an unknown animation state, a timer that would not run out in time.
// Returns how many cards needed it.
int RepairAnimations(std::vector<Card>& cards) {
  int repaired = 0;
  for (Card& card : cards) {
    bool changed = false;
    if (!InRange(card.animState, CardIdle, CardTurning)) {
      card.animState = CardIdle;
      changed = true;
    }
    // The move step resumes a paused move timer; nothing resumes a paused delay, which would hold
    // its card back for ever.
    for (Timer* timer : {&card.moveTimer, &card.delayTimer}) {
      if (timer->EndsWithin(MaxCardWaitSeconds) && !(timer == &card.delayTimer && timer->IsPaused())) continue;
      timer->Expire();
      changed = true;
    }
    repaired += changed;
  }
  return repaired;
}

int RepairAnimations(TableState& table) {
  int repaired = RepairAnimations(table.deck.cards) + RepairAnimations(table.board.cards);
  for (Player& seat : table.players)
    repaired += RepairAnimations(seat.cards) + RepairAnimations(seat.boardCards) + RepairAnimations(seat.discards);
  return repaired;
}

const char* ReadItems(ByteReader& in, TableState& table) {
  if (!ReadCounters(in, table)) return "counters";
  if (!ReadCardList(in, table.deck.cards)) return "deck";

  int32_t buttonCount = in.I32();
  if (in.Failed() || !InRange(buttonCount, 0, MaxSavedButtons)) return "button count";
  for (int32_t i = 0; i < buttonCount; ++i)
    if (!ReadButtonEntry(in, table.buttonsSnapshot)) return "button";

  int32_t seatCount = in.I32();
  if (in.Failed() || !InRange(seatCount, 0, MaxSavedSeats)) return "seat count";
  table.players.resize(size_t(seatCount));
  for (Player& player : table.players)
    if (!ReadPlayer(in, player)) return "seat";
  if (!ReadBoard(in, table.board)) return "board";

  table.pot.total = in.I32();
  if (in.Failed() || table.pot.total < 0) return "pot total";
  int32_t sidePotCount = in.I32();
  if (in.Failed() || !InRange(sidePotCount, 0, MaxSavedSidePots)) return "side pot count";
  table.pot.sidePots.resize(size_t(sidePotCount));
  for (SidePot& pot : table.pot.sidePots)
    if (!ReadSidePot(in, pot)) return "side pot";
  return CheckTable(table);
}

}  // namespace

void WriteSavedTable(ByteWriter& out, const TableState& table) {
  WriteCounters(out, table);
  WriteCardList(out, table.deck.cards);

  out.I32(int32_t(table.buttonsSnapshot.buttons.size()));
  for (const auto& [key, button] : table.buttonsSnapshot.buttons) WriteButtonEntry(out, key, button);

  out.I32(int32_t(table.players.size()));
  for (const Player& player : table.players) WritePlayer(out, player);
  table.board.WriteBlock(out);
  WriteCardList(out, table.board.cards);

  out.I32(table.pot.total);
  out.I32(int32_t(table.pot.sidePots.size()));
  for (const SidePot& pot : table.pot.sidePots) WriteSidePot(out, pot);
}

bool ReadSavedTable(ByteReader& in, TableState& table) {
  TableState read;
  if (const char* fault = ReadItems(in, read)) {
    Log::Writef("Saved game dropped: its %s does not fit", fault);
    return false;
  }
  if (int repaired = RepairAnimations(read))
    Log::Warningf("Saved game: %d card animations could not end and were ended", repaired);
  table = std::move(read);
  return true;
}

bool SavedTableFitsGame(const TableState& table, const GameParams& params) {
  const int32_t gameOver = GameOverPhaseOf(params.kind);
  if (table.phase > gameOver || (table.phase == gameOver && table.result == GameRunning)) {
    Log::Writef("Saved game dropped: phase %d is no step of game kind %d", table.phase, params.kind);
    return false;
  }
  // The seats were laid out for their variant's own cards: a table of another variant would deal
  // and value its hands by rules it was not made for.
  const int own = OwnCardCount(params);
  for (const Player& seat : table.players) {
    if (seat.maxCards != float(own) || seat.cards.size() > size_t(own)) {
      Log::Writef("Saved game dropped: a seat of %g cards holding %zu is no seat of game kind %d",
                  double(seat.maxCards), seat.cards.size(), params.kind);
      return false;
    }
  }
  return true;
}

namespace {

template <typename Write>
std::vector<uint8_t> BytesOf(Write write) {
  ByteWriter out;
  write(out);
  return out.Data();
}

std::string CardListDifference(const std::vector<Card>& a, const std::vector<Card>& b, const std::string& name) {
  if (a.size() != b.size()) return name + " count";
  for (size_t i = 0; i < a.size(); ++i) {
    if (BytesOf([&](ByteWriter& out) { a[i].Write(out); }) != BytesOf([&](ByteWriter& out) { b[i].Write(out); }))
      return name + " card " + std::to_string(i);
  }
  return "";
}

std::string SeatDifference(const Player& a, const Player& b, const std::string& name, bool board) {
  if (BytesOf([&](ByteWriter& out) { a.WriteBlock(out); }) != BytesOf([&](ByteWriter& out) { b.WriteBlock(out); }))
    return name;
  std::string difference = CardListDifference(a.cards, b.cards, name);
  if (board || !difference.empty()) return difference;
  difference = CardListDifference(a.boardCards, b.boardCards, name + " boardCards");
  if (!difference.empty()) return difference;
  return CardListDifference(a.discards, b.discards, name + " discards");
}

}  // namespace

std::string FirstStoredDifference(const TableState& a, const TableState& b) {
  if (BytesOf([&](ByteWriter& out) { WriteCounters(out, a); }) != BytesOf([&](ByteWriter& out) { WriteCounters(out, b); }))
    return "counters";
  std::string difference = CardListDifference(a.deck.cards, b.deck.cards, "deck");
  if (!difference.empty()) return difference;

  const auto& buttonsA = a.buttonsSnapshot.buttons;
  const auto& buttonsB = b.buttonsSnapshot.buttons;
  if (buttonsA.size() != buttonsB.size()) return "button count";
  for (auto ia = buttonsA.begin(), ib = buttonsB.begin(); ia != buttonsA.end(); ++ia, ++ib) {
    auto entry = [](const auto& button) {
      return BytesOf([&](ByteWriter& out) { WriteButtonEntry(out, button.first, button.second); });
    };
    if (entry(*ia) != entry(*ib)) return "button " + ia->first;
  }

  if (a.players.size() != b.players.size()) return "seat count";
  for (size_t i = 0; i < a.players.size(); ++i) {
    difference = SeatDifference(a.players[i], b.players[i], "seat " + std::to_string(i), false);
    if (!difference.empty()) return difference;
  }
  difference = SeatDifference(a.board, b.board, "board", true);
  if (!difference.empty()) return difference;

  if (a.pot.total != b.pot.total) return "pot total";
  if (a.pot.sidePots.size() != b.pot.sidePots.size()) return "side pot count";
  for (size_t i = 0; i < a.pot.sidePots.size(); ++i) {
    if (BytesOf([&](ByteWriter& out) { WriteSidePot(out, a.pot.sidePots[i]); }) !=
        BytesOf([&](ByteWriter& out) { WriteSidePot(out, b.pot.sidePots[i]); }))
      return "side pot " + std::to_string(i);
  }
  return "";
}
