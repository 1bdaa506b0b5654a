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
std::string RelaunchProgram;
std::vector<std::string> Arguments;

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}
}  // namespace

void SetRelaunchArguments(const std::vector<std::string>& arguments) { Arguments = arguments; }

const std::vector<std::string>& RelaunchArguments() { return Arguments; }

void DropRelaunchOption(const std::string& option) {
  std::erase_if(Arguments, [&](const std::string& argument) {
    return argument == option || argument.rfind(option + "=", 0) == 0;
  });
}

bool RelaunchSelf() {
  std::string path = RelaunchProgram.empty() ? ExecutablePath() : RelaunchProgram;
  if (path.empty()) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  std::vector<char*> argv{path.data()};
  for (std::string& argument : Arguments) argv.push_back(argument.data());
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

void SetRelaunchProgram(const std::string& path) { RelaunchProgram = path; }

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
