#include "profile/ProfilePaths.h"

#include <cstdio>
#include <filesystem>

#include "base/CodePage.h"
#include "base/GameFolders.h"
#include "base/Log.h"
#include "base/Utf8Path.h"

namespace {

const char ProfileFolderName[] = "Data/Profiles";

bool NeedsEscape(unsigned char c, bool first) {
  return c < 0x20 || c == 0x7F || c == '%' || c == '/' || (first && c == '.');
}

std::string EscapeFileName(const std::string& name) {
  if (name.empty()) return "%";
  static const char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (NeedsEscape(c, i == 0)) {
      escaped += '%';
      escaped += Hex[c >> 4];
      escaped += Hex[c & 15];
    } else {
      escaped += char(c);
    }
  }
  return escaped;
}

}  // namespace

std::string ProfileDirectory() { return WritablePath(ProfileFolderName); }
std::string ProfileListPath() { return WritablePath(std::string(ProfileFolderName) + "/list.dat"); }

std::string ProfileFilePath(const std::string& name) {
  std::string path = std::string(ProfileFolderName) + "/" + Cp1251ToUtf8(EscapeFileName(name)) + ".sav";
  if (path.size() > MaxProfilePathLength) {
    Log::Warningf("Profile file name too long: %zu bytes", path.size());
    return {};
  }
  return WritablePath(path);
}

std::string RoundChipsPath(const std::string& name) {
  std::string path = ProfileFilePath(name);
  return path.empty() ? path : path.substr(0, path.size() - 4) + ".round";
}

std::string GameSideFilePath(const std::string& name, const std::string& suffix) {
  std::string path = ProfileFilePath(name);
  return path.empty() ? path : path.substr(0, path.size() - 4) + "." + suffix;
}

std::string TableRulesPath(const std::string& name) { return GameSideFilePath(name, "rules"); }

std::string PendingRecordPath(const std::string& name) { return GameSideFilePath(name, "pending"); }

std::string ProfileBackupPath(const std::string& name, unsigned n) {
  std::string path = ProfileFilePath(name);
  if (path.empty()) return path;
  path += ".bak";
  return n == 0 ? path : path + "." + std::to_string(n);
}

std::string ProfileListBackupPath(unsigned n) {
  std::string path = ProfileListPath() + ".bak";
  return n == 0 ? path : path + "." + std::to_string(n);
}

std::string ProfileCommitMarkerPath() { return ProfileDirectory() + "/save.commit"; }

std::string ProfileLockPath() { return ProfileDirectory() + "/game.lock"; }

std::string HandHistoryDirectory() {
  const std::filesystem::path beside = PathOf(ProfileDirectory()).parent_path();
  return Utf8Of(beside / "HandHistory");
}

std::string HandHistoryFileName(const std::string& name, int year, int month, int day) {
  char date[32];
  std::snprintf(date, sizeof date, "HH%04d%02d%02d ", year, month, day);
  return date + Cp1251ToUtf8(EscapeFileName(name)) + ".txt";
}

std::string HandCounterFileName(const std::string& name) { return Cp1251ToUtf8(EscapeFileName(name)) + ".hands"; }

std::string GamesRecordFileName(const std::string& name) { return Cp1251ToUtf8(EscapeFileName(name)) + ".games"; }
