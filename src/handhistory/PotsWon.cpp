#include "handhistory/PotsWon.h"

#include <algorithm>
#include <vector>

#include "base/CodePage.h"
#include "base/Files.h"
#include "handhistory/HandHistoryFiles.h"
#include "profile/PendingRecord.h"

namespace {

// The amount at the start of `text`: "$1,250", "1250", "12.50" (cents dropped); -1 for none.
int64_t AmountAt(const std::string& text) {
  size_t i = text.empty() || text[0] != '$' ? 0 : 1;
  int64_t value = 0;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (value > (INT64_MAX - 9) / 10) return -1;
      value = value * 10 + (c - '0');
      digits = true;
    } else if (c != ',' || !digits) {
      break;
    }
  }
  return digits ? value : -1;
}

}  // namespace

int64_t BiggestPotWon(const std::string& text, const std::string& player) {
  const std::string marker = player + " collected ";
  int64_t best = 0, hand = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.rfind("*** SUMMARY", 0) == 0) {
      best = std::max(best, hand);
      hand = 0;
    } else if (line.rfind(marker, 0) == 0 && line.find(" from ", marker.size()) != std::string::npos) {
      const int64_t amount = AmountAt(line.substr(marker.size()));
      if (amount > 0 && hand <= INT64_MAX - amount) hand += amount;
    }
  }
  return std::max(best, hand);
}

int64_t BiggestPotWonInFolder(const std::string& folder, const std::string& profileName) {
  const std::string player = Cp1251ToUtf8(profileName);
  int64_t best = 0;
  for (const HandHistoryDayFile& file : ProfileDayFiles(folder, profileName)) {
    std::vector<uint8_t> bytes;
    if (!ReadGameFile(file.path, bytes, MaxRecordFileBytes)) continue;
    best = std::max(best, BiggestPotWon(std::string(bytes.begin(), bytes.end()), player));
  }
  return best;
}
