#pragma once
// The program's own process: a new copy of itself. (Its folders, and the working directory, are
// chosen by base/GameFolders.h.)
#include <string>
#include <vector>

// Starts a new process of this executable with the relaunch arguments (none unless set); the
// result is not checked.
void RelaunchSelf();

// The arguments a new copy is started with: the choices of this run that the copy keeps.
void SetRelaunchArguments(const std::vector<std::string>& arguments);
