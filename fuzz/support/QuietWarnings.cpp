// Linked into every fuzz target: the readers warn on standard error about every damaged input,
// which would bury libFuzzer's own output. Sanitizer reports are not affected.
#include "base/Log.h"

namespace {
const bool quiet = [] {
  Log::SetStandardErrorForTesting(false);
  return true;
}();
}  // namespace
