#pragma once
// The day files of one profile's hand history in a folder: "HH<yyyymmdd> <name>.txt" as
// profile/ProfilePaths.h names them, the name (Windows-1251) escaped and converted there. Files
// of other profiles, and names that only look alike (another date form, another ending), are
// not among them.
#include <string>
#include <vector>

struct HandHistoryDayFile {
  std::string path;  // the folder and the file's name
  int date = 0;      // yyyymmdd, the day of its hands in local time
};

// Newest day first; empty for a folder that is missing or cannot be read.
std::vector<HandHistoryDayFile> ProfileDayFiles(const std::string& folder, const std::string& profileName);
