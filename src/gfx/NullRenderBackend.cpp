#include "gfx/NullRenderBackend.h"

void NullRenderBackend::Record(RenderOp op, float a, float b, float c, float d, unsigned texture) {
  if (!recording_) return;
  RenderCall call{op};
  call.args[0] = a;
  call.args[1] = b;
  call.args[2] = c;
  call.args[3] = d;
  call.texture = texture;
  calls_.push_back(call);
}

void NullRenderBackend::SetRecording(bool on) {
  recording_ = on;
  calls_.clear();
}

const Matrix4& NullRenderBackend::CurrentMatrix(MatrixStack stack) const {
  return stack == MatrixStack::Projection ? projection_.back() : modelView_.back();
}

void NullRenderBackend::MultiplyCurrent(const Matrix4& m) { Stack().back() = Stack().back() * m; }

unsigned NullRenderBackend::CreateTexture(const TextureImage& image, bool mipmaps) {
  unsigned texture = nextTexture_++;
  Record(RenderOp::CreateTexture, float(image.components), float(image.width), float(image.height),
         mipmaps ? 1.0f : 0.0f, texture);
  return texture;
}

void NullRenderBackend::BindTexture(unsigned texture) { Record(RenderOp::BindTexture, 0, 0, 0, 0, texture); }
void NullRenderBackend::Color(float r, float g, float b, float a) { Record(RenderOp::Color, r, g, b, a); }
void NullRenderBackend::Begin(Primitive p) { Record(RenderOp::Begin, float(int(p))); }
void NullRenderBackend::End() { Record(RenderOp::End); }
void NullRenderBackend::TexCoord(float s, float t) { Record(RenderOp::TexCoord, s, t); }
void NullRenderBackend::Vertex(float x, float y) { Record(RenderOp::Vertex, x, y, 0); }
void NullRenderBackend::Vertex(float x, float y, float z) { Record(RenderOp::Vertex, x, y, z); }

void NullRenderBackend::SelectMatrix(MatrixStack stack) {
  current_ = stack;
  Record(RenderOp::SelectMatrix, float(int(stack)));
}

void NullRenderBackend::LoadIdentity() {
  Stack().back() = Matrix4();
  Record(RenderOp::LoadIdentity);
}

void NullRenderBackend::PushMatrix() {
  // GL's stacks are deep enough for the game (32 model-view entries); a runaway push is bounded.
  if (Stack().size() < 64) Stack().push_back(Stack().back());
  Record(RenderOp::PushMatrix);
}

void NullRenderBackend::PopMatrix() {
  if (Stack().size() > 1) Stack().pop_back();
  Record(RenderOp::PopMatrix);
}

void NullRenderBackend::Translate(float x, float y, float z) {
  MultiplyCurrent(Matrix4::Translation(x, y, z));
  Record(RenderOp::Translate, x, y, z);
}

void NullRenderBackend::Rotate(float degrees, float x, float y, float z) {
  MultiplyCurrent(Matrix4::Rotation(degrees, x, y, z));
  Record(RenderOp::Rotate, degrees, x, y, z);
}

void NullRenderBackend::Scale(float x, float y, float z) {
  MultiplyCurrent(Matrix4::Scaling(x, y, z));
  Record(RenderOp::Scale, x, y, z);
}

void NullRenderBackend::Ortho(double left, double right, double bottom, double top, double zNear, double zFar) {
  MultiplyCurrent(Matrix4::Ortho(left, right, bottom, top, zNear, zFar));
  Record(RenderOp::Ortho, float(left), float(right), float(bottom), float(top));
}

void NullRenderBackend::Perspective(double fovY, double aspect, double zNear, double zFar) {
  MultiplyCurrent(Matrix4::Perspective(fovY, aspect, zNear, zFar));
  Record(RenderOp::Perspective, float(fovY), float(aspect), float(zNear), float(zFar));
}

void NullRenderBackend::LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY,
                               double targetZ, double upX, double upY, double upZ) {
  MultiplyCurrent(Matrix4::LookAt(eyeX, eyeY, eyeZ, targetX, targetY, targetZ, upX, upY, upZ));
  Record(RenderOp::LookAt, float(eyeX), float(eyeY), float(eyeZ));
}

void NullRenderBackend::Enable(Capability c) { Record(RenderOp::Enable, float(int(c))); }
void NullRenderBackend::Disable(Capability c) { Record(RenderOp::Disable, float(int(c))); }
void NullRenderBackend::DepthMask(bool write) { Record(RenderOp::DepthMask, write ? 1.0f : 0.0f); }
void NullRenderBackend::DepthFunc(CompareFunc f) { Record(RenderOp::DepthFunc, float(int(f))); }
void NullRenderBackend::AlphaFunc(CompareFunc f, float ref) { Record(RenderOp::AlphaFunc, float(int(f)), ref); }
void NullRenderBackend::BlendAlpha() { Record(RenderOp::BlendAlpha); }
void NullRenderBackend::PerspectiveHintNicest() { Record(RenderOp::PerspectiveHint); }
void NullRenderBackend::LineWidth(float width) { Record(RenderOp::LineWidth, width); }
void NullRenderBackend::PolygonOffset(float factor, float units) { Record(RenderOp::PolygonOffset, factor, units); }

void NullRenderBackend::Light0(const float position[4], const float*) {
  Record(RenderOp::Light0, position[0], position[1], position[2], position[3]);
}

void NullRenderBackend::Viewport(int x, int y, int width, int height) {
  Record(RenderOp::Viewport, float(x), float(y), float(width), float(height));
}

void NullRenderBackend::ClearColor(float r, float g, float b, float a) { Record(RenderOp::ClearColor, r, g, b, a); }

void NullRenderBackend::Clear(bool color, bool depth) {
  Record(RenderOp::Clear, color ? 1.0f : 0.0f, depth ? 1.0f : 0.0f);
}

bool NullRenderBackend::Project(double x, double y, double z, const int viewport[4], double& windowX,
                                double& windowY, double& windowZ) {
  return ProjectPoint(modelView_.back(), projection_.back(), viewport, x, y, z, windowX, windowY, windowZ);
}

void NullRenderBackend::SwapBuffers() { Record(RenderOp::SwapBuffers); }

void NullRenderBackend::ClipTo(const RegionBox* box) {
  if (box)
    Record(RenderOp::ClipTo, float(box->x), float(box->y), float(box->width), float(box->height));
  else
    Record(RenderOp::ClipTo);
}

bool NullRenderBackend::PresentRegions(const std::vector<RegionBox>& boxes) {
  lastRegions_ = boxes;
  Record(RenderOp::PresentRegions, float(boxes.size()));
  return keepsFrame_;
}

bool NullRenderBackend::ReadPixels(int, int, int, int, std::vector<uint8_t>& rgba) {
  rgba.clear();
  return false;
}
