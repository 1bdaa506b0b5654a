#pragma once
// The text form of what the strong players remember of a game (ai/TableOpponents.h), so that a
// continued game is played against the same reads as the game that was left:
//
//   random = 9e3779b97f4a7c15                      the strong players' generator, 16 hex digits
//   notes3 = <hand> <game>                         one line per seat that has notes
//
// <hand> is the current hand's notes: five rounds as action:faced-a-bet ("2:1"), then the three
// flags saw-the-first-round, voluntary, raised-first (0 or 1); <game> is the nine counts of the
// game in the order of SeatRecord (hands, played, raisedHands, laterActs, laterBets, facedBets,
// foldsToBets, facedRaises, foldsToRaises). A seat without a line has no notes.
#include <string>

#include "ai/TableOpponents.h"

std::string TableNotesText(const TableOpponents& opponents);

// Puts the notes of `text` into `opponents` when all of it reads: every count 0 to 10^9, a part of
// a count never above the count it is part of, actions 0 to 4, seats 0 to MaxSeatNumber, the
// generator's line present. Otherwise `opponents` is left as it is and false is returned; `problem`
// then names the first line that did not read.
bool ReadTableNotes(const std::string& text, TableOpponents& opponents, std::string& problem);
