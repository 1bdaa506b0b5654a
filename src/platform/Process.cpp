#include "platform/Process.h"

#include <limits.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "base/Log.h"

extern char** environ;

namespace {
std::vector<std::string> RelaunchArguments;

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}
}  // namespace

void SetRelaunchArguments(const std::vector<std::string>& arguments) { RelaunchArguments = arguments; }

void RelaunchSelf() {
  std::string path = ExecutablePath();
  if (path.empty()) return;
  std::vector<char*> argv{path.data()};
  for (std::string& argument : RelaunchArguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) Log::Write("Can't start a new copy");
}
