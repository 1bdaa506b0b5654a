// Hand-history text from outside data, read for the biggest pot a player won: whatever the text,
// the reading stays within it and the result is never negative.
#include <cstddef>
#include <cstdint>
#include <string>

#include "handhistory/PotsWon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (BiggestPotWon(text, "Hero") < 0) __builtin_trap();
  if (BiggestPotWon(text, "") < 0) __builtin_trap();
  return 0;
}
