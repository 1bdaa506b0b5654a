#pragma once
// The thin drawing backend under every picture of the game: textures, colour, immediate-mode
// primitives, matrices and the few state switches the game uses. The game's drawing algorithms
// live above it in gfx/ and speak only this interface, so they run the same against OpenGL and
// against the null backend of windowless runs and tests.
//
// Angles are degrees, coordinates are in whatever space the current matrices define, colour
// channels are 0 to 1. Texture numbers are handed out by the backend; 0 means "no texture" and
// binding it draws untextured in the current colour.
#include <cstdint>
#include <vector>

#include "platform/RegionPresent.h"

enum class Capability { Texture2D, Blend, Normalize, ColorMaterial, LineSmooth, DepthTest, Lighting, Light0,
                        CullFace, AlphaTest, PolygonOffsetFill };
enum class Primitive { Quads, LineLoop };
enum class MatrixStack { Projection, ModelView };
enum class CompareFunc { LessEqual, Greater };

// How the bytes of a pixel are ordered in memory: Bgr is blue, green, red (and alpha for 4
// components), as BMP files store them; Rgb is red, green, blue (and alpha).
enum class ChannelOrder { Bgr, Rgb };

// Pixel data handed to CreateTexture: components is 3 or 4, rows run bottom row first (t = 0 is
// the first row) and each row is padded to a multiple of 4 bytes. The backend does not keep the
// pointer.
struct TextureImage {
  int components = 3;
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
  ChannelOrder order = ChannelOrder::Bgr;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Uploads a picture as a new texture (linear filtering, clamped, modulated by the colour) and
  // leaves it bound; with mipmaps the whole chain is built. Returns the texture number, never 0
  // on success; 0 when the backend cannot make one.
  virtual unsigned CreateTexture(const TextureImage& image, bool mipmaps) = 0;
  // The rectangle of texture coordinates (s0, s1, t0, t1) outside which every texel of the
  // texture is fully transparent, when the backend knows one smaller than the whole picture.
  virtual bool VisibleTexels(unsigned texture, float box[4]) = 0;
  virtual void BindTexture(unsigned texture) = 0;

  virtual void Color(float red, float green, float blue, float alpha) = 0;
  virtual void Begin(Primitive primitive) = 0;
  virtual void End() = 0;
  virtual void TexCoord(float s, float t) = 0;
  virtual void Vertex(float x, float y) = 0;
  virtual void Vertex(float x, float y, float z) = 0;

  virtual void SelectMatrix(MatrixStack stack) = 0;
  virtual void LoadIdentity() = 0;
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void Translate(float x, float y, float z) = 0;
  virtual void Rotate(float degrees, float x, float y, float z) = 0;
  virtual void Scale(float x, float y, float z) = 0;
  virtual void Ortho(double left, double right, double bottom, double top, double zNear, double zFar) = 0;
  virtual void Perspective(double fovYDegrees, double aspect, double zNear, double zFar) = 0;
  virtual void LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY, double targetZ,
                      double upX, double upY, double upZ) = 0;

  virtual void Enable(Capability capability) = 0;
  virtual void Disable(Capability capability) = 0;
  virtual void DepthMask(bool write) = 0;
  virtual void DepthFunc(CompareFunc func) = 0;
  virtual void AlphaFunc(CompareFunc func, float reference) = 0;
  // Source alpha, one minus source alpha: the only blending the game uses.
  virtual void BlendAlpha() = 0;
  virtual void PerspectiveHintNicest() = 0;
  virtual void LineWidth(float width) = 0;
  // Depth offset of filled polygons while PolygonOffsetFill is enabled.
  virtual void PolygonOffset(float factor, float units) = 0;
  // Light 0: position (x, y, z, w) and ambient colour (r, g, b, a).
  virtual void Light0(const float position[4], const float ambient[4]) = 0;

  virtual void Viewport(int x, int y, int width, int height) = 0;
  virtual void ClearColor(float red, float green, float blue, float alpha) = 0;
  virtual void Clear(bool color, bool depth) = 0;

  // Projects a point through the current model-view and projection matrices onto the given
  // viewport (x, y, width, height); window coordinates have y upwards. False when the matrices
  // do not project the point (the outputs are then 0).
  virtual bool Project(double x, double y, double z, const int viewport[4], double& windowX, double& windowY,
                       double& windowZ) = 0;

  // Presents the frame (nothing without a window).
  virtual void SwapBuffers() = 0;

  // True when the frame drawn stays in place after PresentRegions, so that the next frame may
  // redraw only some rectangles of it. The two calls below are then in use:
  virtual bool KeepsFrame() = 0;
  // Limits every later drawing call and clear to the box (window pixels, y up); nullptr lifts
  // the limit.
  virtual void ClipTo(const RegionBox* box) = 0;
  // Shows the boxes of the frame drawn so far in place of a swap, and keeps the frame; false when
  // it had to be swapped whole after all (the next frame must then be drawn whole).
  virtual bool PresentRegions(const std::vector<RegionBox>& boxes) = 0;
  // Waits until every command so far has been carried out (benchmarks, pixel reads).
  virtual void Finish() = 0;
  // Reads a rectangle of the frame in RGBA bytes, bottom row first; false (and an empty buffer)
  // when there is no frame to read.
  virtual bool ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) = 0;
};

// The backend every drawing call goes through; the null backend until UseOpenGLRenderer().
RenderBackend& Renderer();
// Switches to OpenGL; call once the window and its context exist.
void UseOpenGLRenderer();
// Switches to OpenGL behind a fresh RetainedFrameBackend (for a fresh context): a frame whose
// picture is unchanged is not drawn again. The game's own window uses it.
void UseRetainedOpenGLRenderer();
// With the retained backend in force, its ForcePresent or DeferPresent; otherwise nothing.
void ForceNextPresent();
void DeferNextPresent();
// Back to the null backend (for example after the window is gone).
void UseNullRenderer();
// Installs a backend that the caller owns and keeps alive while it is in use (tests); nullptr
// restores the null backend.
void SetRenderer(RenderBackend* backend);
