#pragma once
// The offscreen GL context the rendering benchmarks draw in (Mesa's software renderer through
// SDL's offscreen driver), with the game's drawing state and the OpenGL backend in force.
#include <cstdlib>

#include "gfx/Frame.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/Window.h"

// False when no context can be made.
inline bool OpenBenchGlContext() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  AppWindowRecord().title = "Poker";
  if (!PlatformHasWindow() && !PlatformCreateGLWindow()) return false;
  PlatformSetPacing(false);
  UseOpenGLRenderer();
  SetupDrawingState();
  return true;
}

inline void CloseBenchGlContext() {
  UseNullRenderer();
  PlatformDestroyWindow();
}
