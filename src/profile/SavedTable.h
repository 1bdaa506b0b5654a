#pragma once
// The stored form of a game in progress: one TableState as the saved table section of a profile
// file. Fifteen items in this order, little-endian:
//    1 current, 2 passes, 3 phase (int32); 4 bettingOpen (byte); 5 closer, 6 raises,
//    7 handsAtStake, 8 stake, 9 result (int32);
//   10 the deck: a card list (int32 count, then 200-byte cards);
//   11 int32 count, then the buttons of buttonsSnapshot in name order, 832 bytes each: 4 zero
//      bytes, the name as a 16-byte key, int32 key length, int32 15, the 804-byte button;
//   12 int32 count, then each seat in turn order: its 120-byte block and the card lists cards,
//      boardCards, discards;
//   13 the board: its block and its cards;
//   14 int32 pot total;
//   15 int32 count, then each side pot: int32 count and the contributors (int32 each), int32 cap,
//      int32 amount, byte closed.
#include "tablemodel/TableState.h"

class ByteWriter;
class ByteReader;

constexpr int MaxSavedSeats = 8;         // seats besides the board
constexpr int MaxSavedCards = 52;        // cards in any one list
constexpr int MaxSavedButtons = 11;      // the table's buttons
constexpr size_t ButtonKeyWidth = 16;    // the key of a button entry, terminator included
constexpr size_t ButtonKeyMax = 15;

// Writes items 1 to 15. A button name longer than 15 bytes is stored with its key cut to 15 and
// one log line.
void WriteSavedTable(ByteWriter& out, const TableState& table);

// Reads items 1 to 15 into a freshly constructed TableState and hands it over only when all of
// it fits the game: counts within the bounds above (side pots at most seats + 1), real cards,
// seat numbers, action codes, indices, key lengths and texts within their fields, a stream that
// did not run short. Otherwise logs one line, leaves `table` untouched and returns false.
// Fields that are not stored (timers, sprites, names other than displayName, the board's
// boardCards and discards, the snapshot's hovered and pressed) keep their constructed values;
// every seat's name becomes its displayName.
bool ReadSavedTable(ByteReader& in, TableState& table);
