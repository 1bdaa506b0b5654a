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
const std::vector<std::string>& RelaunchArguments();

// Removes the relaunch arguments that are `option` or start with `option` and "=" (a choice of
// this run that the player has since made otherwise, such as "--language").
void DropRelaunchOption(const std::string& option);

// For tests: the program RelaunchSelf starts instead of this executable; empty for this one.
void SetRelaunchProgram(const std::string& path);
