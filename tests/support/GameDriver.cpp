#include "support/GameDriver.h"

#include "app/Application.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/PictureFit.h"
#include "platform/Window.h"
#include "ui/ScreenRequests.h"

#include <cstdio>

#include "support/RenderPng.h"

namespace {

FrameImage* PendingCapture = nullptr;
int SwapCount = 0;

void CaptureBeforeSwap() {
  ++SwapCount;
  if (!PendingCapture) return;
  PlatformReadPixels(PendingCapture->rgba, PendingCapture->width, PendingCapture->height);
  PendingCapture = nullptr;
}

void ClientPosition(int logicalX, int logicalY, int& x, int& y) {
  int w = 0, h = 0;
  PlatformGetWindowSize(w, h);
  const AppWindow& window = AppWindowRecord();
  if (w <= 0 || h <= 0) {
    w = window.width;
    h = window.height;
  }
  // The middle of the logical unit, where the picture shows it in the window.
  PictureRect picture = FitPicture(w, h, window.width, window.height);
  x = picture.x + int((logicalX + 0.5) * picture.width / window.width);
  y = picture.y + int((logicalY + 0.5) * picture.height / window.height);
}

void PushLeftButton(uint32_t type, int logicalX, int logicalY) {
  int x, y;
  ClientPosition(logicalX, logicalY, x, y);
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

}  // namespace

uint32_t FrameImage::At(int logicalX, int logicalY) const {
  if (width <= 0 || height <= 0) return 0;
  PictureRect picture = FitPicture(width, height, 1024, 768);
  int x = picture.x + int((logicalX + 0.5) * picture.width / 1024.0);
  int y = picture.y + int((logicalY + 0.5) * picture.height / 768.0);
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const unsigned char* p = &rgba[(size_t(y) * width + x) * 4];
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool FrameImage::SavePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  return WritePng(path, width, height, rgba);
}

GameDriver::GameDriver() : GameDriver(SystemTempFolder()) {}

GameDriver::GameDriver(const std::string& tempParent) : dir(tempParent) {
  dir.LinkBuildData();
  ResetScreenRequests();
  SetAppWindow(AppWindow{});
  PlatformSetPacing(false);
  PlatformSetSwapObserver(CaptureBeforeSwap);
}

GameDriver::~GameDriver() {
  if (started_ && !finished_) {
    if (!IsStopRequested()) RequestStop(true);
    Finish();
  }
  PlatformSetSwapObserver(nullptr);
  PlatformSetPacing(true);
  ResetScreenRequests();
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

int GameDriver::Start() {
  started_ = true;
  int code = StartUp();
  if (code != ExitNormal) finished_ = true;
  return code;
}

void GameDriver::Frames(int count) {
  for (int i = 0; i < count && !IsStopRequested(); ++i) {
    clock.Advance(1.0 / 60.0);
    MainLoopPass();
  }
}

int GameDriver::Presents() const { return SwapCount; }

bool GameDriver::Running() const { return !IsStopRequested(); }

int GameDriver::Finish() {
  finished_ = true;
  return ShutDown();
}

void GameDriver::MoveMouse(int logicalX, int logicalY) {
  int x, y;
  ClientPosition(logicalX, logicalY, x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void GameDriver::Click(int logicalX, int logicalY) {
  MouseDown(logicalX, logicalY);
  MouseUp(logicalX, logicalY);
}

void GameDriver::MouseDown(int logicalX, int logicalY) {
  MoveMouse(logicalX, logicalY);
  PushLeftButton(SDL_MOUSEBUTTONDOWN, logicalX, logicalY);
}

void GameDriver::DragTo(int logicalX, int logicalY) {
  int x, y;
  ClientPosition(logicalX, logicalY, x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void GameDriver::MouseUp(int logicalX, int logicalY) { PushLeftButton(SDL_MOUSEBUTTONUP, logicalX, logicalY); }

void GameDriver::Wheel(int logicalX, int logicalY, int notches) {
  MoveMouse(logicalX, logicalY);
  int x, y;
  ClientPosition(logicalX, logicalY, x, y);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  e.wheel.preciseY = float(notches);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  SDL_PushEvent(&e);
}

void GameDriver::PressKey(SDL_Keycode key, bool right) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  if (right && key == SDLK_LCTRL) e.key.keysym.sym = SDLK_RCTRL;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

void GameDriver::Type(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8.c_str());
  SDL_PushEvent(&e);
}

void GameDriver::CloseWindow() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

FrameImage GameDriver::CaptureFrame() {
  FrameImage image;
  PendingCapture = &image;
  // A still picture is not presented again on its own; the frame to read must be.
  ForceNextPresent();
  Frames(1);
  PendingCapture = nullptr;
  return image;
}
