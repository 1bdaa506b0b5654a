#pragma once
// The program's own process: its folder and a new copy of itself.

// Makes the folder of the running executable the working directory, so that "Data" is the one
// beside the program however it was started. False when the folder cannot be found or entered.
bool EnterExecutableDirectory();

// Starts a new process of this executable with no arguments; the result is not checked.
void RelaunchSelf();
