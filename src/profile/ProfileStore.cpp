#include "profile/ProfileStore.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/ByteStream.h"
#include "base/Files.h"
#include "base/Log.h"
#include "profile/ProfilePaths.h"

namespace {

// The game-over phase saves every frame: leave a file alone that already holds these bytes.
void WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> old;
  if (ReadWholeFile(path, old) && old == bytes) return;
  if (!WriteFileAtomic(path, bytes)) Log::Writef("Cannot write %s; the old file is kept", path.c_str());
}

}  // namespace

ProfileStore& TheProfileStore() {
  static ProfileStore store;
  return store;
}

void ResetProfileStore(ProfileStore& store) { store = ProfileStore(); }

void ReadProfileList(ProfileStore& store) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(ProfileListPath(), bytes)) {
    store.profiles.clear();
    store.currentIndex = 0;
    store.currentProfile = Profile();
    return;
  }
  ByteReader in(bytes);
  ReadProfileListData(in, store);
}

void WriteProfileList(const ProfileStore& store) {
  ByteWriter out;
  WriteProfileListData(out, store);
  WriteIfChanged(ProfileListPath(), out.Data());
}

void LoadProfile(ProfileStore& store) {
  ResetProfileStore(store);
  ReadProfileList(store);
  if (store.profiles.empty()) return;
  std::string path = ProfileFilePath(store.currentProfile.name);
  std::vector<uint8_t> bytes;
  if (path.empty() || !ReadWholeFile(path, bytes)) return;
  ByteReader in(bytes);
  ReadProfileData(in, store);
}

void SaveProfile(const ProfileStore& store) {
  std::error_code error;
  std::filesystem::create_directories(ProfileDirectory(), error);
  WriteProfileList(store);
  if (store.profiles.empty()) return;
  std::string path = ProfileFilePath(store.currentProfile.name);
  if (path.empty()) return;
  ByteWriter out;
  WriteProfileData(out, store);
  WriteIfChanged(path, out.Data());
}

void SaveGameInProgress(const TableState& table, ProfileStore& store) {
  store.savedTable = table;
  store.savedGame = true;
  SaveProfile(store);
}

void StoreCurrentProfile(const Profile& profile, ProfileStore& store) {
  store.currentProfile = profile;
  if (store.currentIndex >= 0 && size_t(store.currentIndex) < store.profiles.size())
    store.profiles[size_t(store.currentIndex)] = profile;
}

bool CreateProfile(const std::string& name, ProfileStore& store) {
  if (name.size() >= ProfileNameWidth || name.find('\0') != std::string::npos) {
    Log::Write("Profile name cannot be stored; no profile created");
    return false;
  }
  for (const Profile& existing : store.profiles) {
    if (existing.name == name) {
      Log::Writef("A profile named %s exists already; no profile created", name.c_str());
      return false;
    }
  }
  Profile profile;
  profile.name = name;
  profile.money = NewProfileMoney;
  store.profiles.push_back(profile);
  store.currentIndex = int32_t(store.profiles.size() - 1);
  store.currentProfile = profile;
  store.savedGame = false;
  store.savedTable = TableState();
  store.params = GameParams();
  SaveProfile(store);
  return true;
}

void DeleteProfile(int index, ProfileStore& store) {
  if (index < 0 || size_t(index) >= store.profiles.size()) {
    Log::Writef("No profile %d to delete", index);
    return;
  }
  std::string path = ProfileFilePath(store.profiles[size_t(index)].name);
  if (!path.empty()) std::remove(path.c_str());
  store.profiles.erase(store.profiles.begin() + index);
}
