#pragma once
// Where profiles live on disk, relative to the working directory.
#include <string>

extern const char ProfileDirectory[];  // "Data/Profiles"
extern const char ProfileListPath[];   // "Data/Profiles/list.dat"
constexpr size_t MaxProfilePathLength = 254;

// "Data/Profiles/<name>.sav" with the name (Windows-1251) converted to UTF-8. A name cannot leave
// the folder or make a hidden file: '%', '/', control bytes (NUL included) and a leading '.' are
// written as %XX (two upper-case hex digits), and the empty name becomes "%". Different names
// always give different files. "" (with one log line) when the path would exceed 254 bytes.
std::string ProfileFilePath(const std::string& name);

// The hand histories live in a folder "HandHistory" beside the profiles' folder: "Data/HandHistory".
std::string HandHistoryDirectory();

// File names (without a folder) of one profile's hand histories, the name escaped as above and
// converted to UTF-8: "HH<yyyymmdd> <name>.txt" for the hands of one day, "<name>.hands" for the
// numbering of its hands.
std::string HandHistoryFileName(const std::string& name, int year, int month, int day);
std::string HandCounterFileName(const std::string& name);
