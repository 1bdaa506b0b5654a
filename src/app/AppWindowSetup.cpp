#include "app/AppWindowSetup.h"

#include "app/Application.h"
#include "gfx/BitmapFont.h"
#include "gfx/Frame.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "base/Log.h"
#include "platform/AppWindow.h"
#include "platform/Window.h"

bool CreateAppWindow(const char* title, void* instance) {
  AppWindow& window = AppWindowRecord();
  // The player's choice stays as he made it: a full screen this machine cannot give shows the
  // game in a window for this run only, and "options.ini" keeps asking for full screen.
  bool fullScreen = PlatformSetDisplayMode(window.fullScreen) && window.fullScreen;
  window.title = title;
  window.instance = instance;
  if (window.multisample > 0) window.maxSamples = uint8_t(PlatformProbeMaxSamples());
  bool created = PlatformCreateGLWindow(fullScreen);
  if (!created && fullScreen) {
    // The display has a mode but the full-screen window could not be made: try a window.
    Log::Warning("Switch to FullScreen Mode Failed.");
    created = PlatformCreateGLWindow(false);
  }
  if (!created) {
    Log::Warning("ERROR! Can't create OpenGL window");
    DestroyAppWindow();
    return false;
  }
  UseRetainedOpenGLRenderer();
  SetupDrawingState();
  LoadLoadingPicture();
  SetClearColor(0, 0, 0, 0);
  SetProjectionMode(1);
  ClearFrame();
  EndFrame();
  ClearFrame();
  LoadFonts();
  return true;
}

void DestroyAppWindow() {
  if (!PlatformHasWindow()) return;
  PlatformDestroyWindow();
  UseNullRenderer();
  // The platform tells the window procedure that its window is gone.
  WindowProc(Msg::Destroy, 0, 0);
}

void RestoreDisplay() { DestroyAppWindow(); }
