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
//
// With a target that keeps its frame between presents (KeepsFrame), a frame that differs is
// redrawn only where it can differ: the frame's drawing calls (each primitive, each clear) are
// matched in order with those of the frame on screen, each with the whole state it is drawn in;
// the window rectangles of the calls that have no match, in either frame, are the damage. The
// frame is then replayed once with every primitive drawn only inside the damage boxes it touches
// (and not at all when it touches none), and only those boxes are shown. Outside the boxes every
// pixel is made by the same calls in the same order as the pixel on screen, so the picture is the
// one a full redraw gives.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "gfx/Matrix4.h"
#include "gfx/RenderBackend.h"

class RetainedFrameBackend : public RenderBackend {
 public:
  explicit RetainedFrameBackend(RenderBackend& target) : target_(target) {}

  unsigned CreateTexture(const TextureImage& image, bool mipmaps) override;
  bool VisibleTexels(unsigned texture, float box[4]) override { return target_.VisibleTexels(texture, box); }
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
  // To the drawing above it this backend offers whole frames only: it keeps no frame of its
  // own, clips nothing, and a present of boxes presents the frame as SwapBuffers does.
  bool KeepsFrame() override { return false; }
  void ClipTo(const RegionBox*) override {}
  bool PresentRegions(const std::vector<RegionBox>&) override {
    SwapBuffers();
    return false;
  }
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
  // Of the frames presented, those redrawn and shown only in part.
  uint64_t FramesPresentedInPart() const { return presentedInPart_; }
  // The boxes the last frame presented in part was redrawn in.
  const std::vector<RegionBox>& LastDamage() const { return damage_; }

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
    // The light's position is taken through the model-view matrix in force when it is set.
    std::vector<uint32_t> lightModelView;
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

  // One drawing call of a frame: a primitive from Begin to End, or a clear. `key` is the state it
  // is drawn in and its own calls; `box` the window pixels it may touch, in [x0, x1) by [y0, y1).
  struct Item {
    uint64_t hash = 0;
    uint32_t keyBegin = 0, keyEnd = 0;    // in the frame's keys
    uint32_t wordBegin = 0, wordEnd = 0;  // in the frame's calls
    bool everywhere = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Items {
    std::vector<Item> items;
    std::vector<uint32_t> keys;
    bool sound = true;  // every call fell inside a primitive or between primitives as it should
    void Clear() {
      items.clear();
      keys.clear();
      sound = true;
    }
  };

  void Put(uint32_t word) { frame_.push_back(word); }
  void PutFloat(float value);
  void PutDouble(double value);
  std::vector<uint32_t>& CurrentLevel();
  void AppendToMatrix(size_t firstWord);
  // Hands the frame's calls from replayed_ on to the target; drawing calls only when `draw`.
  void Replay(bool draw);
  // Carries out the one call at `w` on the target and returns the call after it.
  const uint32_t* Step(const uint32_t* w, bool draw);
  void Flush();

  Matrix4& CurrentMatrix();
  void MultiplyMatrix(const Matrix4& m);
  void AddStateKey(std::vector<uint32_t>& keys) const;
  void FinishItem(Item& item);
  // The window position of a point of the open primitive; false where it has none.
  bool WindowPoint(double x, double y, double z, double& wx, double& wy) const;
  // Widens the open primitive's window rectangle by a vertex.
  void ReachVertex(double x, double y, double z);
  // Narrows the open primitive's window rectangle to what it can change (see the body).
  void TrimToVisibleTexels();
  // The damage between the frame on screen and this one, merged into a few disjoint boxes; false
  // when the frame is best redrawn whole.
  bool FindDamage(std::vector<RegionBox>& boxes) const;
  void ReplayInBoxes(const std::vector<RegionBox>& boxes);
  void Present(bool inPart);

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

  // The matrices themselves, for the window rectangles of the primitives (the state above keeps
  // the calls that make them).
  std::vector<Matrix4> projectionMatrix_{Matrix4()};
  std::vector<Matrix4> modelViewMatrix_{Matrix4()};
  bool matricesLost_ = false;  // a stack over- or underflowed: rectangles are no longer known
  Items items_;
  Items shownItems_;
  bool inPrimitive_ = false;
  bool recordItems_ = true;  // the drawing calls of this frame are recorded as items
  Item open_;
  Matrix4 openTransform_;
  bool transformStale_ = true;  // a matrix changed since openTransform_ was made
  // The open primitive's first corners in its own coordinates, with their texture coordinates,
  // while it may still be a flat quad of one picture.
  struct Corner {
    float x, y, s, t;
  };
  Corner corners_[4] = {};
  int cornerCount_ = 0;
  bool flatQuad_ = false;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  // The target's frame holds exactly the picture of the frame on screen.
  bool targetHoldsShown_ = false;
  std::vector<RegionBox> damage_;
  uint64_t presentedInPart_ = 0;
  uint64_t presented_ = 0;
  uint64_t skipped_ = 0;
};
