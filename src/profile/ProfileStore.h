#pragma once
// The one record of profile data in memory: every profile of the list, which one is current, its
// game parameters and its game in progress. The menus and the table read and change the fields
// directly and call the operations below to load and save them.
//
// Files, relative to the working directory (see ProfilePaths.h): the list "Data/Profiles/list.dat"
// and one profile file per profile. Every write replaces its file atomically and is skipped when
// the file already holds exactly those bytes; a failed write keeps the old file and logs one
// line. Readers check everything against the game's bounds; whatever does not fit is left at its
// default with one log line. No operation reports an error to its caller except CreateProfile.
//
// Each operation works on the process-wide store unless given another one (tests do).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "profile/PendingRecord.h"
#include "profile/Profile.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

class ByteWriter;
class ByteReader;

struct ProfileStore {
  bool firstRun = false;     // no profile existed at start-up; the main menu takes it over and clears it
  ProfileList profiles;      // in creation order
  int32_t currentIndex = 0;  // position of the current profile in profiles; 0 when the list is empty
  bool savedGame = false;    // the current profile has a game in progress in savedTable
  TableState savedTable;     // the table at the last SaveGameInProgress
  GameParams params;
  Profile currentProfile;    // a copy of profiles[currentIndex]; all zero while the list is empty
  // Files of the game's own that belong to the game in progress, by the end of their name
  // ("notes" for "<name>.notes"), as text. While a game is saved they are written in the same
  // commit as the profile file, so they always belong to the table beside them; LoadProfile reads
  // back those of GameSideFiles. An empty text is not written.
  std::map<std::string, std::string> gameFiles;
  // The record still to write (profile/PendingRecord.h): the hand in progress as the hand history
  // stores it ("" between hands), and the texts the hand history and the games record are to get.
  std::string handInProgress;
  std::vector<PendingAppend> pending;
};

// The files of a game in progress that LoadProfile reads into gameFiles: the strong players'
// notes on the table ("notes", ai/TableNotes.h).
inline const char* const GameSideFiles[] = {"notes"};

// The store of the running program; it lives for the whole run.
ProfileStore& TheProfileStore();

// Every field back to its default: no first run, empty list, index 0, no saved game, a fresh
// table, default parameters, an all-zero current profile.
void ResetProfileStore(ProfileStore& store = TheProfileStore());

// Replaces the list, the index and the current profile with the list file's content. A missing
// file gives an empty list; a damaged record is skipped (with a warning) and every other one
// kept, the index still naming the same profile. An index that names no kept entry becomes 0.
void ReadProfileList(ProfileStore& store = TheProfileStore());
// Writes the index and the list (not the profile files). A list file on disk that holds damage is
// first kept as ProfileListBackupPath (the first free one), with a warning; when that backup
// cannot be made the damaged file is not replaced.
void WriteProfileList(const ProfileStore& store = TheProfileStore());

// Finishes or discards a save that a crash interrupted (see SaveProfile), resets the store, reads
// the list, then the current profile's file: its parameters and, when it has one, its game in
// progress with the folded chips of its betting round ("<name>.round", profile/RoundChips.h) and
// its hand in progress, then the texts its record is still to get ("<name>.pending"), which are
// written at once (those found written already are not written again). A
// missing or unusable profile file leaves the defaults; a saved game that does not fit is dropped
// while the parameters are kept. A file that was not read whole (damaged, or written by a newer
// version) is kept as ProfileBackupPath (the first free one) before it is first replaced, with a
// warning; when that backup cannot be made the file is not replaced.
void LoadProfile(ProfileStore& store = TheProfileStore());
// Creates "Data/Profiles" when needed, writes the list and the current profile's file (with its
// "<name>.round" while it has a game in progress, and its "<name>.pending" with the record still
// to write). With an empty list there is no current profile and only the list is written. The
// files are committed together (CommitFilesTogether with ProfileCommitMarkerPath): after a crash
// the next LoadProfile finds all old or all new. Once the commit has succeeded the pending texts
// are appended where they belong (WritePending); those that cannot be are kept for the next save.
void SaveProfile(ProfileStore& store = TheProfileStore());
// Whether the current profile has a game that can be continued: a saved one that has not ended.
bool HasGameToContinue(const ProfileStore& store = TheProfileStore());
// Keeps a copy of the table as the game in progress, sets savedGame and saves.
void SaveGameInProgress(const TableState& table, ProfileStore& store = TheProfileStore());
// Puts the record into the current profile and into the list entry at the current index (the
// entry is left alone when the index names none). Nothing is written to disk.
void StoreCurrentProfile(const Profile& profile, ProfileStore& store = TheProfileStore());

// Appends a new profile (money 5000, statistics 0) and makes it current with default parameters
// and no saved game, then saves. Refuses, with one log line and false, a name that an existing
// profile has already (the two would share one file), a name longer than 29 bytes or one holding
// a NUL byte; the store is then unchanged. The empty name is a valid name.
bool CreateProfile(const std::string& name, ProfileStore& store = TheProfileStore());
// Deletes the profile file of entry `index` (a failure is ignored) and the files of its game beside
// it, sets its games record aside (profile/GamesRecord.h) and the file of its tournament number
// beside the hand histories ("<name>.hands.bak"; the hand histories stay), and removes the entry. The
// current index and the list file are left to the caller. An index outside the list logs one
// line and does nothing.
void DeleteProfile(int index, ProfileStore& store = TheProfileStore());

// The byte forms of the two files, for the operations above, tests and fuzzing.
// List file: int32 current index, int32 count, the 44-byte records. Reading returns false when
// anything was damaged: a header that does not fit, a record skipped, bytes missing or left over.
void WriteProfileListData(ByteWriter& out, const ProfileStore& store);
bool ReadProfileListData(ByteReader& in, ProfileStore& store);
// True when the bytes read as a list file without damage.
bool ProfileListDataIsSound(const std::vector<uint8_t>& bytes);
// Profile file: int32 version 1, the 1304-byte parameters, a byte savedGame, then when it is 1
// the saved table section. Reading expects a freshly reset store.
// Reading returns false when anything was left out: a version other than 1 (damage, or a newer
// version of the game), parameters or a flag that do not fit, a saved game dropped, bytes left over.
void WriteProfileData(ByteWriter& out, const ProfileStore& store);
bool ReadProfileData(ByteReader& in, ProfileStore& store);

// A text for the hand history or the games record: kept in `pending` and written after the next
// save that succeeds (at once when there is no profile to save it with).
void AddToRecord(PendingAppend append, ProfileStore& store = TheProfileStore());

// Whether the last save that had anything to write failed (the files on disk are then older
// than the game); false again once a save succeeds. For the line that tells the player.
bool LastSaveFailed();
// Whether texts of the record (hands, finished games) wait to be written because their last try
// failed; false again once all are written. For the line that tells the player, and the quit dialog.
bool RecordUnwritten(const ProfileStore& store = TheProfileStore());
