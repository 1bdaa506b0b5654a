#pragma once
// The program's own process: its folder and a new copy of itself.
#include <string>

// Makes the folder of the running executable the working directory, so that "Data" is the one
// beside the program however it was started. False when the folder cannot be found or entered.
bool EnterExecutableDirectory();

// Starts a new process of this executable with no arguments and does not wait for it. False
// (after logging "Can't start a new copy") when the new process could not be started, for
// example because the executable is gone or may not be run.
bool RelaunchSelf();

// For tests: the program RelaunchSelf starts instead of this executable; empty for this one.
void SetRelaunchProgram(const std::string& path);
