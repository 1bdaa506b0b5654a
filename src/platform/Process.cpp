#include "platform/Process.h"

#include <limits.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "base/Log.h"

extern char** environ;

namespace {
std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}
}  // namespace

bool EnterExecutableDirectory() {
  std::string path = ExecutablePath();
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  return chdir(folder.c_str()) == 0;
}

void RelaunchSelf() {
  std::string path = ExecutablePath();
  if (path.empty()) return;
  char* argv[] = {path.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) Log::Warning("Can't start a new copy");
}
