#include "base/GameFolders.h"

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string TheWritableFolder;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::string XdgDataFolder(const FolderInputs& in) {
  // The XDG rule: a relative value is invalid and ignored.
  if (in.xdgDataHome && in.xdgDataHome[0] == '/') return in.xdgDataHome;
  if (in.home && in.home[0] != '\0') return std::string(in.home) + "/.local/share";
  return {};
}

}  // namespace

void SetWritableFolder(const std::string& folder) { TheWritableFolder = folder; }
const std::string& WritableFolder() { return TheWritableFolder; }

std::string WritablePath(const std::string& relative) {
  if (TheWritableFolder.empty()) return relative;
  return TheWritableFolder + "/" + relative;
}

GameFolders ChooseGameFolders(const FolderInputs& in) {
  GameFolders folders;
  const std::string installedData = in.executableFolder + "/" + in.installedDataFromBin;
  folders.installed = !IsFolder(in.executableFolder + "/Data") && !in.installedDataFromBin.empty() &&
                      IsFolder(installedData + "/Data");
  if (folders.installed) {
    folders.dataRoot = std::filesystem::path(installedData).lexically_normal().string();
    std::string xdg = XdgDataFolder(in);
    if (!xdg.empty())
      folders.writableFolder = xdg + "/" + in.programName;
    else
      folders.missingFolder = "HOME is not set, XDG_DATA_HOME is not set, and the user account has no home folder";
  } else {
    folders.dataRoot = in.executableFolder;
    // With another data tree the working directory moves to it, so "beside the program" must be
    // spelt out.
    if (!in.dataOverride.empty()) folders.writableFolder = in.executableFolder;
  }
  if (!in.dataOverride.empty()) folders.dataRoot = in.dataOverride;
  return folders;
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, size_t(n));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

const char* HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return home;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : nullptr;
}

bool EnterGameFolders(const GameFolders& folders) {
  if (folders.dataRoot.empty() || chdir(folders.dataRoot.c_str()) != 0) return false;
  SetWritableFolderProblem(folders.missingFolder);
  if (!folders.writableFolder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folders.writableFolder, error);
    if (!IsFolder(folders.writableFolder) || access(folders.writableFolder.c_str(), W_OK | X_OK) != 0)
      SetWritableFolderProblem("the folder " + folders.writableFolder + " cannot be created or written to");
  }
  SetWritableFolder(folders.writableFolder);
  return true;
}

namespace {
std::string TheWritableFolderProblem;
}

const std::string& WritableFolderProblem() { return TheWritableFolderProblem; }
void SetWritableFolderProblem(const std::string& problem) { TheWritableFolderProblem = problem; }
