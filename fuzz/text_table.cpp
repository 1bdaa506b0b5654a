// Feeds arbitrary bytes to the text table's line parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextTable table;
  table.LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size));
  table.GetText("NAME1");
  return 0;
}
