#include "support/HistoryFolder.h"

#include <algorithm>
#include <filesystem>

#include "support/TempDir.h"

std::vector<ReadHand> ReadHistoryFolder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<ReadHand> hands;
  for (const std::string& file : files) {
    std::vector<ReadHand> read = ReadHandHistory(ReadTestFile(file));
    hands.insert(hands.end(), read.begin(), read.end());
  }
  return hands;
}
