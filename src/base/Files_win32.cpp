/*
 * Does the file work with Win32 handles, turning each UTF-8 path into a wide one at the call. The
 * functions for the game's own files first judge by attributes what stands at the path, then open
 * it with the flag that opens a link itself and not its target. New content is flushed through the
 * handle before it is closed, while renames are written through by the move, which leaves
 * SyncFolder only a check to make. Success is reported only if closing the handle succeeded too,
 * wherever something was written.
 */
#include "base/Files.h"

#include <windows.h>

#include <algorithm>

#include "base/Log.h"
#include "base/WideText.h"

namespace {

// Other programs (a virus scanner, the search indexer) may hold a file open for a moment: the
// game's own files are opened so as to let them, and let them rename or remove it.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// WriteFile counts in 32 bits, so a larger size is cut into pieces of at most 1073741824 bytes:
// three times that much takes three calls. A call that succeeds but writes nothing is a failure,
// which keeps the loop from running forever.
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
  if (WriteFaultFor(path)) return false;
  const std::wstring name = WindowsPath(path);
  // CREATE_NEW refuses a name that exists, so the deletion further down can only concern a file
  // made by this call.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, bytes.data(), bytes.size()) && FlushFileBuffers(file);
  // CloseHandle stands first so that it runs even after a failed write; the file is deleted only
  // once its handle is closed.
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
  // For 10000 bytes the buffer has 10001, so the last read finds the end without growing it. When
  // the size is unknown or small, 4096 is the least.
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
    // A successful read of 0 bytes is how the end of the file shows itself; a failed call is
    // handled above and empties the result.
    if (n == 0) break;
    filled += n;
  }
  CloseHandle(file);
  out.resize(ok ? filled : 0);
  return ok;
}

// Attributes exist for folders as well, so a folder at the path also gives true.
bool FileExists(const std::string& path) {
  return GetFileAttributesW(WindowsPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A rename with MOVEFILE_WRITE_THROUGH returns once it is on the disk: nothing is left to flush.
bool SyncFolder(const std::string& folder) {
  const DWORD attributes = GetFileAttributesW(WindowsPath(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Without the replace flag the move would fail whenever the target exists. Copying is not allowed
// by the flags, so the move works only within one volume, which holds for a temporary beside its
// target.
bool MoveFileOver(const std::string& from, const std::string& to) {
  return MoveFileExW(WindowsPath(from).c_str(), WindowsPath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool RemoveFile(const std::string& path) { return DeleteFileW(WindowsPath(path).c_str()) != 0; }

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return _wfopen(WindowsPath(path).c_str(), Widen(std::string(mode) + "b").c_str());
}

unsigned long CurrentProcessId() { return GetCurrentProcessId(); }

namespace {

// A link (a reparse point) or a folder is never opened as one of the game's own files.
bool PlainFileAttributes(DWORD attributes) {
  return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
}

}  // namespace

OwnFile ReadOwnFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
  out.clear();
  const std::wstring name = WindowsPath(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // A missing folder on the way counts as a missing file; any other error means that something
    // may be there but could not be examined.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OwnFile::Missing : OwnFile::Failed;
  }
  if (!PlainFileAttributes(attributes)) return OwnFile::NotAFile;
  // The attributes were read by name a moment earlier. Should a link have taken the place since
  // then, this flag opens the link itself, so its target is not read.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return OwnFile::Failed;
  LARGE_INTEGER size{};
  OwnFile result = OwnFile::Read;
  if (!GetFileSizeEx(file, &size))
    result = OwnFile::Failed;
  else if (uint64_t(size.QuadPart) > maxBytes)
    result = OwnFile::TooLarge;
  if (result == OwnFile::Read) {
    out.resize(size_t(size.QuadPart) + 1);
    size_t filled = 0;
    for (;;) {
      // Reached only if the file grew after its size was taken. With 10 bytes stated the buffer
      // holds 11; when it fills, the file is refused if maxBytes is 10, otherwise the buffer
      // doubles to 22.
      if (filled == out.size()) {
        if (filled > maxBytes) {
          result = OwnFile::TooLarge;
          break;
        }
        out.resize(out.size() * 2);
      }
      DWORD n = 0;
      const DWORD chunk = DWORD(std::min<size_t>(out.size() - filled, 1u << 30));
      if (!ReadFile(file, out.data() + filled, chunk, &n, nullptr)) {
        result = OwnFile::Failed;
        break;
      }
      if (n == 0) break;
      filled += n;
    }
    // After a doubling the end can come before the buffer is full but beyond the bound, so the
    // total is compared once more.
    if (filled > maxBytes) result = OwnFile::TooLarge;
    out.resize(result == OwnFile::Read ? filled : 0);
  }
  CloseHandle(file);
  return result;
}

OwnFile AppendToOwnFile(const std::string& path, const std::string& bytes, bool& created, char lineEnd) {
  created = false;
  if (WriteFaultFor(path)) return OwnFile::Failed;
  const std::wstring name = WindowsPath(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !PlainFileAttributes(attributes)) return OwnFile::NotAFile;
  // Whether the file is new is settled by the attributes: absent means it must be created, present
  // means it must still be there. A name that appeared in between fails with ERROR_FILE_EXISTS and
  // is reported as NotAFile.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                            attributes == INVALID_FILE_ATTRIBUTES ? CREATE_NEW : OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS ? OwnFile::NotAFile : OwnFile::Failed;
  created = attributes == INVALID_FILE_ATTRIBUTES;
  // The length before the append gives the place of the last byte and is also where the file is
  // cut back to when the write fails.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return OwnFile::Failed;
  }
  std::string text;
  if (lineEnd != 0 && size.QuadPart > 0) {
    OVERLAPPED at{};
    // The position of the last byte is split into two 32-bit halves. A size of 10 gives 9 and 0; a
    // size of 4294967297 gives 0 and 1.
    at.Offset = DWORD(uint64_t(size.QuadPart - 1) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(uint64_t(size.QuadPart - 1) >> 32);
    char last = 0;
    DWORD n = 0;
    if (ReadFile(file, &last, 1, &n, &at) && n == 1 && last != lineEnd) text = lineEnd;
  }
  text += bytes;
  LARGE_INTEGER end{};
  // The pointer is moved to the end explicitly, because a new handle starts at 0 and the read of
  // the last byte moves it as well.
  bool ok = SetFilePointerEx(file, end, nullptr, FILE_END) &&
            WriteAll(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // A write the disk had no room for: what it left is taken back, so no torn text stays behind.
  if (!ok && !(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file)))
    Log::Warningf("%s keeps the start of a text it had no room for", path.c_str());
  ok = ok && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  return ok ? OwnFile::Read : OwnFile::Failed;
}

std::string SetAside(const std::string& path) {
  const std::wstring name = WindowsPath(path);
  if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  // The names tried are .bak and then .bak.1 up to .bak.999. When all are taken, or the move
  // itself fails, the file stays where it is and the result is empty.
  for (unsigned n = 0; n < 1000; ++n) {
    const std::string aside = path + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
    if (GetFileAttributesW(WindowsPath(aside).c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    // No replacing: a folder moves only so, and the name is free.
    if (!MoveFileExW(name.c_str(), WindowsPath(aside).c_str(), MOVEFILE_WRITE_THROUGH)) break;
    Log::Warningf("%s was set aside as %s", path.c_str(), aside.c_str());
    return aside;
  }
  Log::Warningf("%s cannot be set aside", path.c_str());
  return {};
}

bool IsNotAPlainFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WindowsPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !PlainFileAttributes(attributes);
}

bool TruncateOwnFile(const std::string& path, uint64_t size) {
  if (IsNotAPlainFile(path)) return false;
  HANDLE file = CreateFileW(WindowsPath(path).c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER at{};
  at.QuadPart = LONGLONG(size);
  // SetEndOfFile cuts at the current pointer, so the pointer has to be set first. A size beyond
  // the present end lengthens the file.
  bool ok = SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file) && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  return ok;
}
