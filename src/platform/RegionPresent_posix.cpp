#include "platform/RegionPresent.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <cstring>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The GLX entry points, looked up through SDL from the GL library it loaded.
using QueryExtensionsString = const char* (*)(Display* display, int screen);
using CopySubBuffer = void (*)(Display* display, XID drawable, int x, int y, int width, int height);

struct Copier {
  Display* display = nullptr;
  XID drawable = 0;
  CopySubBuffer copy = nullptr;
};
Copier Current;

// The copy is refused when a box reaches past the driver's idea of the window (a resize it has
// not seen yet); Xlib's own handler would end the process for that.
bool CopyRefused = false;
int NoteRefusal(Display*, XErrorEvent*) {
  CopyRefused = true;
  return 0;
}

#endif

}  // namespace

void RegionPresentSetUp(void* sdlWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Current = Copier{};
  if (!RegionPresentWanted()) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info)) return;
  if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return;
  Display* display = info.info.x11.display;
  auto query = reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !copy) return;
  const char* extensions = query(display, DefaultScreen(display));
  if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
  Current = Copier{display, info.info.x11.window, copy};
#else
  (void)sdlWindow;
#endif
}

void RegionPresentTearDown() {
#if defined(SDL_VIDEO_DRIVER_X11)
  Current = Copier{};
#endif
}

bool RegionPresentAvailable() {
#if defined(SDL_VIDEO_DRIVER_X11)
  return Current.copy != nullptr;
#else
  return false;
#endif
}

bool RegionPresentCopy(const RegionBox* boxes, int count) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!Current.copy) return false;
  // Errors of earlier requests are not ours to catch: they reach the handler before ours is in.
  XSync(Current.display, False);
  CopyRefused = false;
  auto previous = XSetErrorHandler(NoteRefusal);
  for (const RegionBox& box : JoinBoxesForCopy(boxes, count))
    Current.copy(Current.display, Current.drawable, box.x, box.y, box.width, box.height);
  XSync(Current.display, False);
  XSetErrorHandler(previous);
  return !CopyRefused;
#else
  (void)boxes;
  (void)count;
  return false;
#endif
}
