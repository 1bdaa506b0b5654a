#pragma once
// The hand history of the current profile: every hand played at the table is appended, once it
// is over, to the profile's file of the day, in the layout that hand trackers import (the
// PokerStars layout, HandRecord.h), each game written as the sit-and-go tournament it is. The
// files are "HH<yyyymmdd> <profile>.txt" in the folder "HandHistory" beside the profiles
// (ProfilePaths.h), the day in local time.
//
// Numbers. Hand numbers and tournament numbers come from one sequence per folder, kept in
// "numbers.ini" there ("next = <n>": every place below n has been handed out), so they never
// repeat across the folder's profiles or across runs. A place is at least the wall-clock time in
// milliseconds when it was reserved, so a folder started afresh goes on above its old numbers. A
// number is the folder's installation part ("installation = <k>", 1 to 99999 drawn at random
// once) times 10^13 plus its place, so copies running at the same moment in other folders or on
// other machines give numbers of their own: eighteen digits at most, as trackers store them, and
// far above those of the card room's own hands (twelve digits). Earlier versions numbered with a
// part of 0 (the thirteen-digit place alone); a folder that holds their file keeps its places
// and draws a part. Places are reserved a hundred at a time (one write per hundred), so a new run
// may leave a gap. The folder has one writer: it lies beside the profiles' folder, which one
// running copy of the game holds locked.
//
// A game's tournament number is taken when the game starts and kept in "<profile>.hands" beside
// the day files ("tournament = <n>"), so a game continued in a later run stays one tournament.
// Hands written by earlier versions keep their numbers (a profile's own count from 1, kept in that
// file as "next-hand <n>", which is left in place); the numbers handed out now never meet them.
//
// One process-wide object; the table reports its events to it and it owns the hand in progress,
// so a hand survives the table being rebuilt from the saved game in the same run (after the help
// screen or the menu). After every event the hand so far (its number, its start, what happened)
// is put into the profile store's handInProgress, so the next save of the table commits it with
// the table (profile/PendingRecord.h) and a game continued in a later run, after any number of
// restarts, goes on with the same hand. A hand that never ends is not written.
//
// A hand's number is taken when it starts. At its end its text becomes a pending append of the
// profile store, written once the save that holds it has succeeded (and tried again after every
// save until it is); the text's first line, with its number, tells a hand that is written already.
// Without any profile (the simulator) the hand is written at once. The small file of numbers is
// written once in a hundred numbers and the profile's file once per game; a failure writes one log
// line and the game goes on.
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

  // The table of a profile opens: a fresh game (a new tournament), or one continued from the saved
  // game (the profile's tournament goes on). A hand in progress goes on only when the continued
  // table is that hand's table.
  void TableOpened(const TableState& table, bool continued, const std::string& profileName);
  // Events of a hand (see HandRecord). HandStarted begins a new record (a hand in progress that
  // never ended is dropped); the others do nothing without one.
  void HandStarted(const TableState& table, const GameParams& params);
  void Posted(const Player& seat, ForcedBet bet);
  void StreetDealt(const TableState& table);
  void Acted(const Player& seat);
  void BetsCollected();
  void PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips);
  void ShowOrder(const std::vector<int32_t>& seats);
  // The hand is over: its text is appended to the file of the day it started on.
  void HandEnded(const TableState& table);

  bool HandInProgress() const { return hand_.has_value(); }
  // The number of the game at the table in the hand history; 0 when it has none (history off).
  int64_t Tournament() const { return enabled_ ? tournament_ : 0; }
  // The tournament of the profile's game in progress: the table's, or the one its file keeps.
  int64_t TournamentOf(const std::string& profileName) const;
  // The game at the table is given up: its hand in progress is not written.
  void DropHand();

  // The hand so far as one line of text, and back: "" for none; FromStoredHand false for a text
  // that does not read.
  std::string StoredHand() const;
  bool FromStoredHand(const std::string& text);
  // The path of the profile's file for the day of `unixSeconds` (local time).
  std::string DayFilePath(const std::string& profileName, int64_t unixSeconds) const;

 private:
  int64_t Now() const;
  int64_t TakeNumber();
  void Reserve();
  void StartTournament();
  void Publish();

  bool enabled_ = true;
  std::string folder_;
  WallClock clock_ = nullptr;
  std::string profile_;
  std::string profilePath_;        // absolute: the profile's file that holds tournament_
  std::string numbersPath_;        // absolute: the numbers below belong to this file
  int64_t nextNumber_ = 0;         // the next place of the sequence
  int64_t reservedUpTo_ = 0;       // places below it may be handed out
  int64_t installation_ = -1;      // the folder's part of every number; -1 not read yet
  int64_t tournament_ = 0;         // the game at the table; 0 none yet
  std::optional<HandRecord> hand_;
  int64_t handNumber_ = 0;         // of hand_
};

HandHistory& TheHandHistory();
