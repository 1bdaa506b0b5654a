// A profile file with its saved table from outside data. Whatever the bytes, reading stays within
// them and keeps to the game's bounds, and what it accepted is stored again with the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ByteStream.h"
#include "base/Clock.h"
#include "cards/Card.h"
#include "profile/ProfileStore.h"
#include "profile/SavedTable.h"

namespace {

// Time stands still, so timers read twice come back the same.
ManualClock& FrozenClock() {
  static ManualClock clock;
  static ScopedClock scoped(clock);
  return clock;
}

void CheckBounds(const TableState& table) {
  auto checkCards = [](const std::vector<Card>& cards) {
    if (cards.size() > size_t(MaxSavedCards)) __builtin_trap();
    for (const Card& card : cards)
      if (!IsRealCard(card)) __builtin_trap();
  };
  if (table.players.size() > size_t(MaxSavedSeats)) __builtin_trap();
  if (table.buttonsSnapshot.buttons.size() > size_t(MaxSavedButtons)) __builtin_trap();
  if (table.pot.sidePots.size() > size_t(MaxSavedSidePots)) __builtin_trap();
  checkCards(table.deck.cards);
  checkCards(table.board.cards);
  for (const Player& p : table.players) {
    checkCards(p.cards);
    checkCards(p.boardCards);
    checkCards(p.discards);
    if (p.name != p.displayName) __builtin_trap();
  }
  for (const auto& [key, button] : table.buttonsSnapshot.buttons)
    if (key.size() > ButtonKeyMax) __builtin_trap();
}

// The version, default parameters and a set saved-game flag: 1309 bytes that random input seldom
// finds on its own.
const std::vector<uint8_t>& ValidHeader() {
  static const std::vector<uint8_t> header = [] {
    ProfileStore store;
    ByteWriter out;
    WriteProfileData(out, store);
    out.Data().back() = 1;
    return out.Data();
  }();
  return header;
}

}  // namespace

// An input with its first byte odd is the saved table section behind a valid header; any other
// input is a whole profile file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FrozenClock();
  if (size == 0) return 0;
  std::vector<uint8_t> bytes;
  if (data[0] & 1) bytes = ValidHeader();
  bytes.insert(bytes.end(), data + 1, data + size);
  ProfileStore store;
  ByteReader in(bytes);
  ReadProfileData(in, store);
  if (store.savedGame) CheckBounds(store.savedTable);
  if (store.params.kind < 0 || store.params.kind > 2 || store.params.playersIndex < 0 || store.params.playersIndex > 6)
    __builtin_trap();

  ByteWriter out;
  WriteProfileData(out, store);
  ProfileStore again;
  ByteReader back(out.Data());
  ReadProfileData(back, again);
  if (again.savedGame != store.savedGame || !(again.params == store.params)) __builtin_trap();
  ByteWriter out2;
  WriteProfileData(out2, again);
  if (out2.Data() != out.Data()) __builtin_trap();
  return 0;
}
