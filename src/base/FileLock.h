#pragma once
// An advisory lock on one file (flock; LockFileEx on Windows), held until Release or the end of the process. Other
// processes that ask for the same file while it is held are refused; the file's contents are
// never touched.

#include <cstdint>
#include <string>

class FileLock {
 public:
  enum class Result { Held, Busy, Failed };

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens (creating it when missing) and locks `path` without waiting. Busy: another holder has it
  // (the file is left as it was). Failed: the file cannot be opened or locked at all. A lock held
  // already by this object is released first.
  Result Acquire(const std::string& path);
  void Release();
  bool Held() const { return handle_ != NoHandle; }

 private:
  // The open file: a descriptor, or a Windows handle.
  static constexpr intptr_t NoHandle = -1;
  intptr_t handle_ = NoHandle;
};
