#pragma once
// The backend of runs without a window: it draws nothing, hands out texture numbers 1, 2, 3 ...
// as a GL context would, keeps the matrix stacks so that projections give real positions, and,
// when asked, records every call so tests can check what the drawing code sent.
#include <string>
#include <vector>

#include "gfx/Matrix4.h"
#include "gfx/RenderBackend.h"

enum class RenderOp {
  CreateTexture, BindTexture, Color, Begin, End, TexCoord, Vertex, SelectMatrix, LoadIdentity, PushMatrix,
  PopMatrix, Translate, Rotate, Scale, Ortho, Perspective, LookAt, Enable, Disable, DepthMask, DepthFunc,
  AlphaFunc, BlendAlpha, PerspectiveHint, LineWidth, PolygonOffset, Light0, Viewport, ClearColor, Clear, SwapBuffers,
  ClipTo, PresentRegions
};

// One recorded call. `args` holds the call's numbers in parameter order (enums and flags as their
// numeric values; Vertex(x, y) records z as 0; Light0 records the position only; ClipTo its box, or
// nothing when it lifts the limit, and PresentRegions the number of boxes); `texture` holds the
// texture number of CreateTexture and BindTexture.
struct RenderCall {
  RenderOp op;
  float args[4] = {0, 0, 0, 0};
  unsigned texture = 0;
};

class NullRenderBackend : public RenderBackend {
 public:
  unsigned CreateTexture(const TextureImage& image, bool mipmaps) override;
  bool VisibleTexels(unsigned, float[4]) override { return false; }
  void BindTexture(unsigned texture) override;
  void Color(float red, float green, float blue, float alpha) override;
  void Begin(Primitive primitive) override;
  void End() override;
  void TexCoord(float s, float t) override;
  void Vertex(float x, float y) override;
  void Vertex(float x, float y, float z) override;
  void SelectMatrix(MatrixStack stack) override;
  void LoadIdentity() override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translate(float x, float y, float z) override;
  void Rotate(float degrees, float x, float y, float z) override;
  void Scale(float x, float y, float z) override;
  void Ortho(double left, double right, double bottom, double top, double zNear, double zFar) override;
  void Perspective(double fovYDegrees, double aspect, double zNear, double zFar) override;
  void LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY, double targetZ, double upX,
              double upY, double upZ) override;
  void Enable(Capability capability) override;
  void Disable(Capability capability) override;
  void DepthMask(bool write) override;
  void DepthFunc(CompareFunc func) override;
  void AlphaFunc(CompareFunc func, float reference) override;
  void BlendAlpha() override;
  void PerspectiveHintNicest() override;
  void LineWidth(float width) override;
  void PolygonOffset(float factor, float units) override;
  void Light0(const float position[4], const float ambient[4]) override;
  void Viewport(int x, int y, int width, int height) override;
  void ClearColor(float red, float green, float blue, float alpha) override;
  void Clear(bool color, bool depth) override;
  bool Project(double x, double y, double z, const int viewport[4], double& windowX, double& windowY,
               double& windowZ) override;
  void SwapBuffers() override;
  bool KeepsFrame() override { return keepsFrame_; }
  void ClipTo(const RegionBox* box) override;
  bool PresentRegions(const std::vector<RegionBox>& boxes) override;
  void Finish() override {}
  bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;

  // Recording is off until switched on; switching it on starts an empty record.
  void SetRecording(bool on);
  const std::vector<RenderCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // Whether the backend claims to keep its frame between presents (tests of partial redraws);
  // the boxes of the last PresentRegions.
  void SetKeepsFrame(bool keeps) { keepsFrame_ = keeps; }
  const std::vector<RegionBox>& LastRegions() const { return lastRegions_; }

  unsigned TexturesCreated() const { return nextTexture_ - 1; }
  const Matrix4& CurrentMatrix(MatrixStack stack) const;

 private:
  void Record(RenderOp op, float a = 0, float b = 0, float c = 0, float d = 0, unsigned texture = 0);
  std::vector<Matrix4>& Stack() { return current_ == MatrixStack::Projection ? projection_ : modelView_; }
  void MultiplyCurrent(const Matrix4& m);

  bool recording_ = false;
  bool keepsFrame_ = false;
  std::vector<RegionBox> lastRegions_;
  std::vector<RenderCall> calls_;
  unsigned nextTexture_ = 1;
  MatrixStack current_ = MatrixStack::ModelView;
  std::vector<Matrix4> projection_{Matrix4()};
  std::vector<Matrix4> modelView_{Matrix4()};
};
