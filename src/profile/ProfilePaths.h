#pragma once
// Where profiles live on disk: "Data/Profiles" in the game's writable folder (base/GameFolders.h),
// which is the working directory in a build folder and the XDG data folder of an installed game.
// Every file of the profile folder is named through here.
#include <string>

std::string ProfileDirectory();  // "Data/Profiles" in the writable folder
std::string ProfileListPath();   // "Data/Profiles/list.dat" in the writable folder
constexpr size_t MaxProfilePathLength = 254;

// The other files of the profile folder; none of them can be the file of a profile (those end in
// ".sav"). Every path the profile code writes comes from here, so they all move with the folder.
// The copy of a damaged list kept before the list is rewritten: "list.dat.bak" for 0, then
// "list.dat.bak.<n>" for later ones.
std::string ProfileListBackupPath(unsigned n);
// Present only while a save that replaces several files is being committed.
std::string ProfileCommitMarkerPath();
// Locked by the running copy of the game for its whole run.
std::string ProfileLockPath();

// "Data/Profiles/<name>.sav" in the writable folder, with the name (Windows-1251) converted to UTF-8. A name cannot leave
// the folder or make a hidden file: '%', '/', control bytes (NUL included) and a leading '.' are
// written as %XX (two upper-case hex digits), and the empty name becomes "%". Different names
// always give different files. "" (with one log line) when "Data/Profiles/<name>.sav" would exceed
// 254 bytes (the limit counts that relative path, so a name fits wherever the folder is).
std::string ProfileFilePath(const std::string& name);
// Files named after a profile beside its profile file, "" when the profile file's path is "":
// "<name>.round" (profile/RoundChips.h), and the copy of a profile file that could not be read or
// that a newer version wrote, kept before it is replaced: "<name>.sav.bak" for 0, then
// "<name>.sav.bak.<n>".
std::string RoundChipsPath(const std::string& name);
// "<name>.<suffix>": a file of the game in progress kept with the saved table (ProfileStore.h).
std::string GameSideFilePath(const std::string& name, const std::string& suffix);
// "<name>.rules" (profile/TableRulesFile.h), "" as above.
std::string TableRulesPath(const std::string& name);
// "<name>.pending": the record still to write (profile/PendingRecord.h).
std::string PendingRecordPath(const std::string& name);
std::string ProfileBackupPath(const std::string& name, unsigned n);

// The hand histories live in a folder "HandHistory" beside the profiles' folder: "Data/HandHistory"
// in the writable folder.
std::string HandHistoryDirectory();

// File names (without a folder) of one profile's hand histories, the name escaped as above and
// converted to UTF-8: "HH<yyyymmdd> <name>.txt" for the hands of one day, "<name>.hands" for the
// number of its game's tournament.
std::string HandHistoryFileName(const std::string& name, int year, int month, int day);
std::string HandCounterFileName(const std::string& name);

// The record of a profile's finished games (profile/GamesRecord.h), named like the files above:
// "<name>.games", kept in the profile folder.
std::string GamesRecordFileName(const std::string& name);
