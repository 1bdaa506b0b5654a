#pragma once
// The OpenGL 1.x immediate-mode backend (with GLU for the perspective, the look-at camera, the
// point projection and mipmaps). Needs a current GL context for every call; the window layer
// makes one. Presenting goes through the platform's buffer swap.
//
// A quad that can only come out opaque (an opaque texture or none, an opaque colour, no lighting)
// is drawn with blending switched off for it: the same pixels, without reading the frame back.
// A flat quad of a picture with a transparent margin (no mipmaps, blending on, no depth written)
// is drawn as it is but scissored to the window rectangle of the part of the picture that is not
// fully transparent, plus two texels and a pixel: the pixels left out would not have changed. The colour must not change inside a primitive for
// either to hold (the game's drawing never does).
#include <vector>

#include "gfx/RenderBackend.h"

class GLRenderBackend : public RenderBackend {
 public:
  unsigned CreateTexture(const TextureImage& image, bool mipmaps) override;
  bool VisibleTexels(unsigned texture, float box[4]) override;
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
  bool KeepsFrame() override;
  void ClipTo(const RegionBox* box) override;
  bool PresentRegions(const std::vector<RegionBox>& boxes) override;
  void Finish() override;
  bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;

  // Takes the switches, the binding and the colour that the drawing above depends on from the
  // current context (call when the backend comes into use on a context).
  void SyncWithContext();

 private:
  bool OpaqueTexture(unsigned texture) const {
    return texture == 0 || (texture < opaque_.size() && opaque_[texture]);
  }

  struct ContentBox {
    bool trimmed = false;  // a transparent margin worth leaving out
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  };
  struct QuadVertex {
    float x, y, s, t;
  };
  void EmitQuad();

  std::vector<bool> opaque_;  // by texture number: every texel has full alpha
  std::vector<ContentBox> content_;  // by texture number
  bool depthTest_ = false;
  bool depthMask_ = true;
  bool collecting_ = false;
  int collected_ = 0;
  QuadVertex quad_[4] = {};
  float s_ = 0, t_ = 0;
  unsigned bound_ = 0;
  float alpha_ = 1.0f;
  bool blend_ = false;
  bool texture2D_ = false;
  bool lighting_ = false;
  bool blendSuspended_ = false;
};
