#pragma once
// What the hand histories say about the pots a player won, for his statistics. The reading is
// deliberately loose, so that it holds across changes of the files' layout: a hand ends at its
// "*** SUMMARY ***" line (or at the end of the text), and what a player took from it is the sum
// of the amounts on his "<name> collected <amount> from ..." lines. An amount is digits with
// an optional '$' in front, ',' between thousands and cents after a '.' (dropped), so both the
// dollar amounts of the game's files and plain chip counts read. Anything else is ignored.
#include <cstdint>
#include <string>

// The most that `player` (the name as the files write it, UTF-8) took from one hand of `text`;
// 0 when he won none.
int64_t BiggestPotWon(const std::string& text, const std::string& player);

// The same over every hand-history file of the profile `profileName` (Windows-1251) in `folder`
// (ProfilePaths.h names them "HH<yyyymmdd> <name>.txt"); 0 when there is none.
int64_t BiggestPotWonInFolder(const std::string& folder, const std::string& profileName);
