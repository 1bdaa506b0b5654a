// The profile list file from outside data. Whatever the bytes, reading stays within them, the
// index names an entry (or is 0 for an empty list), and what was kept stores and reads back the same.
#include <cstddef>
#include <cstdint>

#include "base/ByteStream.h"
#include "profile/ProfileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProfileStore store;
  ByteReader in(data, size);
  ReadProfileListData(in, store);
  if (store.profiles.empty() ? store.currentIndex != 0 : size_t(store.currentIndex) >= store.profiles.size())
    __builtin_trap();
  if (!store.profiles.empty() && !(store.currentProfile == store.profiles[size_t(store.currentIndex)])) __builtin_trap();

  ByteWriter out;
  WriteProfileListData(out, store);
  if (out.Size() != 8 + store.profiles.size() * Profile::StoredSize) __builtin_trap();
  ProfileStore again;
  ByteReader back(out.Data());
  ReadProfileListData(back, again);
  if (!(again.profiles == store.profiles) || again.currentIndex != store.currentIndex) __builtin_trap();
  return 0;
}
