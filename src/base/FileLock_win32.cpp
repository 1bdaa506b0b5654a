#include "base/FileLock.h"

#include <windows.h>

#include "base/WideText.h"

FileLock::Result FileLock::Acquire(const std::string& path) {
  Release();
  const std::wstring name = WindowsPath(path);
  // OPEN_ALWAYS, not CREATE_ALWAYS: a refused copy must not change the file. Shared, so that the
  // next copy can open it and be told it is locked.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Result::Failed;
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
    const bool busy = GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(file);
    return busy ? Result::Busy : Result::Failed;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
  return Result::Held;
}

void FileLock::Release() {
  if (handle_ == NoHandle) return;
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = NoHandle;
}
