/*
 * Does the file work with POSIX descriptors. Writers flush with fsync before they close, and a
 * changed folder entry needs its own flush through SyncFolder, since syncing a file does not cover
 * its name. The calls for the game's own files open without following a link and then check the
 * type on the open descriptor, so what was checked is what gets read or written. Reads and writes
 * are repeated when a signal interrupts them.
 */
#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace {

// A single write may take fewer bytes than asked, so the rest is offered again from where it
// stopped. A result of 0 counts as failure, since repeating it might never end. With size 0
// nothing is written and the result is true.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

bool WriteNewFileDurably(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (WriteFaultFor(path)) return false;
  // O_EXCL: a name that exists already belongs to someone else.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // The close comes first in the expression so that the descriptor is released even when the write
  // failed; an error reported only at closing still counts.
  ok = (::close(fd) == 0) && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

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
  // A file of 10000 bytes gets 10001, so the read that returns 0 still has room and the buffer
  // need not grow. An empty file or one of unknown size starts with 4096.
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
  // O_NOFOLLOW makes a link at the end of the path fail with ELOOP, and O_NONBLOCK keeps the open
  // from waiting for a writer when a pipe stands there. A folder opens without error and is caught
  // by the type check below.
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
      // The buffer is full only when the file grew after fstat. With 10 bytes stated it holds 11:
      // an eleventh byte is refused if maxBytes is 10, otherwise the buffer doubles to 22 and
      // reading goes on.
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
    // A doubled buffer can pass the bound without being filled, so the final size is checked
    // again.
    if (size > maxBytes) result = OwnFile::TooLarge;
    out.resize(result == OwnFile::Read ? size : 0);
  }
  ::close(fd);
  return result;
}

OwnFile AppendToOwnFile(const std::string& path, const std::string& bytes, bool& created, char lineEnd) {
  created = false;
  if (WriteFaultFor(path)) return OwnFile::Failed;
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // Creation is a separate, exclusive step so that created is true only when this call made the
    // file. If something appeared in between, EEXIST is reported as NotAFile.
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
  // If the file ends in abc and def is appended, the text becomes a line end followed by def. It
  // is joined to the new bytes so that both go out in the same write.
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

std::string SetAside(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  for (unsigned n = 0; n < 1000; ++n) {
    const std::string aside = path + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
    struct stat other;
    // The check is needed because rename would silently replace an earlier copy. lstat also counts
    // a link that leads nowhere as a taken name.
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

// Links are followed here, so one whose target is gone does not exist, while a folder does.
bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool MoveFileOver(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), (std::string(mode) + "b").c_str());
}

unsigned long CurrentProcessId() { return static_cast<unsigned long>(::getpid()); }
