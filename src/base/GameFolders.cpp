#include "base/GameFolders.h"

#include <filesystem>
#include <system_error>

#include "base/Utf8Path.h"

namespace {

std::string TheWritableFolder;
std::string TheWritableFolderProblem;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(PathOf(path), error);
}

std::string UserDataFolder(const FolderInputs& in) {
  if (in.dataBesideIsInstalled) return in.userFolder;
  // The XDG rule: a relative value is invalid and ignored.
  if (in.xdgDataHome && in.xdgDataHome[0] != '\0' && PathOf(in.xdgDataHome).is_absolute()) return in.xdgDataHome;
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
  const bool dataBeside = IsFolder(in.executableFolder + "/Data");
  folders.installed = dataBeside ? in.dataBesideIsInstalled
                                 : !in.installedDataFromBin.empty() && IsFolder(installedData + "/Data");
  if (folders.installed) {
    folders.dataRoot = dataBeside ? in.executableFolder : Utf8Of(PathOf(installedData).lexically_normal());
    std::string user = UserDataFolder(in);
    if (!user.empty())
      folders.writableFolder = user + "/" + in.programName;
    else if (in.dataBesideIsInstalled)
      folders.missingFolder = "the system names no application data folder for this user";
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

bool EnterGameFolders(const GameFolders& folders) {
  std::error_code error;
  if (folders.dataRoot.empty()) return false;
  std::filesystem::current_path(PathOf(folders.dataRoot), error);
  if (error) return false;
  SetWritableFolderProblem(folders.missingFolder);
  if (!folders.writableFolder.empty()) {
    std::filesystem::create_directories(PathOf(folders.writableFolder), error);
    if (!IsFolder(folders.writableFolder) || !FolderWritable(folders.writableFolder))
      SetWritableFolderProblem("the folder " + folders.writableFolder + " cannot be created or written to");
  }
  SetWritableFolder(folders.writableFolder);
  return true;
}

const std::string& WritableFolderProblem() { return TheWritableFolderProblem; }
void SetWritableFolderProblem(const std::string& problem) { TheWritableFolderProblem = problem; }
