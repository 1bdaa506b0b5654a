#include "platform/RegionPresent.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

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

bool SoftwareRenderer() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  std::string_view name(renderer);
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (name.find(soft) != std::string_view::npos) return true;
  return false;
}
#endif

}  // namespace

void RegionPresentSetUp(void* sdlWindow) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Current = Copier{};
  const char* choice = std::getenv("POKER_PARTIAL_PRESENT");
  if (choice && std::strcmp(choice, "0") == 0) return;
  const bool anyRenderer = choice && std::strcmp(choice, "1") == 0;
  if (!anyRenderer && !SoftwareRenderer()) return;
  int sampleBuffers = 0;
  // A multisampled back buffer is resolved for the window; what is kept between frames is then
  // the driver's business, so such a window swaps whole frames.
  if (SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &sampleBuffers) == 0 && sampleBuffers > 0) return;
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

namespace {

long Area(const RegionBox& b) { return long(b.width) * long(b.height); }

RegionBox Joined(const RegionBox& a, const RegionBox& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Each X request of a copy waits for the server (a round trip, and on a busy machine a switch of
// processes), so a frame with many small changes is shown faster in a few larger copies.
std::vector<RegionBox> JoinBoxesForCopy(const RegionBox* boxes, int count) {
  std::vector<RegionBox> out;
  for (int i = 0; i < count; ++i)
    if (boxes[i].width > 0 && boxes[i].height > 0) out.push_back(boxes[i]);
  while (out.size() > 1) {
    long cheapest = CopyOverheadPixels;
    size_t a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t j = i + 1; j < out.size(); ++j) {
        const long added = Area(Joined(out[i], out[j])) - Area(out[i]) - Area(out[j]);
        if (added < cheapest) {
          cheapest = added;
          a = i;
          b = j;
        }
      }
    if (a == b) break;
    out[a] = Joined(out[a], out[b]);
    out.erase(out.begin() + long(b));
  }
  return out;
}
