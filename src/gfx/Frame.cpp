#include "gfx/Frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/Texture.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"

Timer& LoadingTimer() {
  static Timer timer;
  return timer;
}

namespace {

void DrawLoadingPicture(double t, unsigned texture) {
  SetProjectionMode(1);
  uint32_t alpha = uint32_t(int64_t(std::trunc(255.0 - 255.0 * t))) & 0xff;
  SetColor(MakeColor(255, 255, 255, uint8_t(alpha)));
  double v = std::max(0.0, 1.0 - t);
  const AppWindow& w = AppWindowRecord();
  DrawRotatedQuad(w.width / 2.0f, float(w.height / 2.0 - 64.0 * v), float(512.0 * v), float(256.0 * v), 0,
                  texture);
}

}  // namespace

void EndFrame() {
  double t = LoadingTimer().Elapsed();
  unsigned picture = TheTextureManager().Get("LoadingWait");
  if (t < 1.0 && picture != 0) DrawLoadingPicture(t, picture);
  RenderBackend& r = Renderer();
  r.SwapBuffers();
  SetProjectionMode(2);
  r.Clear(true, true);
}

bool LoadingPictureShown() { return LoadingTimer().Elapsed() < 1.0 && TheTextureManager().Get("LoadingWait") != 0; }

void ShowLoadingFrame() {
  LoadingTimer().Restart();
  // A run of loads shows the picture about ten times a second rather than once per file: each
  // present waits for the display's pace. A clock that went back (a new run in the same process)
  // presents at once.
  static Timer sincePresented;
  static bool presented = false;
  double since = sincePresented.Elapsed();
  if (presented && since >= 0 && since < LoadingFramePeriod) return;
  presented = true;
  sincePresented.Restart();
  EndFrame();
}

void SetupDrawingState() {
  const float lightPosition[4] = {0, 200, -200, 0};
  SetLight(lightPosition, 0.1f);
  SetClearColor(0, 0, 0, 0);
  SetClearColor(1, 1, 1, 0);
  ClearFrame();
  RenderBackend& r = Renderer();
  r.Enable(Capability::Texture2D);
  r.Enable(Capability::Blend);
  r.Enable(Capability::Normalize);
  r.Enable(Capability::ColorMaterial);
  r.Enable(Capability::LineSmooth);
  r.DepthFunc(CompareFunc::LessEqual);
  r.Enable(Capability::AlphaTest);
  r.BlendAlpha();
}

unsigned LoadLoadingPicture() {
  unsigned texture = LoadBitmapTexture("Data/Graphics/Interface/loadwait.bmp", false);
  TheTextureManager().TexturesByName["LoadingWait"] = texture;
  return texture;
}

void SetClearColor(float red, float green, float blue, float alpha) {
  auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  Renderer().ClearColor(clamp(red), clamp(green), clamp(blue), clamp(alpha));
}

void ClearFrame() { Renderer().Clear(true, true); }
