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
#include <cstdint>
#include <string>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

class ByteWriter;
class ByteReader;

constexpr int MaxSavedSeats = 8;         // seats besides the board
constexpr int MaxSavedCards = 52;        // cards in any one list
constexpr int MaxSavedButtons = 11;      // the table's buttons
// Side pots of one hand. Every collection of bets closes the open pots, so each betting round
// that takes chips can open one uncapped pot (four rounds in Hold'em and Omaha, five in Stud),
// and every all-in opens a capped one (each of eight seats once, a Stud seat that went all-in on
// its ante a second time with the bring-in): 14 at most. The cap leaves room for rule changes.
constexpr int MaxSavedSidePots = 64;
// Chips at one table: eight seats of the largest start money. Stacks, bets and pots together stay
// within it, so no sum the table makes can overflow.
constexpr int32_t MaxSavedChips = 8 * 100000;
// The longest a card's delay can be left to run: dealing eight seats of Omaha starts the last
// card after about ten seconds. A stored card timer that could not run out within it is run out.
constexpr double MaxCardWaitSeconds = 60.0;
constexpr size_t ButtonKeyWidth = 16;    // the key of a button entry, terminator included
constexpr size_t ButtonKeyMax = 15;

// Writes items 1 to 15. A button name longer than 15 bytes is stored with its key cut to 15 and
// one log line.
void WriteSavedTable(ByteWriter& out, const TableState& table);

// Reads items 1 to 15 into a freshly constructed TableState and hands it over only when all of
// it fits the game: counts within the bounds above, key lengths and texts within their fields, a
// stream that did not run short, and every field in keeping with the table it belongs to:
//  - real cards; every float of a card or a seat finite and within 10000 of the table's centre
//    (the reserved float of a card is never used and not checked); maxCards 1 to 52;
//  - seat numbers 2 to 9, each at most once, the human's among them while the game runs; the
//    board on seat 1; action codes 0 to 6;
//  - current and closer 0 to the number of seats, closer below it while betting is open; the
//    round counters, handsAtStake 0 to 10 and stake 1 to 2^29 (so doubling it cannot overflow);
//  - stacks, bets, pot amounts and caps 0 to MaxSavedChips, and all the chips together too.
// Otherwise logs one line, leaves `table` untouched and returns false. Two things are repaired
// instead, with one log line: a card whose animation state is unknown is left idle where it
// lies, and a card timer that could not run out within MaxCardWaitSeconds (or a paused delay,
// which nothing resumes) is run out, so no
// animation, and no betting waiting on it, can go on for ever.
// Fields that are not stored (timers, sprites, names other than displayName, the board's
// boardCards and discards, the snapshot's hovered and pressed) keep their constructed values;
// every seat's name becomes its displayName.
bool ReadSavedTable(ByteReader& in, TableState& table);

// Whether a table read by ReadSavedTable can be played with these parameters: its phase is a
// step of the variant's flow, a game in its game-over phase has a result, and every seat is one of
// the variant (its maxCards the variant's own card count, no more cards than that). False with
// one log line otherwise.
bool SavedTableFitsGame(const TableState& table, const GameParams& params);

// The first item of the stored form in which two tables differ, named for a person ("counters",
// "deck card 3", "seat 1 discards", "button Call", "side pot 0", ...); "" when every stored field
// is equal, whatever the fields that are not stored hold.
std::string FirstStoredDifference(const TableState& a, const TableState& b);
