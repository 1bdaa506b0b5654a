#include "gfx/RetainedFrameBackend.h"

#include <bit>

#include "platform/Window.h"

namespace {

enum Op : uint32_t {
  OpTextureCreated, OpBind, OpColor, OpBegin, OpEnd, OpTexCoord, OpVertex2, OpVertex3, OpSelectMatrix,
  OpLoadIdentity, OpPush, OpPop, OpTranslate, OpRotate, OpScale, OpOrtho, OpPerspective, OpLookAt, OpEnable,
  OpDisable, OpDepthMask, OpDepthFunc, OpAlphaFunc, OpBlendAlpha, OpPerspectiveHint, OpLineWidth,
  OpPolygonOffset, OpLight0, OpViewport, OpClearColor, OpClear
};

uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }
float FloatAt(const uint32_t* w) { return std::bit_cast<float>(*w); }
double DoubleAt(const uint32_t* w) { return std::bit_cast<double>(uint64_t(w[0]) | (uint64_t(w[1]) << 32)); }

}  // namespace

void RetainedFrameBackend::PutFloat(float value) { Put(Bits(value)); }

void RetainedFrameBackend::PutDouble(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  Put(uint32_t(bits));
  Put(uint32_t(bits >> 32));
}

std::vector<uint32_t>& RetainedFrameBackend::CurrentLevel() {
  return state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection.back()
                                                                 : state_.modelView.back();
}

void RetainedFrameBackend::AppendToMatrix(size_t firstWord) {
  std::vector<uint32_t>& level = CurrentLevel();
  level.insert(level.end(), frame_.begin() + long(firstWord), frame_.end());
}

unsigned RetainedFrameBackend::CreateTexture(const TextureImage& image, bool mipmaps) {
  Flush();
  unsigned texture = target_.CreateTexture(image, mipmaps);
  state_.texture = texture;
  Put(OpTextureCreated);
  Put(texture);
  replayed_ = frame_.size();
  return texture;
}

void RetainedFrameBackend::BindTexture(unsigned texture) {
  state_.texture = texture;
  Put(OpBind);
  Put(texture);
}

void RetainedFrameBackend::Color(float r, float g, float b, float a) {
  state_.color[0] = Bits(r);
  state_.color[1] = Bits(g);
  state_.color[2] = Bits(b);
  state_.color[3] = Bits(a);
  Put(OpColor);
  for (uint32_t w : state_.color) Put(w);
}

void RetainedFrameBackend::Begin(Primitive p) {
  Put(OpBegin);
  Put(uint32_t(p));
}

void RetainedFrameBackend::End() { Put(OpEnd); }

void RetainedFrameBackend::TexCoord(float s, float t) {
  state_.texCoord[0] = Bits(s);
  state_.texCoord[1] = Bits(t);
  Put(OpTexCoord);
  Put(state_.texCoord[0]);
  Put(state_.texCoord[1]);
}

void RetainedFrameBackend::Vertex(float x, float y) {
  Put(OpVertex2);
  PutFloat(x);
  PutFloat(y);
}

void RetainedFrameBackend::Vertex(float x, float y, float z) {
  Put(OpVertex3);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
}

void RetainedFrameBackend::SelectMatrix(MatrixStack stack) {
  state_.matrixMode = uint32_t(stack);
  Put(OpSelectMatrix);
  Put(uint32_t(stack));
}

void RetainedFrameBackend::LoadIdentity() {
  CurrentLevel().clear();
  Put(OpLoadIdentity);
}

void RetainedFrameBackend::PushMatrix() {
  auto& stack = state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection : state_.modelView;
  if (stack.size() < 64) stack.push_back(stack.back());
  Put(OpPush);
}

void RetainedFrameBackend::PopMatrix() {
  auto& stack = state_.matrixMode == uint32_t(MatrixStack::Projection) ? state_.projection : state_.modelView;
  if (stack.size() > 1) stack.pop_back();
  Put(OpPop);
}

void RetainedFrameBackend::Translate(float x, float y, float z) {
  size_t first = frame_.size();
  Put(OpTranslate);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
}

void RetainedFrameBackend::Rotate(float degrees, float x, float y, float z) {
  size_t first = frame_.size();
  Put(OpRotate);
  PutFloat(degrees);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
}

void RetainedFrameBackend::Scale(float x, float y, float z) {
  size_t first = frame_.size();
  Put(OpScale);
  PutFloat(x);
  PutFloat(y);
  PutFloat(z);
  AppendToMatrix(first);
}

void RetainedFrameBackend::Ortho(double left, double right, double bottom, double top, double zNear, double zFar) {
  size_t first = frame_.size();
  Put(OpOrtho);
  for (double v : {left, right, bottom, top, zNear, zFar}) PutDouble(v);
  AppendToMatrix(first);
}

void RetainedFrameBackend::Perspective(double fovY, double aspect, double zNear, double zFar) {
  size_t first = frame_.size();
  Put(OpPerspective);
  for (double v : {fovY, aspect, zNear, zFar}) PutDouble(v);
  AppendToMatrix(first);
}

void RetainedFrameBackend::LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY,
                                  double targetZ, double upX, double upY, double upZ) {
  size_t first = frame_.size();
  Put(OpLookAt);
  for (double v : {eyeX, eyeY, eyeZ, targetX, targetY, targetZ, upX, upY, upZ}) PutDouble(v);
  AppendToMatrix(first);
}

void RetainedFrameBackend::Enable(Capability c) {
  state_.enabled |= 1u << uint32_t(c);
  Put(OpEnable);
  Put(uint32_t(c));
}

void RetainedFrameBackend::Disable(Capability c) {
  state_.enabled &= ~(1u << uint32_t(c));
  Put(OpDisable);
  Put(uint32_t(c));
}

void RetainedFrameBackend::DepthMask(bool write) {
  state_.depthMask = write ? 1 : 0;
  Put(OpDepthMask);
  Put(state_.depthMask);
}

void RetainedFrameBackend::DepthFunc(CompareFunc f) {
  state_.depthFunc = uint32_t(f);
  Put(OpDepthFunc);
  Put(state_.depthFunc);
}

void RetainedFrameBackend::AlphaFunc(CompareFunc f, float reference) {
  state_.alphaFunc[0] = uint32_t(f);
  state_.alphaFunc[1] = Bits(reference);
  Put(OpAlphaFunc);
  Put(state_.alphaFunc[0]);
  Put(state_.alphaFunc[1]);
}

void RetainedFrameBackend::BlendAlpha() { Put(OpBlendAlpha); }
void RetainedFrameBackend::PerspectiveHintNicest() { Put(OpPerspectiveHint); }

void RetainedFrameBackend::LineWidth(float width) {
  state_.lineWidth = Bits(width);
  Put(OpLineWidth);
  Put(state_.lineWidth);
}

void RetainedFrameBackend::PolygonOffset(float factor, float units) {
  state_.polygonOffset[0] = Bits(factor);
  state_.polygonOffset[1] = Bits(units);
  Put(OpPolygonOffset);
  Put(state_.polygonOffset[0]);
  Put(state_.polygonOffset[1]);
}

void RetainedFrameBackend::Light0(const float position[4], const float ambient[4]) {
  for (int i = 0; i < 4; ++i) {
    state_.light[i] = Bits(position[i]);
    state_.light[4 + i] = Bits(ambient[i]);
  }
  Put(OpLight0);
  for (uint32_t w : state_.light) Put(w);
}

void RetainedFrameBackend::Viewport(int x, int y, int width, int height) {
  state_.viewport[0] = uint32_t(x);
  state_.viewport[1] = uint32_t(y);
  state_.viewport[2] = uint32_t(width);
  state_.viewport[3] = uint32_t(height);
  Put(OpViewport);
  for (uint32_t w : state_.viewport) Put(w);
}

void RetainedFrameBackend::ClearColor(float r, float g, float b, float a) {
  state_.clearColor[0] = Bits(r);
  state_.clearColor[1] = Bits(g);
  state_.clearColor[2] = Bits(b);
  state_.clearColor[3] = Bits(a);
  Put(OpClearColor);
  for (uint32_t w : state_.clearColor) Put(w);
}

void RetainedFrameBackend::Clear(bool color, bool depth) {
  Put(OpClear);
  Put(color ? 1 : 0);
  Put(depth ? 1 : 0);
}

bool RetainedFrameBackend::Project(double x, double y, double z, const int viewport[4], double& windowX,
                                   double& windowY, double& windowZ) {
  // The target's own arithmetic gives the answer, so a kept answer is the very same numbers.
  std::vector<uint32_t> key = state_.projection.back();
  key.push_back(~0u);
  key.insert(key.end(), state_.modelView.back().begin(), state_.modelView.back().end());
  key.push_back(~0u);
  for (int i = 0; i < 4; ++i) key.push_back(uint32_t(viewport[i]));
  for (double v : {x, y, z}) {
    uint64_t bits = std::bit_cast<uint64_t>(v);
    key.push_back(uint32_t(bits));
    key.push_back(uint32_t(bits >> 32));
  }
  auto found = projections_.find(key);
  if (found == projections_.end()) {
    Flush();
    Projected p;
    p.ok = target_.Project(x, y, z, viewport, p.x, p.y, p.z);
    // A bound on what is kept; the game projects a handful of fixed points.
    if (projections_.size() >= 4096) projections_.clear();
    found = projections_.emplace(std::move(key), p).first;
  }
  windowX = found->second.x;
  windowY = found->second.y;
  windowZ = found->second.z;
  return found->second.ok;
}

void RetainedFrameBackend::Replay(bool draw) {
  RenderBackend& t = target_;
  const uint32_t* w = frame_.data() + replayed_;
  const uint32_t* end = frame_.data() + frame_.size();
  while (w < end) {
    switch (Op(*w++)) {
      case OpTextureCreated: w += 1; break;
      case OpBind: t.BindTexture(w[0]); w += 1; break;
      case OpColor: t.Color(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
      case OpBegin: if (draw) t.Begin(Primitive(w[0])); w += 1; break;
      case OpEnd: if (draw) t.End(); break;
      case OpTexCoord: t.TexCoord(FloatAt(w), FloatAt(w + 1)); w += 2; break;
      case OpVertex2: if (draw) t.Vertex(FloatAt(w), FloatAt(w + 1)); w += 2; break;
      case OpVertex3: if (draw) t.Vertex(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
      case OpSelectMatrix: t.SelectMatrix(MatrixStack(w[0])); w += 1; break;
      case OpLoadIdentity: t.LoadIdentity(); break;
      case OpPush: t.PushMatrix(); break;
      case OpPop: t.PopMatrix(); break;
      case OpTranslate: t.Translate(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
      case OpRotate: t.Rotate(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
      case OpScale: t.Scale(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2)); w += 3; break;
      case OpOrtho:
        t.Ortho(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6), DoubleAt(w + 8), DoubleAt(w + 10));
        w += 12;
        break;
      case OpPerspective:
        t.Perspective(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6));
        w += 8;
        break;
      case OpLookAt:
        t.LookAt(DoubleAt(w), DoubleAt(w + 2), DoubleAt(w + 4), DoubleAt(w + 6), DoubleAt(w + 8), DoubleAt(w + 10),
                 DoubleAt(w + 12), DoubleAt(w + 14), DoubleAt(w + 16));
        w += 18;
        break;
      case OpEnable: t.Enable(Capability(w[0])); w += 1; break;
      case OpDisable: t.Disable(Capability(w[0])); w += 1; break;
      case OpDepthMask: t.DepthMask(w[0] != 0); w += 1; break;
      case OpDepthFunc: t.DepthFunc(CompareFunc(w[0])); w += 1; break;
      case OpAlphaFunc: t.AlphaFunc(CompareFunc(w[0]), FloatAt(w + 1)); w += 2; break;
      case OpBlendAlpha: t.BlendAlpha(); break;
      case OpPerspectiveHint: t.PerspectiveHintNicest(); break;
      case OpLineWidth: t.LineWidth(FloatAt(w)); w += 1; break;
      case OpPolygonOffset: t.PolygonOffset(FloatAt(w), FloatAt(w + 1)); w += 2; break;
      case OpLight0: {
        float position[4], ambient[4];
        for (int i = 0; i < 4; ++i) {
          position[i] = FloatAt(w + i);
          ambient[i] = FloatAt(w + 4 + i);
        }
        t.Light0(position, ambient);
        w += 8;
        break;
      }
      case OpViewport: t.Viewport(int(w[0]), int(w[1]), int(w[2]), int(w[3])); w += 4; break;
      case OpClearColor: t.ClearColor(FloatAt(w), FloatAt(w + 1), FloatAt(w + 2), FloatAt(w + 3)); w += 4; break;
      case OpClear: if (draw) t.Clear(w[0] != 0, w[1] != 0); w += 2; break;
    }
  }
  replayed_ = frame_.size();
}

void RetainedFrameBackend::Flush() {
  Replay(true);
  handedOver_ = true;
}

void RetainedFrameBackend::SwapBuffers() {
  const bool repaint = PlatformTakeRepaintRequest();
  const bool same = anyShown_ && frame_ == shownFrame_ && frameStart_ == shownStart_;
  const bool present = !deferPresent_ && (forcePresent_ || repaint || handedOver_ || !same);
  if (present) {
    Replay(true);
    target_.SwapBuffers();
    shownFrame_.swap(frame_);
    shownStart_ = frameStart_;
    anyShown_ = true;
    forcePresent_ = false;
    ++presented_;
  } else {
    Replay(false);
    // A lost picture waits for the frame that can be shown.
    if (repaint) forcePresent_ = true;
    ++skipped_;
    PlatformWaitForFrameOrMessage();
  }
  frame_.clear();
  replayed_ = 0;
  frameStart_ = state_;
  handedOver_ = false;
  deferPresent_ = false;
}

void RetainedFrameBackend::Finish() {
  Flush();
  target_.Finish();
}

bool RetainedFrameBackend::ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
  Flush();
  return target_.ReadPixels(x, y, width, height, rgba);
}
