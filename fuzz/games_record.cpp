// The record of finished games from outside data. Whatever the text, every game kept writes back
// as a line that reads as the same game, and the kept and skipped lines never exceed the lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "profile/GamesRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const GamesRecord record = ParseGamesRecord(text);
  const size_t lines = size_t(std::count(text.begin(), text.end(), '\n')) + 1;
  if (record.games.size() + size_t(record.skippedLines) > lines) __builtin_trap();
  for (const FinishedGame& game : record.games) {
    std::string line = GameLine(game);
    line.pop_back();
    if (!(ParseGameLine(line) == game)) __builtin_trap();
  }
  return 0;
}
