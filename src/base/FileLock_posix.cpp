#include "base/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/Files.h"

FileLock::Result FileLock::Acquire(const std::string& path) {
  Release();
  // No O_TRUNC: a refused copy must not change the file.
  // Never through a link: whatever stands in the lock's place is moved aside first.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == ELOOP && !SetAside(path).empty())
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Result::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Result::Busy : Result::Failed;
  }
  handle_ = fd;
  return Result::Held;
}

void FileLock::Release() {
  if (handle_ == NoHandle) return;
  ::close(int(handle_));
  handle_ = NoHandle;
}
