#include "platform/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "base/CodePage.h"
#include "base/Log.h"
#include "platform/AppWindow.h"
#include "platform/Process.h"
#include "platform/RegionPresent.h"

namespace {

SDL_Window* WindowOf() { return static_cast<SDL_Window*>(AppWindowRecord().window); }

// Frame pacing for drivers without a swap interval: aim at about 60 frames a second.
constexpr double FramePeriod = 1.0 / 60.0;
bool VsyncReported = false;
bool PacingEnabled = true;
int FastSwaps = 0;
std::chrono::steady_clock::time_point LastSwap;
SwapObserver BeforeSwap = nullptr;
bool RepaintRequested = true;
bool FullScreenRefused = false;
// The drawable's size at the last swap (that is the size the driver draws in).
int SwappedWidth = -1, SwappedHeight = -1;

uint32_t VirtualKeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_DELETE: return 46;
    default: break;
  }
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return uint32_t('A' + (key.sym - SDLK_a));
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return uint32_t('0' + (key.sym - SDLK_0));
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return uint32_t(112 + (key.sym - SDLK_F1));
  return 0;
}

// A key message's lParam: a repeat count of 1, the right-hand Control marked as an extended key
// (by the key's place on the keyboard or, for an event without one, by its symbol), and on a key
// held down the keyboard's repeat.
MessageLong KeyLParam(const SDL_KeyboardEvent& key) {
  MessageLong lParam = 1;
  if (key.keysym.scancode == SDL_SCANCODE_RCTRL || key.keysym.sym == SDLK_RCTRL) lParam |= ExtendedKeyBit;
  if (key.type == SDL_KEYDOWN && key.repeat) lParam |= RepeatKeyBit;
  return lParam;
}

void TranslateEvent(const SDL_Event& e, std::vector<Message>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({Msg::Close, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({Msg::Close, 0, 0});
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        out.push_back({Msg::Size, 0, PackMousePosition(e.window.data1, e.window.data2)});
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: RepaintRequested = true; break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      out.push_back({Msg::MouseMove, 0, PackMousePosition(e.motion.x, e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        out.push_back({Msg::LeftButtonDown, 1, PackMousePosition(e.button.x, e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        out.push_back({Msg::LeftButtonUp, 0, PackMousePosition(e.button.x, e.button.y)});
      break;
    case SDL_MOUSEWHEEL: {
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0)
        out.push_back({Msg::MouseWheel, PackWheelDistance(notches * WheelNotch),
                       PackMousePosition(e.wheel.mouseX, e.wheel.mouseY)});
      break;
    }
    case SDL_KEYUP: {
      uint32_t vk = VirtualKeyOf(e.key.keysym);
      if (vk != 0) out.push_back({Msg::KeyUp, vk, KeyLParam(e.key)});
      break;
    }
    case SDL_KEYDOWN: {
      uint32_t vk = VirtualKeyOf(e.key.keysym);
      if (vk == 0) break;
      MessageLong lParam = KeyLParam(e.key);
      out.push_back({Msg::KeyDown, vk, lParam});
      // Typing fields take Backspace as a character, as a window's character message would carry it.
      if (vk == VKey::Back) out.push_back({Msg::Char, 8, 1});
      if (vk == VKey::Return) out.push_back({Msg::Char, 13, 1});
      break;
    }
    case SDL_TEXTINPUT: {
      for (const TypedCharacter& c : Utf8ToCp1251Characters(e.text.text))
        out.push_back({Msg::Char, c.byte >= 0 ? MessageParam(c.byte) : CharNotInCodePage + c.codePoint, 1});
      break;
    }
    default:
      if (e.type == SDL_USEREVENT) {
        out.push_back({uint32_t(e.user.code), reinterpret_cast<MessageParam>(e.user.data1),
                       reinterpret_cast<MessageLong>(e.user.data2)});
      }
      break;
  }
}

}  // namespace

bool PlatformInitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warningf("SDL video: %s", SDL_GetError());
    return false;
  }
  return true;
}

bool PlatformSetDisplayMode(bool fullScreen) {
  if (!fullScreen) return true;
  SDL_DisplayMode desktop{};
  if (FullScreenRefused || !PlatformInitVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w <= 0 ||
      desktop.h <= 0) {
    Log::Warning("Switch to FullScreen Mode Failed.");
    return false;
  }
  return true;
}

void PlatformRefuseFullScreen(bool refuse) { FullScreenRefused = refuse; }

bool PlatformCreateGLWindow(bool fullScreen) {
  const AppWindow& w = AppWindowRecord();
  return PlatformCreateGLWindow(fullScreen, w.width, w.height);
}

bool PlatformCreateGLWindow(bool fullScreen, int width, int height) {
  AppWindow& w = AppWindowRecord();
  if (!PlatformInitVideo()) {
    Log::Warning("ERROR! Can't Create Window");
    return false;
  }
  if (fullScreen && FullScreenRefused) {
    Log::Warning("ERROR! Can't Create Window");
    return false;
  }
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  if (w.multisample > 0) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, w.multisample);
  }

  // High density: the drawable may have more pixels than the window has units; the viewport
  // follows the drawable, so the picture is drawn at the display's own resolution.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen on the desktop's own mode: no mode switch, and the picture is scaled into it.
  // The window is made at the display's size from the start: without a window manager to honour
  // the full-screen state (a bare X server) it would otherwise keep the smaller size while SDL
  // reports the display's.
  flags |= fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  SDL_DisplayMode desktop{};
  if (fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  }
  SDL_Window* window =
      SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window && w.multisample > 0) {
    // No multisample format: the ordinary one serves.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    window = SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!window) {
    Log::Warning("ERROR! Can't Create Window");
    return false;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Warning("ERROR! Can't Set Rendering Contex");
    SDL_DestroyWindow(window);
    return false;
  }
  if (SDL_GL_MakeCurrent(window, context) != 0) {
    Log::Warning("ERROR! Can't Set Make Rendering Contex Current");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return false;
  }
  w.window = window;
  w.glContext = context;
  w.shownFullScreen = fullScreen;
  VsyncReported = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
  FastSwaps = 0;
  LastSwap = std::chrono::steady_clock::now();
  RepaintRequested = true;
  RegionPresentSetUp(window);
  CatchSessionEnd(window);
  SwappedWidth = SwappedHeight = -1;
  SDL_ShowWindow(window);
  return true;
}

int PlatformProbeMaxSamples() {
  if (!PlatformInitVideo()) return 0;
  int best = 0;
  for (int samples = 1; samples <= 16; ++samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) continue;
    SDL_GLContext context = SDL_GL_CreateContext(probe);
    if (context) {
      int got = 0;
      SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &got);
      if (got >= samples) best = samples;
      SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
  }
  SDL_GL_ResetAttributes();
  return best;
}

bool PlatformWaitForWindowOnDisplay(double seconds) {
  SDL_Window* window = WindowOf();
  if (!window) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool server = driver && (std::string(driver) == "x11" || std::string(driver) == "wayland");
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    SDL_PumpEvents();
    const Uint32 flags = SDL_GetWindowFlags(window);
    const bool shown = (flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    if (shown && !server) return true;
    SDL_Event events[64];
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i)
      if (shown && events[i].window.event == SDL_WINDOWEVENT_EXPOSED) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void PlatformDestroyWindow() {
  AppWindow& w = AppWindowRecord();
  if (!w.window) return;
  RegionPresentTearDown();
  if (w.glContext) {
    SDL_GL_MakeCurrent(WindowOf(), nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(w.glContext));
    w.glContext = nullptr;
  }
  SDL_DestroyWindow(WindowOf());
  w.window = nullptr;
  w.shownFullScreen = false;
  w.deviceContext = nullptr;
}

bool PlatformHasWindow() { return AppWindowRecord().window != nullptr; }

void PlatformSetPacing(bool enabled) { PacingEnabled = enabled; }

namespace {

// After a present: without a real swap interval, sleeps out the rest of the frame period.
void PaceAfterPresent(bool swapWaited) {
  auto now = std::chrono::steady_clock::now();
  double spent = std::chrono::duration<double>(now - LastSwap).count();
  // A driver may claim a swap interval and still return at once (virtual X servers do): after a
  // run of such swaps the loop paces itself after all.
  if (VsyncReported && swapWaited) {
    FastSwaps = spent < FramePeriod * 0.25 ? FastSwaps + 1 : 0;
    if (FastSwaps > 30) VsyncReported = false;
  }
  if ((!VsyncReported || !swapWaited) && PacingEnabled && spent < FramePeriod) {
    std::this_thread::sleep_for(std::chrono::duration<double>(FramePeriod - spent));
    now = std::chrono::steady_clock::now();
  }
  LastSwap = now;
}

}  // namespace

void PlatformSwapBuffers() {
  SDL_Window* window = WindowOf();
  if (!window) return;
  if (BeforeSwap) BeforeSwap();
  SDL_GL_SwapWindow(window);
  // The driver looks at the window's size again after a swap.
  PlatformGetDrawableSize(SwappedWidth, SwappedHeight);
  PaceAfterPresent(true);
}

bool PlatformCanPresentRegions() { return WindowOf() && RegionPresentAvailable(); }

bool PlatformPresentRegions(const RegionBox* boxes, int count) {
  SDL_Window* window = WindowOf();
  if (!window) return false;
  int width = 0, height = 0;
  PlatformGetDrawableSize(width, height);
  // The driver draws in a buffer of the size it saw at the last swap: after a resize only a swap
  // shows the frame, and the frame after it is drawn afresh.
  if (width != SwappedWidth || height != SwappedHeight) {
    PlatformSwapBuffers();
    return false;
  }
  if (BeforeSwap) BeforeSwap();
  std::vector<RegionBox> inside;
  for (int i = 0; i < count; ++i) {
    const int x0 = std::max(0, boxes[i].x), y0 = std::max(0, boxes[i].y);
    const int x1 = int(std::min<long long>(width, (long long)boxes[i].x + boxes[i].width));
    const int y1 = int(std::min<long long>(height, (long long)boxes[i].y + boxes[i].height));
    if (x1 > x0 && y1 > y0) inside.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (!RegionPresentCopy(inside.data(), int(inside.size()))) {
    SDL_GL_SwapWindow(window);
    PlatformGetDrawableSize(SwappedWidth, SwappedHeight);
    PaceAfterPresent(true);
    return false;
  }
  // A copy does not wait for the display.
  PaceAfterPresent(false);
  return true;
}

void PlatformWaitForFrameOrMessage() {
  if (!PacingEnabled || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  auto now = std::chrono::steady_clock::now();
  double left = FramePeriod - std::chrono::duration<double>(now - LastSwap).count();
  if (left > 0) SDL_WaitEventTimeout(nullptr, int(left * 1000.0 + 0.999));
  LastSwap = std::chrono::steady_clock::now();
}

bool PlatformTakeRepaintRequest() {
  bool requested = RepaintRequested;
  RepaintRequested = false;
  return requested;
}

void PlatformGetDrawableSize(int& width, int& height) {
  width = height = 0;
  if (SDL_Window* window = WindowOf()) SDL_GL_GetDrawableSize(window, &width, &height);
}

void PlatformGetWindowSize(int& width, int& height) {
  width = height = 0;
  if (SDL_Window* window = WindowOf()) SDL_GetWindowSize(window, &width, &height);
}

void PlatformPollMessages(std::vector<Message>& out) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) TranslateEvent(e, out);
}

void PlatformPostMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_InitSubSystem(SDL_INIT_EVENTS);
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = int32_t(message);
  e.user.data1 = reinterpret_cast<void*>(wParam);
  e.user.data2 = reinterpret_cast<void*>(lParam);
  SDL_PushEvent(&e);
}

void PlatformShowCursor() { SDL_ShowCursor(SDL_ENABLE); }

void PlatformSetSwapObserver(SwapObserver observer) { BeforeSwap = observer; }

bool PlatformReadPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
  PlatformGetDrawableSize(width, height);
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> raw(size_t(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy(raw.begin() + (height - 1 - y) * row, raw.begin() + (height - y) * row, rgba.begin() + y * row);
  return true;
}
