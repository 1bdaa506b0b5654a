// The byte forms of the list file and of a profile file.
#include <utility>

#include "base/ByteStream.h"
#include "base/Log.h"
#include "profile/ProfileStore.h"
#include "profile/SavedTable.h"
#include "profile/StoredGameParams.h"

namespace {
constexpr int32_t ProfileFileVersion = 1;
}

void WriteProfileListData(ByteWriter& out, const ProfileStore& store) {
  out.I32(store.currentIndex);
  out.I32(int32_t(store.profiles.size()));
  for (const Profile& profile : store.profiles) profile.Write(out);
}

void ReadProfileListData(ByteReader& in, ProfileStore& store) {
  store.profiles.clear();
  store.currentIndex = 0;
  store.currentProfile = Profile();
  int32_t index = in.I32();
  int32_t count = in.I32();
  if (in.Failed() || count < 0) {
    Log::Write("Profile list unreadable; starting with no profiles");
    return;
  }
  // Entries before a damaged one are still good: keep them rather than lose every profile.
  for (int32_t i = 0; i < count; ++i) {
    Profile profile;
    profile.Read(in);
    if (in.Failed()) break;
    store.profiles.push_back(profile);
  }
  if (store.profiles.size() != size_t(count))
    Log::Writef("Profile list damaged; kept %zu of %d profiles", store.profiles.size(), count);
  if (store.profiles.empty()) return;
  if (index < 0 || size_t(index) >= store.profiles.size()) {
    Log::Writef("Profile list index %d names no profile; using the first", index);
    index = 0;
  }
  store.currentIndex = index;
  store.currentProfile = store.profiles[size_t(index)];
}

void WriteProfileData(ByteWriter& out, const ProfileStore& store) {
  out.I32(ProfileFileVersion);
  WriteGameParams(out, store.params);
  out.Bool(store.savedGame);
  if (store.savedGame) WriteSavedTable(out, store.savedTable);
}

void ReadProfileData(ByteReader& in, ProfileStore& store) {
  int32_t version = in.I32();
  if (in.Failed() || version != ProfileFileVersion) {
    Log::Writef("Profile file of version %d not read", version);
    return;
  }
  GameParams params;
  ReadGameParams(in, params);
  if (in.Failed()) {
    Log::Write("Profile file game parameters do not fit; using the defaults");
    return;
  }
  store.params = params;
  uint8_t flag = in.U8();
  if (in.Failed() || flag > 1) {
    Log::Write("Profile file saved-game flag damaged; no game in progress");
    return;
  }
  if (flag != 1) return;
  TableState table;
  if (ReadSavedTable(in, table) && SavedTableFitsGame(table, params)) {
    store.savedTable = std::move(table);
    store.savedGame = true;
  }
}
