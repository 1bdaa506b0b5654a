#pragma once
// Where profiles live on disk, relative to the working directory.
#include <string>

extern const char ProfileDirectory[];  // "Data/Profiles"
extern const char ProfileListPath[];   // "Data/Profiles/list.dat"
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

// "Data/Profiles/<name>.sav" with the name (Windows-1251) converted to UTF-8. A name cannot leave
// the folder or make a hidden file: '%', '/', control bytes (NUL included) and a leading '.' are
// written as %XX (two upper-case hex digits), and the empty name becomes "%". Different names
// always give different files. "" (with one log line) when the path would exceed 254 bytes.
std::string ProfileFilePath(const std::string& name);
