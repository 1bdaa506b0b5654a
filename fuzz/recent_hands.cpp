// Hand-history text from outside data, listed as a day file's recent hands: whatever the text, the
// list read from its end, only as far back as it needs, holds the same hands as the whole text
// read at once, newest first, with the same count of hands left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "handhistory/RecentHands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<ReadHand> whole = ReadHandHistory(text);
  for (size_t most : {size_t(1), size_t(2), size_t(5), RecentHandsShown}) {
    std::vector<RecentHand> list;
    const DayHandsLeftOut leftOut = RecentHandsOfDay(text, most, list);
    if (list.size() > most) __builtin_trap();
    // The same walk over the whole text's hands, from the last.
    size_t listed = 0;
    int left = 0;
    for (auto it = whole.rbegin(); it != whole.rend() && listed < most; ++it) {
      const bool listable = it->problems.empty() && it->heroIndex >= 0 && size_t(it->heroIndex) < it->seats.size();
      if (!listable) {
        ++left;
        continue;
      }
      if (listed >= list.size() || list[listed].hand.number != it->number ||
          list[listed].hand.steps.size() != it->steps.size())
        __builtin_trap();
      ++listed;
    }
    if (listed != list.size() || left != leftOut.hands) __builtin_trap();
  }
  return 0;
}
