#include "platform/MessageBox.h"

// Windows' message box lets the game's own messages through (a termination request is a flag the
// main loop reads once the box is closed) and starts no helper process: it is shown in place.
bool ShowMessageBoxApart(const std::string& title, const std::string& text) { return ShowMessageBoxHere(title, text); }
