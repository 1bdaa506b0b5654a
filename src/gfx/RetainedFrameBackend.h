#pragma once
// A backend in front of another one (the OpenGL backend in the game) that keeps each frame's calls
// until the frame is presented, and presents it only when its picture can differ from the one on
// screen: a frame whose calls, and the drawing state they start from, equal those of the frame on
// screen is not drawn again. Such a frame still brings the target's state (matrices, colour,
// switches, binding) up to date, without touching a pixel, and then waits for the next frame or
// the next message instead of swapping (PlatformWaitForFrameOrMessage).
//
// Every call that needs the target at once (a texture upload, a finish, a pixel read, a projection
// not seen before) first hands the frame so far to the target; that frame is then always presented.
// Projections are answered from the target and kept by their matrices and point, so a frame that
// repeats one does not have to hand anything over.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "gfx/RenderBackend.h"

class RetainedFrameBackend : public RenderBackend {
 public:
  explicit RetainedFrameBackend(RenderBackend& target) : target_(target) {}

  unsigned CreateTexture(const TextureImage& image, bool mipmaps) override;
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
  // Presents the frame, or skips it as described above.
  void SwapBuffers() override;
  void Finish() override;
  bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;

  // The next SwapBuffers presents whatever the frame holds (a window whose content was lost, a
  // test that reads the finished frame).
  void ForcePresent() { forcePresent_ = true; }
  // The next SwapBuffers only brings the target's state up to date and shows nothing, even when
  // the frame differs (a frame was presented moments ago in the same loop pass); the frame after
  // it is compared with the one on screen as usual.
  void DeferPresent() { deferPresent_ = true; }

  uint64_t FramesPresented() const { return presented_; }
  uint64_t FramesSkipped() const { return skipped_; }

 private:
  // The drawing state a frame starts from, as far as the calls set it. The matrix stacks are kept
  // as the encoded calls that built each level from the identity.
  struct State {
    uint32_t texture = 0;
    uint32_t color[4] = {0, 0, 0, 0};
    uint32_t texCoord[2] = {0, 0};
    uint32_t enabled = 0;
    uint32_t depthMask = 1;
    uint32_t depthFunc = 0;
    uint32_t alphaFunc[2] = {0, 0};
    uint32_t lineWidth = 0;
    uint32_t polygonOffset[2] = {0, 0};
    uint32_t light[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint32_t viewport[4] = {0, 0, 0, 0};
    uint32_t clearColor[4] = {0, 0, 0, 0};
    uint32_t matrixMode = 1;
    std::vector<std::vector<uint32_t>> projection{{}};
    std::vector<std::vector<uint32_t>> modelView{{}};
    bool operator==(const State&) const = default;
  };
  struct Projected {
    bool ok = false;
    double x = 0, y = 0, z = 0;
  };

  void Put(uint32_t word) { frame_.push_back(word); }
  void PutFloat(float value);
  void PutDouble(double value);
  std::vector<uint32_t>& CurrentLevel();
  void AppendToMatrix(size_t firstWord);
  // Hands the frame's calls from replayed_ on to the target; drawing calls only when `draw`.
  void Replay(bool draw);
  void Flush();

  RenderBackend& target_;
  std::vector<uint32_t> frame_;
  size_t replayed_ = 0;
  State state_;
  State frameStart_;
  std::vector<uint32_t> shownFrame_;
  State shownStart_;
  bool anyShown_ = false;
  bool handedOver_ = false;
  bool forcePresent_ = false;
  bool deferPresent_ = false;
  std::map<std::vector<uint32_t>, Projected> projections_;
  uint64_t presented_ = 0;
  uint64_t skipped_ = 0;
};
