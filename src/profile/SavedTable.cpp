#include "profile/SavedTable.h"

#include <cstring>
#include <string>
#include <utility>

#include "base/ByteStream.h"
#include "base/Log.h"

namespace {

constexpr int32_t HighestSeat = 9;  // the human is seat 2, the seven computers 3 to 9
constexpr int32_t MaxContributions = 1024;  // far more than the betting rounds of a hand can make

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
  if (in.Failed() || !InRange(sidePotCount, 0, seatCount + 1)) return "side pot count";
  table.pot.sidePots.resize(size_t(sidePotCount));
  for (SidePot& pot : table.pot.sidePots)
    if (!ReadSidePot(in, pot)) return "side pot";
  return nullptr;
}

}  // namespace

void WriteSavedTable(ByteWriter& out, const TableState& table) {
  out.I32(table.current);
  out.I32(table.passes);
  out.I32(table.phase);
  out.Bool(table.bettingOpen);
  out.I32(table.closer);
  out.I32(table.raises);
  out.I32(table.handsAtStake);
  out.I32(table.stake);
  out.I32(table.result);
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
  table = std::move(read);
  return true;
}
