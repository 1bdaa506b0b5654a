#pragma once
// The rules a profile's game is played by, which the profile file has no room for: whose rules
// (house or card room), a pot-limit betting (the profile file holds no limit in its place), and
// under the card-room rules what the betting round of the saved game needs to go on: the last
// full raise and the seats that have acted. They live beside the profile file, in
// "<name>.rules" (ProfilePaths.h), a KeyValueFile written in the same commit as the profile file:
//   rules = house | card-room
//   betting = limit | no-limit | pot-limit
//   full-raise = <chips>                          (0 before a full bet or raise in the round)
//   acted = <seat>:<bet> <seat>:<bet> ...          (each seat that has acted: the highest bet after it)
// A missing or damaged file means the house rules, with the profile file's betting.
#include <string>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

// The file's text for the parameters and, when there is one, the saved game's round: `previous`
// (the file as it is, "" for none) with these keys set, every other line of it kept.
std::string TableRulesText(const GameParams& params, const TableState* savedTable, const std::string& previous = "");

// Reads the file's text into `params` (the rules, and pot-limit over a stored no-limit betting)
// and, when given, the saved game's round record. A text whose rules or betting do not read, or
// whose round does not fit the saved game, leaves the house rules (and the stored betting) with
// a fresh round record, logs one warning and returns false.
bool ReadTableRules(const std::string& text, GameParams& params, TableState* savedTable);

// The words of the file for the rules and the bettings, and back (false for another word).
const char* TableRulesName(TableRules rules);
bool TableRulesFromName(const std::string& name, TableRules& rules);
const char* BettingName(int32_t betType);
