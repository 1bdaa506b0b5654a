#include "support/GlTestWindow.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "gfx/Frame.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/Window.h"
#include "support/RenderPng.h"

GlTestWindow::GlTestWindow(int width, int height) {
  AppWindow& w = AppWindowRecord();
  w.fullScreen = false;
  w.title = "Poker";
  if (!PlatformCreateGLWindow(false, width, height)) return;
  PlatformSetPacing(false);
  UseOpenGLRenderer();
  SetupDrawingState();
  ok_ = true;
}

GlTestWindow::~GlTestWindow() {
  UseNullRenderer();
  PlatformDestroyWindow();
}

bool GlTestWindow::Capture() {
  PlatformGetDrawableSize(width_, height_);
  std::vector<uint8_t> bottomUp;
  Renderer().Finish();
  if (!Renderer().ReadPixels(0, 0, width_, height_, bottomUp)) return false;
  size_t row = size_t(width_) * 4;
  topDown_.resize(bottomUp.size());
  for (int y = 0; y < height_; ++y)
    std::copy(bottomUp.begin() + long(row * size_t(height_ - 1 - y)),
              bottomUp.begin() + long(row * size_t(height_ - y)), topDown_.begin() + long(row * size_t(y)));
  return true;
}

uint32_t GlTestWindow::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = topDown_.data() + (size_t(y) * size_t(width_) + size_t(x)) * 4;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string GlTestWindow::SavePng(const std::string& name) const {
  std::string folder = std::string(POKER_BUILD_DIR) + "/Testing/Temporary";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string path = folder + "/" + name + ".png";
  // Opaque copy: the frame's alpha would make the picture hard to look at.
  std::vector<uint8_t> opaque = topDown_;
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  WritePng(path, width_, height_, opaque);
  return path;
}

bool ColorNear(uint32_t actual, uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

std::string ColorText(uint32_t color) {
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%u, %u, %u)", color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
  return text;
}
