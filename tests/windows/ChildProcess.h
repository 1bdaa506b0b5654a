#pragma once
// A second process of this test program that plays one part (a writer the test kills in the middle
// of its work, a holder of a lock): the Windows form of a forked child. The child is this program
// again, started with CreateProcessW in the working directory of the test, running only the test
// "WindowsChildRole.Run", which looks up the part by name. A part runs until it is killed or
// returns (the child's exit code is then 0).
#include <string>

using ChildPart = void (*)(const std::string& argument);

// Registers a part under `name`; call at static initialisation (a part of the test file's own).
bool RegisterChildPart(const char* name, ChildPart part);

class ChildProcess {
 public:
  ChildProcess(const char* part, const std::string& argument);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  // TerminateProcess, as the task manager ends a program, and waits for the end.
  void Kill();
  // Waits (at most `seconds`) for the end; the exit code, or -1 while it still runs.
  int Wait(double seconds);

 private:
  void* process_ = nullptr;
};

// Waits (at most `seconds`) until a file exists: the child's sign that it has begun its part.
bool WaitForFile(const std::string& path, double seconds);
