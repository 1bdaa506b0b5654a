// Overflows a signed integer on any non-empty input. The fuzz pass runs it once and expects a
// failure, so a sanitizer report always stops a fuzz target.
#include <climits>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t size) {
  volatile int big = INT_MAX;
  volatile int sum = big + int(size);
  (void)sum;
  return 0;
}
