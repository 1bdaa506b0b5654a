#include "handhistory/HandHistoryFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Utf8Path.h"
#include "profile/ProfilePaths.h"

std::vector<HandHistoryDayFile> ProfileDayFiles(const std::string& folder, const std::string& profileName) {
  // "HH", eight digits of the date, then the same ending for every day of the profile.
  constexpr size_t DateStart = 2, DateEnd = 10;
  const std::string ending = HandHistoryFileName(profileName, 2000, 1, 1).substr(DateEnd);
  std::vector<HandHistoryDayFile> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(PathOf(folder), error), end; !error && it != end; it.increment(error)) {
    const std::string name = Utf8Of(it->path().filename());
    if (name.size() != DateEnd + ending.size() || name.rfind("HH", 0) != 0 ||
        name.compare(DateEnd, ending.size(), ending) != 0)
      continue;
    int date = 0;
    bool digits = true;
    for (size_t i = DateStart; i < DateEnd && digits; ++i) {
      digits = name[i] >= '0' && name[i] <= '9';
      date = date * 10 + (name[i] - '0');
    }
    if (digits) files.push_back({Utf8Of(it->path()), date});
  }
  std::sort(files.begin(), files.end(), [](const HandHistoryDayFile& a, const HandHistoryDayFile& b) {
    return a.date != b.date ? a.date > b.date : a.path > b.path;
  });
  return files;
}
