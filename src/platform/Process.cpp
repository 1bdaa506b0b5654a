#include "platform/Process.h"

#include <atomic>

namespace {
std::string RelaunchProgram;
std::vector<std::string> Arguments;
std::atomic<bool> StopSignal{false};
void (*SessionEndSaver)() = nullptr;
}  // namespace

void SetRelaunchArguments(const std::vector<std::string>& arguments) { Arguments = arguments; }

const std::vector<std::string>& RelaunchArguments() { return Arguments; }

void DropRelaunchOption(const std::string& option) {
  std::erase_if(Arguments, [&](const std::string& argument) {
    return argument == option || argument.rfind(option + "=", 0) == 0;
  });
}

void SetRelaunchProgram(const std::string& path) { RelaunchProgram = path; }
const std::string& RelaunchProgramForTesting() { return RelaunchProgram; }

bool StopSignalCaught() { return StopSignal; }

void SetStopSignalCaught(bool caught) { StopSignal = caught; }

void SetSessionEndSaver(void (*save)()) { SessionEndSaver = save; }

void SaveForSessionEnd() {
  if (SessionEndSaver) SessionEndSaver();
}
