#pragma once
// The program's own process: its folder and a new copy of itself.
#include <string>
#include <vector>

// Makes the folder of the running executable the working directory, so that "Data" is the one
// beside the program however it was started. False when the folder cannot be found or entered.
bool EnterExecutableDirectory();

// Starts a new process of this executable with the relaunch arguments (none unless set); the
// result is not checked.
void RelaunchSelf();

// The arguments a new copy is started with: the choices of this run that the copy keeps.
void SetRelaunchArguments(const std::vector<std::string>& arguments);
