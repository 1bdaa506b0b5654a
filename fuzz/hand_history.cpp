// Hand-history text from outside data (the player's own folder), read for the list of past hands
// and played again on the table: whatever the text, the reading and every step of the replay of a
// hand that reads stay within their data, and the replay keeps the hand's chips together.
#include <cstddef>
#include <cstdint>
#include <string>

#include "handhistory/HandHistoryReader.h"
#include "replay/HandReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const ReadHand& hand : ReadHandHistory(text)) {
    if (!hand.problems.empty()) continue;
    HandReplay replay(hand, GameParams{});
    while (replay.Forward()) {
    }
    replay.GoTo(replay.StepCount() / 2);
    replay.Back();
  }
  return 0;
}
