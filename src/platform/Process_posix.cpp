#include "platform/Process.h"

#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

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

bool RelaunchSelf() {
  const std::string& program = RelaunchProgramForTesting();
  std::string path = program.empty() ? ExecutablePath() : program;
  if (path.empty()) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  std::vector<std::string> arguments = RelaunchArguments();
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("POKER_RELAUNCHED_FROM=", 0) != 0) variables.push_back(*e);
  variables.push_back("POKER_RELAUNCHED_FROM=" + std::to_string(getpid()));
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  // posix_spawn reports a failed exec of the new process too, so false covers a missing or
  // unrunnable executable.
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  return true;
}

namespace {

// Whether the process is still running: it exists and is not a zombie waiting for its parent.
bool Running(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z' && line[paren + 2] != 'X';
}

}  // namespace

bool WaitForRelaunchingCopy(double seconds) {
  const char* from = std::getenv("POKER_RELAUNCHED_FROM");
  if (!from) return false;
  const long pid = std::atol(from);
  unsetenv("POKER_RELAUNCHED_FROM");
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (pid > 0 && Running(pid) && std::chrono::steady_clock::now() < until && !StopSignalCaught())
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (pid > 0 && Running(pid)) Log::Warning("The copy that started this one has not ended; going on");
  return true;
}

namespace {
void NoteStopSignal(int) { SetStopSignalCaught(true); }
}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void CatchSessionEnd(void*) {}

void ConnectToParentConsole() {}
