#include "profile/ProfileStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/ByteStream.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Notices.h"
#include "base/Utf8Path.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/RoundChips.h"
#include "profile/TableRulesFile.h"

namespace {

// The game-over phase saves every frame: a file that already holds these bytes is left alone.
bool Unchanged(const std::string& path, const std::vector<uint8_t>& bytes, std::vector<uint8_t>& old,
               bool& exists) {
  exists = ReadWholeFile(path, old);
  return exists && old == bytes;
}

// The bounds of what the readers take: far above any list or saved game the game writes.
constexpr size_t MaxListBytes = size_t(1) << 20;
constexpr size_t MaxProfileFileBytes = size_t(16) << 20;
constexpr size_t MaxRoundBytes = size_t(1) << 20;

// The damaged list whose copy is kept already (so it is not copied again before it is replaced).
std::optional<std::vector<uint8_t>>& KeptList() {
  static std::optional<std::vector<uint8_t>> bytes;
  return bytes;
}

// A damaged list is kept before it is replaced, so what its reader had to skip can still be
// recovered by hand, and the player is told where. False when it is damaged and no copy could be
// made.
bool KeepDamagedList(const std::vector<uint8_t>& old) {
  if (ProfileListDataIsSound(old) || (KeptList() && old == *KeptList())) return true;
  for (unsigned n = 0; n < 1000; ++n) {
    std::string backup = ProfileListBackupPath(n);
    if (FileExists(backup)) continue;
    if (!WriteFileAtomic(backup, old)) break;
    Log::Warningf("Profile list was damaged; its old bytes are kept in %s", backup.c_str());
    AddNotice("FileSetAside", ProfileListPath(), backup);
    KeptList() = old;
    return true;
  }
  Log::Warning("Profile list is damaged and cannot be backed up; it is not replaced");
  AddNotice("FileUnreadable", ProfileListPath());
  return false;
}

// Adds the list file to `files` unless it is unchanged or damaged without a backup.
void AddList(const ProfileStore& store, std::vector<FileReplacement>& files) {
  ByteWriter out;
  WriteProfileListData(out, store);
  std::vector<uint8_t> old;
  bool exists = false;
  if (Unchanged(ProfileListPath(), out.Data(), old, exists)) return;
  if (exists && !KeepDamagedList(old)) return;
  files.push_back({ProfileListPath(), out.Data()});
}

bool SaveFailed = false;
bool PendingFailed = false;

// Adds `path` to `files` when `bytes` are not what it holds.
void AddIfChanged(const std::string& path, const std::string& text, std::vector<FileReplacement>& files) {
  std::vector<uint8_t> previous;
  ReadWholeFile(path, previous);
  if (text.size() != previous.size() || !std::equal(text.begin(), text.end(), previous.begin()))
    files.push_back({path, {text.begin(), text.end()}});
}

// A side file of the game's own that does not read: moved aside (so it is kept), the player told.
void SetAsideDamaged(const std::string& path) {
  const std::string copy = SetAside(path);
  AddNotice("FileSetAside", path, copy);
}

void ReadPending(ProfileStore& store) {
  const std::string path = PendingRecordPath(store.currentProfile.name);
  if (path.empty()) return;
  std::vector<uint8_t> bytes;
  switch (ReadOwnFile(path, bytes, MaxRecordFileBytes)) {
    case OwnFile::Missing: return;
    case OwnFile::Read:
      if (ReadPendingText(std::string(bytes.begin(), bytes.end()), store.handInProgress, store.pending)) return;
      Log::Warningf("%s does not read; the hands and games it held are left out", path.c_str());
      break;
    case OwnFile::NotAFile: Log::Warningf("%s is not a plain file; it is not read", path.c_str()); break;
    case OwnFile::TooLarge: Log::Warningf("%s is too large to be read", path.c_str()); break;
    case OwnFile::Failed: Log::Warningf("%s cannot be read", path.c_str()); return;
  }
  SetAsideDamaged(path);
}

void WritePendingOf(ProfileStore& store) {
  if (store.pending.empty()) {
    PendingFailed = false;
    return;
  }
  PendingFailed = !WritePending(store.pending);
}

void Commit(const std::vector<FileReplacement>& files) {
  if (files.empty()) {
    SaveFailed = false;
    return;
  }
  SaveFailed = !CommitFilesTogether(files, ProfileCommitMarkerPath());
  if (SaveFailed) Log::Warningf("Cannot write %s; the old files are kept", files.back().path.c_str());
}

// Profile files that LoadProfile could not read whole: their bytes are kept before they are
// first replaced.
std::set<std::string>& FilesToKeep() {
  static std::set<std::string> paths;
  return paths;
}

// False when the old file must be kept and could not be.
bool KeepUnreadProfileFile(const std::string& name, const std::string& path, const std::vector<uint8_t>& old,
                           bool exists) {
  if (!FilesToKeep().count(path)) return true;
  if (!exists) {
    FilesToKeep().erase(path);
    return true;
  }
  for (unsigned n = 0; n < 1000; ++n) {
    std::string backup = ProfileBackupPath(name, n);
    if (FileExists(backup)) continue;
    if (!WriteFileAtomic(backup, old)) break;
    Log::Warningf("Profile file %s could not be read; its old bytes are kept in %s", path.c_str(), backup.c_str());
    AddNotice("FileSetAside", path, backup);
    FilesToKeep().erase(path);
    return true;
  }
  Log::Warningf("Profile file %s could not be read and cannot be backed up; it is not replaced", path.c_str());
  AddNotice("FileUnreadable", path);
  return false;
}


}  // namespace

ProfileStore& TheProfileStore() {
  static ProfileStore store;
  return store;
}

void ResetProfileStore(ProfileStore& store) { store = ProfileStore(); }

namespace {

// The rules of the profile's game go beside its file, in the same commit: what the stored
// parameters cannot hold, and the saved game's betting round.
void AddRules(const ProfileStore& store, std::vector<FileReplacement>& files) {
  const std::string path = TableRulesPath(store.currentProfile.name);
  std::vector<uint8_t> previous;
  const bool exists = ReadWholeFile(path, previous);
  // A profile of the house rules that never had the file needs none.
  if (!exists && store.params.rules == TableRules::House && store.params.betType != PotLimitBetting) return;
  const std::string text =
      TableRulesText(store.params, store.savedGame ? &store.savedTable : nullptr, std::string(previous.begin(), previous.end()));
  if (text.size() != previous.size() || !std::equal(text.begin(), text.end(), previous.begin()))
    files.push_back({path, {text.begin(), text.end()}});
}

void ReadRulesBeside(ProfileStore& store) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(TableRulesPath(store.currentProfile.name), bytes)) {
    if (HasGameToContinue(store))
      Log::Warning("The saved game has no rules record beside it; it continues by the house rules");
    return;
  }
  ReadTableRules(std::string(bytes.begin(), bytes.end()), store.params, store.savedGame ? &store.savedTable : nullptr);
}

}  // namespace

void ReadProfileList(ProfileStore& store) {
  std::vector<uint8_t> bytes;
  if (!ReadGameFile(ProfileListPath(), bytes, MaxListBytes)) {
    store.profiles.clear();
    store.currentIndex = 0;
    store.currentProfile = Profile();
    return;
  }
  ByteReader in(bytes);
  if (!ReadProfileListData(in, store)) {
    Log::Warningf("Profile list %s was damaged; a copy of it is kept", ProfileListPath().c_str());
    KeepDamagedList(bytes);
  }
}

void WriteProfileList(const ProfileStore& store) {
  std::vector<FileReplacement> files;
  AddList(store, files);
  Commit(files);
}

void LoadProfile(ProfileStore& store) {
  if (FinishInterruptedCommit(ProfileCommitMarkerPath())) Log::Warning("An interrupted save was completed");
  ResetProfileStore(store);
  ReadProfileList(store);
  if (store.profiles.empty()) return;
  const std::string& name = store.currentProfile.name;
  std::string path = ProfileFilePath(name);
  std::vector<uint8_t> bytes;
  if (path.empty()) return;
  if (ReadGameFile(path, bytes, MaxProfileFileBytes)) {
    ByteReader in(bytes);
    if (!ReadProfileData(in, store)) {
      // Kept at once, so the player learns where before anything replaces it.
      FilesToKeep().insert(path);
      KeepUnreadProfileFile(name, path, bytes, true);
    }
  }
  std::vector<uint8_t> round;
  if (store.savedGame && ReadGameFile(RoundChipsPath(name), round, MaxRoundBytes))
    ReadRoundChips(std::string(round.begin(), round.end()), store.savedTable);
  ReadPending(store);
  if (!store.savedGame || !HasGameToContinue(store)) store.handInProgress.clear();
  WritePendingOf(store);
  ReadRulesBeside(store);
  if (!store.savedGame) return;
  for (const char* suffix : GameSideFiles) {
    std::vector<uint8_t> text;
    if (ReadWholeFile(GameSideFilePath(store.currentProfile.name, suffix), text))
      store.gameFiles[suffix] = std::string(text.begin(), text.end());
  }
}

void AddToRecord(PendingAppend append, ProfileStore& store) {
  store.pending.push_back(std::move(append));
  if (store.profiles.empty()) WritePendingOf(store);
}

bool RecordUnwritten(const ProfileStore& store) { return PendingFailed && !store.pending.empty(); }

bool LastSaveFailed() { return SaveFailed; }

void SaveProfile(ProfileStore& store) {
  std::error_code error;
  std::filesystem::create_directories(PathOf(ProfileDirectory()), error);
  std::vector<FileReplacement> files;
  AddList(store, files);
  std::string path = store.profiles.empty() ? std::string() : ProfileFilePath(store.currentProfile.name);
  if (!path.empty()) {
    ByteWriter out;
    WriteProfileData(out, store);
    std::vector<uint8_t> old;
    bool exists = false;
    if (!Unchanged(path, out.Data(), old, exists)) {
      if (!KeepUnreadProfileFile(store.currentProfile.name, path, old, exists)) {
        SaveFailed = true;
        return;
      }
      files.push_back({path, out.Data()});
    }
    // Written in the same commit, so the chips always belong to the table beside them.
    if (store.savedGame) {
      const std::string roundPath = RoundChipsPath(store.currentProfile.name);
      std::vector<uint8_t> previous;
      ReadWholeFile(roundPath, previous);
      AddIfChanged(roundPath, RoundChipsText(store.savedTable, std::string(previous.begin(), previous.end())), files);
      for (const auto& [suffix, text] : store.gameFiles)
        if (!text.empty()) AddIfChanged(GameSideFilePath(store.currentProfile.name, suffix), text, files);
    }
    AddRules(store, files);
    // The record still to write belongs to this very table and this profile's counts.
    const std::string pendingPath = PendingRecordPath(store.currentProfile.name);
    const std::string hand = store.savedGame ? store.handInProgress : std::string();
    if (!hand.empty() || !store.pending.empty() || FileExists(pendingPath))
      AddIfChanged(pendingPath, PendingText(hand, store.pending), files);
  }
  Commit(files);
  if (!SaveFailed) WritePendingOf(store);
}

bool HasGameToContinue(const ProfileStore& store) { return store.savedGame && store.savedTable.result == GameRunning; }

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
    Log::Warning("Profile name cannot be stored; no profile created");
    return false;
  }
  for (const Profile& existing : store.profiles) {
    if (existing.name == name) {
      Log::Warningf("A profile named %s exists already; no profile created", name.c_str());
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
  store.gameFiles.clear();
  store.params = GameParams();
  SaveProfile(store);
  return true;
}

void DeleteProfile(int index, ProfileStore& store) {
  if (index < 0 || size_t(index) >= store.profiles.size()) {
    Log::Warningf("No profile %d to delete", index);
    return;
  }
  std::string path = ProfileFilePath(store.profiles[size_t(index)].name);
  if (!path.empty()) RemoveFile(path);
  SetAsideGamesRecord(store.profiles[size_t(index)].name);
  if (!path.empty()) RemoveFile(RoundChipsPath(store.profiles[size_t(index)].name));
  for (const char* suffix : GameSideFiles)
    if (!path.empty()) RemoveFile(GameSideFilePath(store.profiles[size_t(index)].name, suffix));
  if (!path.empty()) RemoveFile(TableRulesPath(store.profiles[size_t(index)].name));
  if (!path.empty()) RemoveFile(PendingRecordPath(store.profiles[size_t(index)].name));
  // The computer players of its last game go; the file of its game's tournament number moves aside
  // beside the hand histories, which stay.
  if (!path.empty()) RemoveFile(GameSideFilePath(store.profiles[size_t(index)].name, "opponents"));
  const std::string counter = HandHistoryDirectory() + "/" + HandCounterFileName(store.profiles[size_t(index)].name);
  if (!path.empty() && FileExists(counter) && SetAside(counter).empty())
    Log::Warningf("%s could not be set aside", counter.c_str());
  store.profiles.erase(store.profiles.begin() + index);
}
