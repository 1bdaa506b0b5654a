#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "base/Log.h"
#include "base/Notices.h"

namespace {

WriteFault Fault = nullptr;

bool Faulty(const std::string& path) {
  if (!Fault || !Fault(path)) return false;
  errno = ENOSPC;
  return true;
}

bool WriteAndFlush(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (Faulty(path)) return false;
  // O_EXCL: a name that exists already belongs to someone else.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += size_t(n);
  }
  bool ok = written == bytes.size() && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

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
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  std::vector<std::string> stale;
  while (dirent* entry = ::readdir(dir))
    if (IsTemporaryName(entry->d_name)) stale.push_back(folder + "/" + entry->d_name);
  ::closedir(dir);
  for (const std::string& path : stale) std::remove(path.c_str());
  return !stale.empty();
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The pictures are megabytes: one buffer of the size the file has, filled in place, rather
  // than a buffer grown (copied, its fresh pages faulted in) again and again. The byte beyond it
  // lets the read that finds the end tell a file that grew meanwhile; a file of no stated size
  // (a pipe, a file under /proc) is read on in steps.
  struct stat st;
  size_t expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? size_t(st.st_size) : 0;
  out.resize(std::max<size_t>(expected + 1, 4096));
  size_t size = 0;
  bool ok = true;
  for (;;) {
    if (size == out.size()) out.resize(out.size() * 2);
    ssize_t n = ::read(fd, out.data() + size, out.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    size += size_t(n);
  }
  ::close(fd);
  out.resize(ok ? size : 0);
  return ok;
}

OwnFile ReadOwnFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return OwnFile::Missing;
    return errno == ELOOP || errno == ENXIO || errno == EISDIR ? OwnFile::NotAFile : OwnFile::Failed;
  }
  struct stat st;
  OwnFile result = OwnFile::Read;
  if (::fstat(fd, &st) != 0)
    result = OwnFile::Failed;
  else if (!S_ISREG(st.st_mode))
    result = OwnFile::NotAFile;
  else if (uint64_t(st.st_size) > maxBytes)
    result = OwnFile::TooLarge;
  if (result == OwnFile::Read) {
    out.resize(size_t(st.st_size) + 1);
    size_t size = 0;
    for (;;) {
      if (size == out.size()) {
        result = size > maxBytes ? OwnFile::TooLarge : result;
        if (result != OwnFile::Read) break;
        out.resize(out.size() * 2);
      }
      ssize_t n = ::read(fd, out.data() + size, out.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) result = OwnFile::Failed;
      if (n <= 0) break;
      size += size_t(n);
    }
    if (size > maxBytes) result = OwnFile::TooLarge;
    out.resize(result == OwnFile::Read ? size : 0);
  }
  ::close(fd);
  return result;
}

OwnFile AppendToOwnFile(const std::string& path, const std::string& bytes, bool& created, char lineEnd) {
  created = false;
  if (Faulty(path)) return OwnFile::Failed;
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    created = fd >= 0;
  }
  if (fd < 0) return errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == EEXIST ? OwnFile::NotAFile : OwnFile::Failed;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return OwnFile::NotAFile;
  }
  std::string text;
  char last = 0;
  if (lineEnd != 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != lineEnd) text = lineEnd;
  text += bytes;
  size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += size_t(n);
  }
  // A write the disk had no room for: what it left is taken back, so no torn text stays behind.
  if (!ok && done > 0 && ::ftruncate(fd, st.st_size) != 0)
    Log::Warningf("%s keeps the start of a text it had no room for", path.c_str());
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (created) SyncFolder(FolderOf(path));
  return ok ? OwnFile::Read : OwnFile::Failed;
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

std::string SetAside(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  for (unsigned n = 0; n < 1000; ++n) {
    const std::string aside = path + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
    struct stat other;
    if (::lstat(aside.c_str(), &other) == 0) continue;
    if (std::rename(path.c_str(), aside.c_str()) != 0) break;
    SyncFolder(FolderOf(path));
    Log::Warningf("%s was set aside as %s", path.c_str(), aside.c_str());
    return aside;
  }
  Log::Warningf("%s cannot be set aside", path.c_str());
  return {};
}

bool IsNotAPlainFile(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool TruncateOwnFile(const std::string& path, uint64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::ftruncate(fd, off_t(size)) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (IsNotAPlainFile(path) && SetAside(path).empty()) return false;
  std::string temp = TemporaryNameFor(path);
  if (!WriteAndFlush(temp, bytes)) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string TemporaryNameFor(const std::string& path) {
  static unsigned counter = 0;
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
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

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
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
    for (const std::string& temp : temps) std::remove(temp.c_str());
  };
  for (const FileReplacement& file : files) {
    std::string temp = TemporaryNameFor(file.path);
    if (!WriteAndFlush(temp, file.bytes)) {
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
    if (std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) ok = false;
  if (!ok) return false;
  SyncFolder(FolderOf(markerPath));
  std::remove(markerPath.c_str());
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
        if (FileExists(temp)) std::rename(temp.c_str(), target.c_str());
      finished = true;
    }
    SyncFolder(folder);
    std::remove(markerPath.c_str());
    removed = true;
  }
  if (RemoveTemporaries(folder)) removed = true;
  if (removed) SyncFolder(folder);
  return finished;
}

void SetWriteFaultForTesting(WriteFault fault) { Fault = fault; }
