#pragma once
// The two mouse cursors of the game and the window icon. The cursor pictures are 64 by 64 32-bit
// BMPs with the hot spot at the top-left corner: "Data/Dat/cursor_normal.bmp" and
// "Data/Dat/cursor_hover.bmp". Where the video driver has no cursors (offscreen), loading gives
// nothing and the switch does nothing.

// Loads NormalCursor and HoverCursor and makes the normal one current.
void LoadCursors();

// Makes the hover cursor (true) or the normal cursor (false) the window's cursor.
void SetHoverCursor(bool hover);
bool IsHoverCursorShown();

// Sets the window icon from an ICO file; false when the file is missing or does not fit.
bool LoadWindowIcon(const char* path);
