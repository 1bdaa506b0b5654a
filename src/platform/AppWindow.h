#pragma once
// The one window of the game: its logical size (1024 by 768 units, whatever the real size), the
// display mode and the platform handles. Also the mouse position in logical units. The logical
// picture is scaled uniformly into the window and centred with black bars (platform/PictureFit.h).
#include <cstdint>
#include <string>

struct AppWindow {
  uint16_t width = 1024;     // logical width; also the window and full-screen mode width
  uint16_t height = 768;     // logical height
  uint8_t colorBits = 32;
  // The display mode asked for: the player's choice from "options.ini" (or the command line's for
  // this run); takes effect when the window is made, and stays as asked when it cannot be had.
  bool fullScreen = false;
  bool shownFullScreen = false;  // the window of this run covers the display (full screen was asked for and had)
  uint8_t multisample = 0;   // requested samples; 0 for none
  uint8_t maxSamples = 0;    // highest sample count found when multisampling was requested
  std::string title;
  void* instance = nullptr;
  void* window = nullptr;         // SDL_Window*, or null
  void* deviceContext = nullptr;  // unused on this platform: the window is the drawable
  void* glContext = nullptr;      // SDL_GLContext, or null
};

// Copy-modify-write access to the process-wide record.
AppWindow GetAppWindow();
void SetAppWindow(const AppWindow& record);
// Direct access for the window code of the platform layer and the frame.
AppWindow& AppWindowRecord();

// Last mouse position in logical coordinates (0 to width, 0 to height, y downwards).
extern int16_t MouseX;
extern int16_t MouseY;
