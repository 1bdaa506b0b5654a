#pragma once
// A message for the player in a box of its own, for the moments when the game's own screens
// cannot show it (the window is gone or was never made). Title and text are UTF-8.
#include <string>

// Shows the box and waits until the player closes it, or until a termination request arrives
// (platform/Process.h: the box is then closed at once). The box lives in a process of its own that
// never outlives the game. Without a display the text goes to standard error instead (never to the
// log file, which may belong to another running copy).
void PlatformShowMessageBox(const std::string& title, const std::string& text);

// For tests: a handler that receives every message instead of the box (which would wait for a
// click); null restores the box.
using MessageBoxHandler = void (*)(const std::string& title, const std::string& text);
void PlatformSetMessageBoxHandler(MessageBoxHandler handler);
// For tests: what the box's own process runs in place of the video library's box (which may start
// a helper process and wait for it, deaf to signals); null restores the box.
void PlatformSetMessageBoxRunnerForTesting(MessageBoxHandler runner);

// Behind PlatformShowMessageBox: the box shown in this process (the runner for tests, else the
// video library's box), and shown apart from the game's own process where the system needs it
// (MessageBox_posix.cpp, MessageBox_win32.cpp). False when the box could not be shown.
bool ShowMessageBoxHere(const std::string& title, const std::string& text);
bool ShowMessageBoxApart(const std::string& title, const std::string& text);
bool MessageBoxRunnerSet();
