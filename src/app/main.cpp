#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "base/GameFolders.h"
#include "base/Log.h"
#include "base/Utf8Path.h"
#include "platform/Process.h"
#include "settings/GameOptions.h"
#include "ui/ScreenRequests.h"

#if defined(_WIN32)
// SDL's entry point for Windows (SDL2main: the command line as UTF-8) calls the program's main,
// renamed by SDL's flags, as a C function.
extern "C" int main(int argc, char** argv);
#endif

namespace {

std::string ProgramName(const char* argv0) {
  // The last part of the path, by the system's own separators.
  return Utf8Of(PathOf(argv0 ? argv0 : POKER_PROGRAM_NAME).filename());
}

// Data from the build folder or the install, the writable files beside the program or under XDG.
void EnterFolders(const CommandLine& line) {
  FolderInputs inputs = SystemFolderInputs();
  inputs.installedDataFromBin = POKER_INSTALL_DATA_FROM_BIN;
  inputs.programName = POKER_PROGRAM_NAME;
  inputs.dataOverride = line.dataRoot;
  if (inputs.executableFolder.empty()) return;
  EnterGameFolders(ChooseGameFolders(inputs));
}

}  // namespace

int main(int argc, char** argv) {
  ConnectToParentConsole();
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  Log::SetProgramName(program);
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  std::string out, err;
  int exitCode = CommandLineExit(line, program, out, err);
  if (exitCode >= 0) {
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return exitCode;
  }
  EnterFolders(line);
  UseLanguageForThisRun(line.textLanguage);
  if (line.fullScreen >= 0) UseFullScreenForThisRun(line.fullScreen == 1);
  SetRelaunchArguments(line.relaunchArguments);
  CatchStopSignals();
  int code = StartUp();
  if (code != ExitNormal) return code;
  while (!IsStopRequested()) MainLoopPass();
  return ShutDown();
}
