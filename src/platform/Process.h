#pragma once
// The program's own process: a new copy of itself. (Its folders, and the working directory, are
// chosen by base/GameFolders.h.)
#include <string>
#include <vector>

// Starts a new process of this executable with the relaunch arguments (none unless set) and does
// not wait for it. False (after logging "Can't start a new copy") when the new process could not
// be started, for example because the executable is gone or may not be run.
bool RelaunchSelf();

// The arguments a new copy is started with: the choices of this run that the copy keeps.
void SetRelaunchArguments(const std::vector<std::string>& arguments);

// For tests: the program RelaunchSelf starts instead of this executable; empty for this one.
void SetRelaunchProgram(const std::string& path);

// Termination requests (SIGTERM, SIGINT, SIGHUP: a logout, a window manager's end of the
// session, Control-C in a terminal) only set a flag, which the main loop reads: it saves what must
// survive and stops as after a closed window. Install before the video system comes up, which
// otherwise takes SIGINT and SIGTERM for itself.
void CatchStopSignals();
bool StopSignalCaught();
// For tests: as if one of those signals had arrived (false: as if none had).
void SetStopSignalCaught(bool caught);
