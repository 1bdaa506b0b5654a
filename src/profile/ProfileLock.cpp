#include "profile/ProfileLock.h"

#include <filesystem>
#include <system_error>

#include "base/FileLock.h"
#include "base/Utf8Path.h"
#include "profile/ProfilePaths.h"

namespace {
FileLock& TheLock() {
  static FileLock lock;
  return lock;
}
}  // namespace

ProfileFolderLock LockProfileFolder() {
  TheLock().Release();
  std::error_code error;
  std::filesystem::create_directories(PathOf(ProfileDirectory()), error);
  switch (TheLock().Acquire(ProfileLockPath())) {
    case FileLock::Result::Held: return ProfileFolderLock::Held;
    case FileLock::Result::Busy: return ProfileFolderLock::HeldElsewhere;
    case FileLock::Result::Failed: break;
  }
  return ProfileFolderLock::Unavailable;
}

void UnlockProfileFolder() { TheLock().Release(); }
