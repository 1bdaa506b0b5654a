#pragma once
// The one part of a game in progress that the profile file has no room for: the chips that seats
// folded into the pot during the betting round the game stands in (Pot::roundChips). An all-in
// later in that round slices them again, so a game continued in the middle of a round needs them
// to pay its pots as the game would have. They live beside the profile file, in "<name>.round"
// (ProfilePaths.h), a KeyValueFile:
//   round-chips = <seat>:<chips> <seat>:<chips> ...   (in the order they came; empty between rounds)
// A missing file, or one that does not fit the saved table, means no such chips.
#include <string>

#include "tablemodel/TableState.h"

// The file's text for the table's round chips: `previous` (the file as it is, "" for none) with
// the chips set, every other line of it kept.
std::string RoundChipsText(const TableState& table, const std::string& previous = "");
// Puts the chips of the file's text into the table's pot when they fit it: each a positive amount
// of a seat that is at the table and has folded, and all of them together what the open side
// pots hold. Otherwise (with one log line when the text names any chips) the pot keeps none and
// false is returned.
bool ReadRoundChips(const std::string& text, TableState& table);
