/*
 * Runs a named function in a second process of the same test executable. The constructor passes
 * the part's name and argument through two environment variables and starts the executable with a
 * filter for one test; in the child, that test reads the variables and calls the function
 * registered under the name. Registration must therefore happen in both processes before tests
 * run.
 */
#include "windows/ChildProcess.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <map>
#include <thread>

#include "base/Files.h"
#include "base/WideText.h"

namespace {

// A local static is built on first use, so static initialisers in other files can register parts
// in whatever order they run.
std::map<std::string, ChildPart>& Parts() {
  static std::map<std::string, ChildPart> parts;
  return parts;
}

std::string Variable(const wchar_t* name) {
  wchar_t value[4096];
  const DWORD n = GetEnvironmentVariableW(name, value, DWORD(std::size(value)));
  // On success n leaves out the closing null; for a value that does not fit, it is the size
  // needed. Both a missing and an overlong value thus come back empty.
  return n == 0 || n >= std::size(value) ? std::string() : Narrow(std::wstring(value, n));
}

}  // namespace

bool RegisterChildPart(const char* name, ChildPart part) {
  Parts()[name] = part;
  return true;
}

ChildProcess::ChildProcess(const char* part, const std::string& argument) {
  wchar_t self[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  std::wstring line = L"\"" + std::wstring(self) + L"\" --gtest_filter=WindowsChildRole.Run";
  SetEnvironmentVariableW(L"POKER_TEST_CHILD", Widen(part).c_str());
  SetEnvironmentVariableW(L"POKER_TEST_CHILD_ARGUMENT", Widen(argument).c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // The null environment gives the child a copy of this process's variables as they are now, so
  // they must be set before this call and can be cleared right after it.
  const BOOL ok = CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
  SetEnvironmentVariableW(L"POKER_TEST_CHILD", nullptr);
  SetEnvironmentVariableW(L"POKER_TEST_CHILD_ARGUMENT", nullptr);
  if (!ok) return;
  CloseHandle(started.hThread);
  process_ = started.hProcess;
}

ChildProcess::~ChildProcess() {
  if (!process_) return;
  if (Wait(0) < 0) Kill();
  CloseHandle(process_);
}

void ChildProcess::Kill() {
  if (!process_) return;
  TerminateProcess(process_, 9);
  // TerminateProcess returns before the process is gone; callers look at files and locks straight
  // after Kill, so the end is awaited here.
  WaitForSingleObject(process_, INFINITE);
}

int ChildProcess::Wait(double seconds) {
  if (!process_ || WaitForSingleObject(process_, DWORD(seconds * 1000)) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return int(code);
}

bool WaitForFile(const std::string& path, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!FileExists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The child's own test: nothing in the test program's normal run.
TEST(WindowsChildRole, Run) {
  const std::string part = Variable(L"POKER_TEST_CHILD");
  if (part.empty()) GTEST_SKIP() << "runs only in a child process";
  auto found = Parts().find(part);
  ASSERT_NE(found, Parts().end()) << part;
  found->second(Variable(L"POKER_TEST_CHILD_ARGUMENT"));
}
