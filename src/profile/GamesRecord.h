#pragma once
// The record of a profile's finished games: "<name>.games" beside its profile file, a text file of
// one line per game, appended when a game ends, oldest first. Games that ended before the game
// kept this record are not in it; a missing file is an empty record.
//
// A line (fields separated by one space, the line ending in a line feed):
//   2026-12-21T09:30:12Z holdem nolimit 8 1000 won 57 13000 1767000000123 8000 5f3a9e01
// the end of the game in UTC, the variant (omaha, holdem, stud), the betting (limit, nolimit, potlimit),
// the players at the table when it began (2 to 8), the start money, the result (won, lost, or
// abandoned: given up for a new game), the hands played, the profile's money after the game, the
// game's tournament number in the hand history (0 when it had none), the player's chips at the
// table when it ended, and a check: eight hex digits of the 32-bit FNV-1a hash of the text before
// it (the space before it excluded). Lines of earlier versions end after the money (tournament 0,
// chips 0) and still read. Lines starting with '#' and blank lines are comments; a new file begins
// with one naming the fields. A game is one line: a later line of the same tournament number (not
// 0), or an older line without a number the same word for word, repeats it and is left out with
// a warning.
//
// A bankrupt profile that starts again adds a line of its own between the games:
//   2026-12-22T18:05:40Z restart 5000 0c41d2aa
// the time in UTC, the word "restart", the money it starts again with, and the same check. The
// games after it are the profile's next run.
//
// Reading keeps every line that reads whole and whose check matches; any other line is skipped
// with one warning, and the lines after it still count. A last line without its line feed is
// what a write cut short leaves: it is dropped (with a warning) too.
//
// Appending writes the line with one write call and flushes it to disk. A run killed in the
// middle leaves at most the start of that line without a line feed; the next append first ends
// such a torn line with a line feed of its own, so the torn text stays a line that does not read
// (or, when only its line feed was missing, the whole game it was) and the new game's line reads
// whole after it. The file is never rewritten in place; when its
// profile is deleted it is moved aside as "<name>.games.bak" (ProfilePaths.h) and kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tablemodel/GameParams.h"

struct FinishedGame {
  int64_t endTime = 0;     // seconds since 1970 (UTC) when the game ended
  GameKind kind = HoldemKind;
  int32_t betType = 0;     // 0 limit, 1 no limit, 2 pot limit
  int32_t seats = 2;       // players at the table when the game began, 2 to 8
  int32_t startMoney = 0;  // each seat's start money, above 0
  bool won = false;
  bool abandoned = false;  // given up before its end (then not won)
  int32_t hands = 0;       // hands dealt in the game, 0 or more
  int32_t moneyAfter = 0;  // the profile's money once the game was paid out
  int64_t tournament = 0;  // the hand history's number of the game, 13 to 18 digits; 0 none
  int32_t chipsLeft = 0;   // the player's chips at the table at the end, 0 or more

  bool operator==(const FinishedGame&) const = default;
};

// A fresh start of a bankrupt profile.
struct RecordRestart {
  int64_t time = 0;        // seconds since 1970 (UTC)
  int32_t money = 0;       // the money it started again with, above 0
  int32_t afterGames = 0;  // the games of the record before it (when read; not written)

  bool operator==(const RecordRestart&) const = default;
};

struct GamesRecord {
  std::vector<FinishedGame> games;      // in file order: the oldest first
  std::vector<RecordRestart> restarts;  // in file order
  int skippedLines = 0;                 // lines that did not read, a torn last line included
  int repeatedLines = 0;                // lines of a game already read, left out
};

// The comment line that begins a new record.
const char* GamesRecordHeader();

// One line of the record, its line feed included.
std::string GameLine(const FinishedGame& game);
// A line (without its line feed) as a game; std::nullopt when it does not read whole, a field is
// out of its range or the check does not match.
std::optional<FinishedGame> ParseGameLine(const std::string& line);

// A restart line, its line feed included; and one read back (std::nullopt when it does not read
// whole or its check does not match; `afterGames` is left 0).
std::string RestartLine(const RecordRestart& restart);
std::optional<RecordRestart> ParseRestartLine(const std::string& line);

// The games of a record's text, with a warning for every line that does not read.
GamesRecord ParseGamesRecord(const std::string& text);
// The record at `path`; an empty one when the file does not exist or cannot be read. A link or
// anything but a plain file in its place, or a file over MaxRecordFileBytes, is not read: it is set
// aside (ProfileStore.h's notices tell the player). Lines that do not read give a notice too.
GamesRecord ReadGamesRecord(const std::string& path);
// Appends the game to the record at `path` (the file is made when missing). False, with one log
// line, when it cannot be written; the lines already there are untouched either way.
bool AppendFinishedGame(const std::string& path, const FinishedGame& game);

// Appends a restart, as AppendFinishedGame appends a game.
bool AppendRestart(const std::string& path, const RecordRestart& restart);

// The record's file of a profile: "Data/Profiles/<name>.games" (see ProfilePaths.h).
std::string GamesRecordPathOf(const std::string& profileName);
// A profile is deleted: its record moves aside to "<name>.games.bak", replacing an older one.
void SetAsideGamesRecord(const std::string& profileName);
