#include "base/Files.h"

#include <windows.h>

#include <algorithm>

#include "base/WideText.h"

namespace {

// Other programs (a virus scanner, the search indexer) may hold a file open for a moment: the
// game's own files are opened so as to let them, and let them rename or remove it.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool WriteAll(HANDLE file, const uint8_t* bytes, size_t size) {
  size_t written = 0;
  while (written < size) {
    const DWORD chunk = DWORD(std::min<size_t>(size - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(file, bytes + written, chunk, &n, nullptr) || n == 0) return false;
    written += n;
  }
  return true;
}

}  // namespace

bool WriteNewFileDurably(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::wstring name = WindowsPath(path);
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, bytes.data(), bytes.size()) && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  if (!ok) DeleteFileW(name.c_str());
  return ok;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  HANDLE file = CreateFileW(WindowsPath(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // One buffer of the size the file has, and the byte beyond it to tell a file that grew.
  LARGE_INTEGER size{};
  const size_t expected = GetFileSizeEx(file, &size) ? size_t(size.QuadPart) : 0;
  out.resize(std::max<size_t>(expected + 1, 4096));
  size_t filled = 0;
  bool ok = true;
  for (;;) {
    if (filled == out.size()) out.resize(out.size() * 2);
    DWORD n = 0;
    const DWORD chunk = DWORD(std::min<size_t>(out.size() - filled, 1u << 30));
    if (!ReadFile(file, out.data() + filled, chunk, &n, nullptr)) {
      ok = false;
      break;
    }
    if (n == 0) break;
    filled += n;
  }
  CloseHandle(file);
  out.resize(ok ? filled : 0);
  return ok;
}

bool FileExists(const std::string& path) {
  return GetFileAttributesW(WindowsPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A rename with MOVEFILE_WRITE_THROUGH returns once it is on the disk: nothing is left to flush.
bool SyncFolder(const std::string& folder) {
  const DWORD attributes = GetFileAttributesW(WindowsPath(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExW(WindowsPath(from).c_str(), WindowsPath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(WindowsPath(path).c_str()) != 0; }

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return _wfopen(WindowsPath(path).c_str(), Widen(std::string(mode) + "b").c_str());
}

unsigned long CurrentProcessId() { return GetCurrentProcessId(); }

AppendResult AppendFileDurably(const std::string& path,
                               const std::function<std::string(uint64_t size, char lastByte)>& bytesFor) {
  HANDLE file = CreateFileW(WindowsPath(path).c_str(), GENERIC_READ | FILE_APPEND_DATA, ShareAll, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return AppendResult::CannotOpen;
  LARGE_INTEGER length{};
  const uint64_t size = GetFileSizeEx(file, &length) ? uint64_t(length.QuadPart) : 0;
  char last = 0;
  if (size > 0) {
    OVERLAPPED at{};
    at.Offset = DWORD((size - 1) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD((size - 1) >> 32);
    DWORD n = 0;
    if (!ReadFile(file, &last, 1, &n, &at) || n != 1) last = 0;
  }
  const std::string bytes = bytesFor(size, last);
  const bool written =
      WriteAll(file, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) && FlushFileBuffers(file);
  CloseHandle(file);
  return written ? AppendResult::Written : AppendResult::CannotWrite;
}
