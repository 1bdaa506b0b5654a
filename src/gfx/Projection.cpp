#include "gfx/Projection.h"

#include "gfx/Draw.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/PictureFit.h"
#include "platform/Window.h"

namespace {

uint8_t CurrentMode = 255;
Camera TheCamera;
float LightPosition[4] = {0, 200, -200, 0};
float LightAmbient[4] = {0.1f, 0.1f, 0.1f, 1.0f};

// The logical picture scaled uniformly into the drawable (its pixels, which a high-density
// display has more of than the window has units) and centred; the bars around it keep the black
// of the frame's clear. The viewport's y counts from the bottom.
void SetPictureViewport(RenderBackend& r) {
  const AppWindow& w = AppWindowRecord();
  int width = 0, height = 0;
  PlatformGetDrawableSize(width, height);
  if (width <= 0 || height <= 0) {
    // No window: the logical size stands in for the drawable.
    width = w.width;
    height = w.height;
  }
  PictureRect picture = FitPicture(width, height, w.width, w.height);
  r.Viewport(picture.x, height - picture.y - picture.height, picture.width, picture.height);
}

void SetupFlat(RenderBackend& r) {
  const AppWindow& w = AppWindowRecord();
  r.SelectMatrix(MatrixStack::Projection);
  r.LoadIdentity();
  r.Ortho(0, w.width, w.height, 0, 0, 1);
  r.SelectMatrix(MatrixStack::ModelView);
  r.LoadIdentity();
  r.Disable(Capability::DepthTest);
  r.DepthMask(false);
  r.Disable(Capability::Lighting);
  r.Disable(Capability::CullFace);
  r.Disable(Capability::AlphaTest);
}

void SetupPerspective(RenderBackend& r) {
  const AppWindow& w = AppWindowRecord();
  double width = w.width, height = w.height > 0 ? w.height : 1;
  r.DepthMask(true);
  r.SelectMatrix(MatrixStack::Projection);
  r.LoadIdentity();
  r.Perspective(45.0 * height / (width > 0 ? width : 1), width / height, 50, 10000);
  r.SelectMatrix(MatrixStack::ModelView);
  r.LoadIdentity();
  r.Enable(Capability::DepthTest);
  r.PerspectiveHintNicest();
  r.Enable(Capability::Light0);
  r.Enable(Capability::CullFace);
  r.Enable(Capability::AlphaTest);
  r.AlphaFunc(CompareFunc::Greater, 0);
  r.Light0(LightPosition, LightAmbient);
  r.Disable(Capability::Lighting);
  r.Disable(Capability::Light0);
  ApplyCamera();
}

}  // namespace

void SetProjectionMode(uint8_t mode) {
  RenderBackend& r = Renderer();
  if (mode == CurrentMode) {
    r.LoadIdentity();
    SetColor(OpaqueWhite);
    if (mode == 2) ApplyCamera();
    return;
  }
  SetColor(OpaqueWhite);
  SetPictureViewport(r);
  if (mode == 1) SetupFlat(r);
  if (mode == 2) SetupPerspective(r);
  CurrentMode = mode;
}

uint8_t CurrentProjectionMode() { return CurrentMode; }

void SetCamera(const Vec3& eye, const Vec3& target, const Vec3& up) {
  TheCamera.eye = eye;
  TheCamera.target = target;
  TheCamera.up = up;
  ApplyCamera();
}

void ApplyCamera() {
  const Camera& c = TheCamera;
  Renderer().LookAt(c.eye.x, c.eye.y, c.eye.z, c.target.x, c.target.y, c.target.z, c.up.x, c.up.y, c.up.z);
}

const Camera& CurrentCamera() { return TheCamera; }

void SetLight(const float position[4], float ambientLevel) {
  for (int i = 0; i < 4; ++i) LightPosition[i] = position[i];
  LightAmbient[0] = LightAmbient[1] = LightAmbient[2] = ambientLevel;
  LightAmbient[3] = 1.0f;
  Renderer().Light0(LightPosition, LightAmbient);
}

bool ProjectToScreen(int x, int y, int z, double& windowX, double& windowY) {
  SetProjectionMode(2);
  // The projection is taken on a viewport of the logical size without changing the GL viewport:
  // the real viewport is the same picture scaled uniformly, so logical units come out.
  const AppWindow& w = AppWindowRecord();
  const int viewport[4] = {0, 0, w.width, w.height};
  double windowZ = 0;
  return Renderer().Project(x, y, z, viewport, windowX, windowY, windowZ);
}

void DrawSurroundings(unsigned texture, float left, float top, float width, float height) {
  const AppWindow& w = AppWindowRecord();
  int dw = 0, dh = 0;
  PlatformGetDrawableSize(dw, dh);
  const PictureRect p = FitPicture(dw, dh, w.width, w.height);
  SetProjectionMode(1);
  if (p.width <= 0 || p.height <= 0 || width <= 0 || height <= 0) return;
  if (p.x == 0 && p.y == 0 && p.width == dw && p.height == dh) return;
  // The whole drawable in the picture's units: the picture keeps its place and scale in it.
  const double ux = double(w.width) / p.width, uy = double(w.height) / p.height;
  const float l0 = float(-p.x * ux), r0 = float((dw - p.x) * ux);
  const float t0 = float(-p.y * uy), b0 = float((dh - p.y) * uy);
  const float pw = float(w.width), ph = float(w.height);
  RenderBackend& r = Renderer();
  r.Viewport(0, 0, dw, dh);
  r.SelectMatrix(MatrixStack::Projection);
  r.LoadIdentity();
  r.Ortho(l0, r0, b0, t0, 0, 1);
  r.SelectMatrix(MatrixStack::ModelView);
  r.LoadIdentity();
  r.BindTexture(texture);
  r.Begin(Primitive::Quads);
  auto strip = [&](float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    auto corner = [&](float x, float y) {
      r.TexCoord((x - left) / width, 1 - (y - top) / height);
      r.Vertex(x, y);
    };
    corner(x0, y0);
    corner(x0, y1);
    corner(x1, y1);
    corner(x1, y0);
  };
  strip(l0, t0, 0, b0);   // left
  strip(pw, t0, r0, b0);  // right
  strip(0, t0, pw, 0);    // top
  strip(0, ph, pw, b0);   // bottom
  r.End();
  // Back to the picture's own viewport and projection.
  CurrentMode = 255;
  SetProjectionMode(1);
}
