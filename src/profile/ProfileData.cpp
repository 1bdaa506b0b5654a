// The byte forms of the list file and of a profile file.
#include <algorithm>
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

namespace {

// The list reader behind ReadProfileListData and ProfileListDataIsSound; logs only when `log`.
bool ParseProfileList(ByteReader& in, ProfileStore& store, bool log) {
  store.profiles.clear();
  store.currentIndex = 0;
  store.currentProfile = Profile();
  int32_t index = in.I32();
  int32_t count = in.I32();
  if (in.Failed() || count < 0) {
    if (log) Log::Warning("Profile list unreadable; starting with no profiles");
    return false;
  }
  // Records have a fixed size: a damaged one is skipped and the ones after it still line up.
  const size_t whole = in.Remaining() / Profile::StoredSize;
  const size_t records = size_t(count) < whole ? size_t(count) : whole;
  bool sound = records == size_t(count) && in.Remaining() == records * Profile::StoredSize;
  if (log && !sound)
    Log::Warningf("Profile list holds %zu bytes of records for %d profiles", in.Remaining(), count);
  int32_t current = -1;
  for (size_t i = 0; i < records; ++i) {
    uint8_t bytes[Profile::StoredSize];
    in.Bytes(bytes, sizeof bytes);
    ByteReader record(bytes, sizeof bytes);
    Profile profile;
    profile.Read(record);
    if (record.Failed()) {
      if (log) Log::Warningf("Profile list entry %zu damaged; skipped", i + 1);
      sound = false;
      continue;
    }
    // Two records of one name would share one profile file: the first one is the profile.
    auto same = std::find_if(store.profiles.begin(), store.profiles.end(),
                             [&](const Profile& kept) { return kept.name == profile.name; });
    if (same != store.profiles.end()) {
      if (log) Log::Warningf("Profile list entry %zu repeats the name %s; skipped", i + 1, profile.name.c_str());
      sound = false;
      if (int64_t(i) == index) current = int32_t(same - store.profiles.begin());
      continue;
    }
    if (profile.money < 0) {
      if (log) Log::Warningf("Profile list entry %zu has negative money %d; read as 0", i + 1, int(profile.money));
      profile.money = 0;
      sound = false;
    }
    if (int64_t(i) == index) current = int32_t(store.profiles.size());
    store.profiles.push_back(profile);
  }
  if (store.profiles.empty()) return sound;
  if (current < 0) {
    if (log) Log::Warningf("Profile list index %d names no readable profile; using the first", index);
    current = 0;
  }
  store.currentIndex = current;
  store.currentProfile = store.profiles[size_t(current)];
  return sound;
}

}  // namespace

bool ReadProfileListData(ByteReader& in, ProfileStore& store) { return ParseProfileList(in, store, true); }

bool ProfileListDataIsSound(const std::vector<uint8_t>& bytes) {
  ByteReader in(bytes);
  ProfileStore scratch;
  return ParseProfileList(in, scratch, false);
}

void WriteProfileData(ByteWriter& out, const ProfileStore& store) {
  out.I32(ProfileFileVersion);
  WriteGameParams(out, store.params);
  out.Bool(store.savedGame);
  if (store.savedGame) WriteSavedTable(out, store.savedTable);
}

bool ReadProfileData(ByteReader& in, ProfileStore& store) {
  int32_t version = in.I32();
  if (in.Failed() || version != ProfileFileVersion) {
    Log::Warningf("Profile file of version %d not read", version);
    return false;
  }
  GameParams params;
  ReadGameParams(in, params);
  if (in.Failed()) {
    Log::Warning("Profile file game parameters do not fit; using the defaults");
    return false;
  }
  store.params = params;
  uint8_t flag = in.U8();
  if (in.Failed() || flag > 1) {
    Log::Warning("Profile file saved-game flag damaged; no game in progress");
    return false;
  }
  if (flag != 1) return in.Remaining() == 0;
  TableState table;
  if (ReadSavedTable(in, table) && SavedTableFitsGame(table, params)) {
    store.savedTable = std::move(table);
    store.savedGame = true;
    return in.Remaining() == 0;
  }
  Log::Warning("The saved game of this profile cannot be read; it is dropped");
  return false;
}
