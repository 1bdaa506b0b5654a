#include "platform/Process.h"

#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "base/Log.h"

extern char** environ;

namespace {
std::string RelaunchProgram;
std::vector<std::string> RelaunchArguments;

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}
}  // namespace

void SetRelaunchArguments(const std::vector<std::string>& arguments) { RelaunchArguments = arguments; }

bool RelaunchSelf() {
  std::string path = RelaunchProgram.empty() ? ExecutablePath() : RelaunchProgram;
  if (path.empty()) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  std::vector<char*> argv{path.data()};
  for (std::string& argument : RelaunchArguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // posix_spawn reports a failed exec of the new process too, so false covers a missing or
  // unrunnable executable.
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  return true;
}

void SetRelaunchProgram(const std::string& path) { RelaunchProgram = path; }

namespace {
volatile sig_atomic_t StopSignal = 0;
void NoteStopSignal(int) { StopSignal = 1; }
}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool StopSignalCaught() { return StopSignal != 0; }

void SetStopSignalCaught(bool caught) { StopSignal = caught ? 1 : 0; }
