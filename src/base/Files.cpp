#include "base/Files.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Log.h"
#include "base/Notices.h"
#include "base/Utf8Path.h"

namespace {

WriteFault Fault = nullptr;

std::string FileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// One "temporary<TAB>target" line per file; both in the marker's folder, the temporary one of the
// target's own temporary names.
bool ParseMarker(const std::string& text, const std::string& folder,
                 std::vector<std::pair<std::string, std::string>>& renames) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) return false;
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    size_t tab = line.find('\t');
    if (tab == std::string::npos) return false;
    std::string temp = line.substr(0, tab), target = line.substr(tab + 1);
    if (FolderOf(temp) != folder || FolderOf(target) != folder) return false;
    if (temp.compare(0, target.size() + 5, target + ".tmp.") != 0 || !IsTemporaryName(FileNameOf(temp)))
      return false;
    renames.emplace_back(temp, target);
  }
  return !renames.empty();
}

bool RemoveTemporaries(const std::string& folder) {
  std::vector<std::string> stale;
  std::error_code error;
  for (std::filesystem::directory_iterator it(PathOf(folder), error), end; !error && it != end; it.increment(error)) {
    const std::string name = Utf8Of(it->path().filename());
    if (IsTemporaryName(name)) stale.push_back(folder + "/" + name);
  }
  for (const std::string& path : stale) RemoveFile(path);
  return !stale.empty();
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (IsNotAPlainFile(path) && SetAside(path).empty()) return false;
  std::string temp = TemporaryNameFor(path);
  if (!WriteNewFileDurably(temp, bytes)) return false;
  if (!MoveFileOver(temp, path)) {
    RemoveFile(temp);
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool ReadGameFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
  const OwnFile result = ReadOwnFile(path, out, maxBytes);
  switch (result) {
    case OwnFile::Read: return true;
    case OwnFile::Missing: return false;
    case OwnFile::NotAFile: Log::Warningf("%s is not a plain file; it is not followed or read", path.c_str()); break;
    case OwnFile::TooLarge:
      Log::Warningf("%s is larger than %zu bytes; it is not read", path.c_str(), maxBytes);
      break;
    case OwnFile::Failed: Log::Warningf("%s cannot be read", path.c_str()); break;
  }
  const std::string copy = SetAside(path);
  AddNotice(copy.empty() ? "FileUnreadable" : "FileSetAside", path, copy);
  return false;
}

std::string TemporaryNameFor(const std::string& path) {
  static unsigned counter = 0;
  return path + ".tmp." + std::to_string(CurrentProcessId()) + "." + std::to_string(++counter);
}

bool IsTemporaryName(const std::string& fileName) {
  // <name>.tmp.<digits>.<digits>, the name not empty
  std::string_view name(fileName);
  size_t last = name.rfind('.');
  if (last == std::string_view::npos || last == 0 || !AllDigits(name.substr(last + 1))) return false;
  size_t middle = name.rfind('.', last - 1);
  if (middle == std::string_view::npos || middle < 5 || !AllDigits(name.substr(middle + 1, last - middle - 1)))
    return false;
  return name.substr(middle - 4, 4) == ".tmp";
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool CommitFilesTogether(const std::vector<FileReplacement>& files, const std::string& markerPath) {
  if (files.size() == 1) return WriteFileAtomic(files[0].path, files[0].bytes);
  // A folder (or anything but a file) in a file's place would refuse every rename and leave the
  // temporaries behind at each save: it is moved aside first.
  for (const FileReplacement& file : files) {
    if (!IsNotAPlainFile(file.path)) continue;
    if (SetAside(file.path).empty()) return false;
  }
  std::vector<std::string> temps;
  std::string marker;
  auto removeTemps = [&temps] {
    for (const std::string& temp : temps) RemoveFile(temp);
  };
  for (const FileReplacement& file : files) {
    std::string temp = TemporaryNameFor(file.path);
    if (!WriteNewFileDurably(temp, file.bytes)) {
      removeTemps();
      return false;
    }
    temps.push_back(temp);
    marker += temp + "\t" + file.path + "\n";
  }
  if (!WriteFileAtomic(markerPath, std::vector<uint8_t>(marker.begin(), marker.end()))) {
    removeTemps();
    return false;
  }
  // From here on the new contents count: a crash is finished by the next start.
  bool ok = true;
  for (size_t i = 0; i < files.size(); ++i)
    if (!MoveFileOver(temps[i], files[i].path)) ok = false;
  if (!ok) return false;
  SyncFolder(FolderOf(markerPath));
  RemoveFile(markerPath);
  return true;
}

bool FinishInterruptedCommit(const std::string& markerPath) {
  const std::string folder = FolderOf(markerPath);
  bool finished = false, removed = false;
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(markerPath, bytes)) {
    std::vector<std::pair<std::string, std::string>> renames;
    if (ParseMarker(std::string(bytes.begin(), bytes.end()), folder, renames)) {
      for (const auto& [temp, target] : renames)
        if (FileExists(temp)) MoveFileOver(temp, target);
      finished = true;
    }
    SyncFolder(folder);
    RemoveFile(markerPath);
    removed = true;
  }
  if (RemoveTemporaries(folder)) removed = true;
  if (removed) SyncFolder(folder);
  return finished;
}

void SetWriteFaultForTesting(WriteFault fault) { Fault = fault; }

bool WriteFaultFor(const std::string& path) {
  if (!Fault || !Fault(path)) return false;
  errno = ENOSPC;
  return true;
}
