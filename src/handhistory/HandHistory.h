#pragma once
// The hand history of the current profile: every hand played at the table is appended, once it
// is over, to the profile's file of the day, in the layout that hand trackers import (the
// PokerStars layout, HandRecord.h). The files are "HH<yyyymmdd> <profile>.txt" in the folder
// "HandHistory" beside the profiles (ProfilePaths.h), the day in local time. Beside them
// "<profile>.hands" holds "next-hand <n>": no hand of the profile has a number of n or above, so
// the numbers keep rising across runs. The numbers are taken from it a hundred at a time (one
// write per hundred hands), so a new run may leave a gap. The table is named after the game:
// "Game <n>", n the number of the game's first hand written in this run.
//
// One process-wide object; the table reports its events to it and it owns the hand in progress,
// so a hand survives the table being rebuilt from the saved game in the same run (after the help
// screen or the menu). A hand that cannot be continued, or that never ends, is not written.
//
// Writing is one append (flushed) at the end of each hand, and the small file of numbers once in
// a hundred hands; a failure writes one log line and the game goes on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "handhistory/HandRecord.h"

class HandHistory {
 public:
  // Wall-clock seconds since 1970 (UTC).
  using WallClock = int64_t (*)();

  // On by default. Off, no event is recorded and no file is touched.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }
  // The folder of the files; "" (the default) for the one beside the profiles.
  void SetFolder(const std::string& folder) { folder_ = folder; }
  const std::string& FolderSetting() const { return folder_; }
  std::string Folder() const;
  // The source of the hands' date and time; nullptr (the default) for the system's clock.
  void SetWallClock(WallClock clock) { clock_ = clock; }
  WallClock WallClockSetting() const { return clock_; }

  // The table of a profile opens: a fresh game, or one continued from the saved game. A hand in
  // progress goes on only when the continued table is that hand's table.
  void TableOpened(const TableState& table, bool continued, const std::string& profileName);
  // Events of a hand (see HandRecord). HandStarted begins a new record (a hand in progress that
  // never ended is dropped); the others do nothing without one.
  void HandStarted(const TableState& table, const GameParams& params);
  void Posted(const Player& seat, ForcedBet bet);
  void StreetDealt(const TableState& table);
  void Acted(const Player& seat);
  void BetsCollected();
  void PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips);
  // The hand is over: its text is appended to the file of the day it started on.
  void HandEnded(const TableState& table);

  bool HandInProgress() const { return hand_.has_value(); }
  // The path of the profile's file for the day of `unixSeconds` (local time).
  std::string DayFilePath(const std::string& profileName, int64_t unixSeconds) const;

 private:
  int64_t Now() const;
  void LoadCounter(const std::string& path);
  int64_t TakeHandNumber();
  void Append(const std::string& path, const std::string& text);

  bool enabled_ = true;
  std::string folder_;
  WallClock clock_ = nullptr;
  std::string profile_;
  std::string counterPath_;        // absolute: the numbers below belong to this file
  int64_t nextHand_ = 1;
  int64_t reservedUpTo_ = 1;       // the file's "next-hand": numbers below it may be handed out
  int64_t game_ = 0;               // number of the first hand of the game at the table; 0 none yet
  std::optional<HandRecord> hand_;
};

HandHistory& TheHandHistory();
