#include "base/GameFolders.h"

#include <windows.h>
#include <shlobj.h>

#include "base/WideText.h"

namespace {

std::string ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::string utf8 = Narrow(path);
  for (char& c : utf8)
    if (c == '\\') c = '/';
  const size_t slash = utf8.rfind('/');
  return slash == std::string::npos ? std::string() : utf8.substr(0, slash);
}

std::string RoamingAppData() {
  PWSTR path = nullptr;
  std::string utf8;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path))) utf8 = Narrow(path);
  CoTaskMemFree(path);
  for (char& c : utf8)
    if (c == '\\') c = '/';
  return utf8;
}

}  // namespace

FolderInputs SystemFolderInputs() {
  FolderInputs inputs;
  inputs.executableFolder = ExecutableFolder();
  inputs.userFolder = RoamingAppData();
  inputs.dataBesideIsInstalled = true;
  return inputs;
}

// Windows tells whether a folder may be written to only by trying it.
bool FolderWritable(const std::string& folder) {
  const std::wstring probe = WindowsPath(folder + "/.write-probe");
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}
