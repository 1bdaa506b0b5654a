#include "support/FileIdentity.h"

#include <windows.h>

#include "base/WideText.h"

uint64_t FileIdentity(const std::string& path) {
  HANDLE file = CreateFileW(WindowsPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  return known ? (uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}
