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
  if (!PlatformSetDisplayMode()) {
    // A mode the machine cannot give must not lock the player out: run in a window instead.
    AppWindowRecord().fullScreen = false;
  }
  AppWindow& window = AppWindowRecord();
  window.title = title;
  window.instance = instance;
  if (window.multisample > 0) window.maxSamples = uint8_t(PlatformProbeMaxSamples());
  bool created = PlatformCreateGLWindow();
  if (!created && window.fullScreen) {
    // The mode was offered but the full-screen window could not be made: try a window.
    Log::Warning("Switch to FullScreen Mode Failed.");
    window.fullScreen = false;
    created = PlatformCreateGLWindow();
  }
  if (!created) {
    Log::Warning("ERROR! Can't create OpenGL window");
    DestroyAppWindow();
    return false;
  }
  UseOpenGLRenderer();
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
