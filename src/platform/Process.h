#pragma once
// The program's own process: a new copy of itself. (Its folders, and the working directory, are
// chosen by base/GameFolders.h.)
#include <string>
#include <vector>

// Starts a new process of this executable with the relaunch arguments (none unless set) and does
// not wait for it. False (after logging "Can't start a new copy") when the new process could not
// be started, for example because the executable is gone or may not be run. The new process
// learns from its environment (POKER_RELAUNCHED_FROM, this process's id) that it is such a copy.
bool RelaunchSelf();

// In a copy started by RelaunchSelf: true, and waits (at most `seconds`) until the copy that
// started it has ended, so that its window is gone before this one's is made. The variable is
// taken out of the environment, so the copy's own relaunch sets it afresh; a termination request
// ends the wait. False, at once, in a copy started any other way.
bool WaitForRelaunchingCopy(double seconds);

// The arguments a new copy is started with: the choices of this run that the copy keeps.
void SetRelaunchArguments(const std::vector<std::string>& arguments);
const std::vector<std::string>& RelaunchArguments();

// Removes the relaunch arguments that are `option` or start with `option` and "=" (a choice of
// this run that the player has since made otherwise, such as "--language").
void DropRelaunchOption(const std::string& option);

// For tests: the program RelaunchSelf starts instead of this executable; empty for this one.
void SetRelaunchProgram(const std::string& path);
const std::string& RelaunchProgramForTesting();

// Termination requests (SIGTERM, SIGINT, SIGHUP: a logout, a window manager's end of the
// session, Control-C in a terminal; on Windows Control-C and the console's close, logoff and
// shutdown events, and a window's end-of-session messages) only set a flag, which the main loop reads: it saves what must
// survive and stops as after a closed window. Install before the video system comes up, which
// otherwise takes SIGINT and SIGTERM for itself.
void CatchStopSignals();
bool StopSignalCaught();
// For tests: as if one of those signals had arrived (false: as if none had).
void SetStopSignalCaught(bool caught);

// Windows ends a session without waiting for the main loop: once the window is told that the
// session ends, the process may be gone. `save` (the main loop's own saving on a stop, without the
// stop) is then run at once, on the main thread inside PumpMessages. Unused elsewhere.
void SetSessionEndSaver(void (*save)());
void SaveForSessionEnd();
// Watches the window (an SDL_Window) for the end of the session; nothing where signals tell it.
void CatchSessionEnd(void* sdlWindow);

// Standard output and error of a program started from a console: a Windows program of the window
// kind has none of its own, so its --help, --version and warnings are written to the console it
// was started from (where they are not already redirected). Nothing elsewhere.
void ConnectToParentConsole();
