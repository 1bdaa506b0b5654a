#include "base/GameFolders.h"

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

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

}  // namespace

FolderInputs SystemFolderInputs() {
  FolderInputs inputs;
  inputs.executableFolder = ExecutableFolder();
  inputs.xdgDataHome = std::getenv("XDG_DATA_HOME");
  inputs.home = HomeFolder();
  return inputs;
}

bool FolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }
