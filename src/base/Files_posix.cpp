#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
  // O_EXCL: a name that exists already belongs to someone else.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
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

AppendResult AppendFileDurably(const std::string& path,
                               const std::function<std::string(uint64_t size, char lastByte)>& bytesFor) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return AppendResult::CannotOpen;
  struct stat info {};
  const uint64_t size = ::fstat(fd, &info) == 0 ? uint64_t(info.st_size) : 0;
  char last = 0;
  if (size > 0 && ::pread(fd, &last, 1, off_t(size - 1)) != 1) last = 0;
  const std::string bytes = bytesFor(size, last);
  const bool written =
      WriteAll(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) && ::fsync(fd) == 0;
  ::close(fd);
  return written ? AppendResult::Written : AppendResult::CannotWrite;
}
