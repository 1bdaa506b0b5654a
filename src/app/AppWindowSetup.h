#pragma once
// The window with its rendering context, and the first graphics loaded into it.

// Makes the window (full screen or framed) and its GL context, sets up the drawing state, shows the
// loading picture and loads the fonts. Full screen is on the desktop's own mode; when it cannot be
// had the game runs in a window for this run, and the record's fullScreen (the player's choice)
// is left as it was; shownFullScreen tells what was made.
// False, with the cause logged and everything released, when no window or context can be made.
bool CreateAppWindow(const char* title, void* instance);

// Releases the context and the window (the destroy message then reaches the main loop).
void DestroyAppWindow();

// Closes the window and leaves full screen.
void RestoreDisplay();
