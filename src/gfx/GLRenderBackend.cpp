#include "gfx/GLRenderBackend.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "platform/Window.h"

// Windows' own GL header stops at OpenGL 1.1; these came with 1.2.
#ifndef GL_BGRA
#define GL_BGR 0x80E0
#define GL_BGRA 0x80E1
#endif
#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

GLenum CapabilityOf(Capability c) {
  switch (c) {
    case Capability::Texture2D: return GL_TEXTURE_2D;
    case Capability::Blend: return GL_BLEND;
    case Capability::Normalize: return GL_NORMALIZE;
    case Capability::ColorMaterial: return GL_COLOR_MATERIAL;
    case Capability::LineSmooth: return GL_LINE_SMOOTH;
    case Capability::DepthTest: return GL_DEPTH_TEST;
    case Capability::Lighting: return GL_LIGHTING;
    case Capability::Light0: return GL_LIGHT0;
    case Capability::CullFace: return GL_CULL_FACE;
    case Capability::AlphaTest: return GL_ALPHA_TEST;
    case Capability::PolygonOffsetFill: return GL_POLYGON_OFFSET_FILL;
  }
  return GL_TEXTURE_2D;
}

GLenum CompareOf(CompareFunc f) { return f == CompareFunc::LessEqual ? GL_LEQUAL : GL_GREATER; }

GLenum SourceFormat(const TextureImage& image) {
  if (image.components == 4) return image.order == ChannelOrder::Bgr ? GL_BGRA : GL_RGBA;
  return image.order == ChannelOrder::Bgr ? GL_BGR : GL_RGB;
}

}  // namespace

unsigned GLRenderBackend::CreateTexture(const TextureImage& image, bool mipmaps) {
  if ((image.components != 3 && image.components != 4) || image.width <= 0 || image.height <= 0 ||
      !image.pixels) {
    Log::Warningf("Texture not created: %d components, %d by %d", image.components, image.width, image.height);
    return 0;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (texture == 0) {
    Log::Warning("Texture not created: no texture name");
    return 0;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamped to the edge texels: plain clamping would blend the (transparent black) border into
  // the outer half texel of every stretched picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // Rows arrive padded to 4 bytes, as BMP files store them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  GLenum format = SourceFormat(image);
  if (mipmaps) {
    gluBuild2DMipmaps(GL_TEXTURE_2D, image.components, image.width, image.height, format, GL_UNSIGNED_BYTE,
                      image.pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, image.components, image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels);
  }
  bool opaque = image.components == 3;
  if (!opaque) {
    const int rowBytes = (image.width * 4 + 3) / 4 * 4;
    opaque = true;
    for (int y = 0; y < image.height && opaque; ++y) {
      const uint8_t* row = image.pixels + size_t(y) * size_t(rowBytes);
      for (int x = 0; x < image.width; ++x)
        if (row[x * 4 + 3] != 255) {
          opaque = false;
          break;
        }
    }
  }
  if (opaque_.size() <= texture) opaque_.resize(texture + 1, false);
  opaque_[texture] = opaque;
  if (content_.size() <= texture) content_.resize(texture + 1);
  content_[texture] = ContentBox{};
  if (!opaque && !mipmaps) {
    // Rows of texels with any alpha at all, and columns likewise.
    const int rowBytes = (image.width * 4 + 3) / 4 * 4;
    int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
      const uint8_t* row = image.pixels + size_t(y) * size_t(rowBytes);
      for (int x = 0; x < image.width; ++x)
        if (row[x * 4 + 3] != 0) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    }
    constexpr int Margin = 2;
    x0 = std::max(0, x0 - Margin);
    y0 = std::max(0, y0 - Margin);
    x1 = std::min(image.width, x1 + 1 + Margin);
    y1 = std::min(image.height, y1 + 1 + Margin);
    ContentBox& box = content_[texture];
    // Worth it when at least a quarter of the picture is left out.
    if (x1 <= x0 || y1 <= y0 || double(x1 - x0) * (y1 - y0) < 0.75 * image.width * image.height) {
      box.trimmed = true;
      box.s0 = float(x0) / float(image.width);
      box.s1 = float(std::max(x1, x0)) / float(image.width);
      box.t0 = float(y0) / float(image.height);
      box.t1 = float(std::max(y1, y0)) / float(image.height);
    }
  }
  bound_ = texture;
  return texture;
}

bool GLRenderBackend::VisibleTexels(unsigned texture, float box[4]) {
  if (texture >= content_.size() || !content_[texture].trimmed) return false;
  const ContentBox& c = content_[texture];
  box[0] = c.s0;
  box[1] = c.s1;
  box[2] = c.t0;
  box[3] = c.t1;
  return true;
}

void GLRenderBackend::SyncWithContext() {
  blend_ = glIsEnabled(GL_BLEND) == GL_TRUE;
  texture2D_ = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
  lighting_ = glIsEnabled(GL_LIGHTING) == GL_TRUE;
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  bound_ = unsigned(texture);
  GLfloat color[4] = {1, 1, 1, 1};
  glGetFloatv(GL_CURRENT_COLOR, color);
  alpha_ = color[3];
  depthTest_ = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  GLboolean mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  depthMask_ = mask == GL_TRUE;
  GLfloat coords[4] = {0, 0, 0, 1};
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coords);
  s_ = coords[0];
  t_ = coords[1];
  blendSuspended_ = false;
  collecting_ = false;
}

void GLRenderBackend::BindTexture(unsigned texture) {
  bound_ = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GLRenderBackend::Color(float r, float g, float b, float a) {
  alpha_ = a;
  glColor4f(r, g, b, a);
}

void GLRenderBackend::Begin(Primitive p) {
  // Texture 0 (or texturing off) draws in the colour alone.
  const bool opaqueTexels = !texture2D_ || OpaqueTexture(bound_);
  if (p == Primitive::Quads && blend_ && !lighting_ && alpha_ >= 1.0f && opaqueTexels) {
    glDisable(GL_BLEND);
    blendSuspended_ = true;
  }
  const bool trimmable = texture2D_ && bound_ < content_.size() && content_[bound_].trimmed;
  if (p == Primitive::Quads && trimmable && blend_ && !lighting_ && (!depthTest_ || !depthMask_)) {
    collecting_ = true;
    collected_ = 0;
    return;
  }
  glBegin(p == Primitive::Quads ? GL_QUADS : GL_LINE_LOOP);
}

void GLRenderBackend::EmitQuad() {
  const QuadVertex* v = quad_;
  // Positions as an affine function of the texture coordinates, from three corners; the fourth
  // must agree, and the coordinates must span a rectangle.
  double det = double(v[1].s - v[0].s) * (v[2].t - v[0].t) - double(v[2].s - v[0].s) * (v[1].t - v[0].t);
  bool affine = collected_ == 4 && std::abs(det) > 1e-12;
  double bx = 0, cx = 0, by = 0, cy = 0;
  float sMin = 0, sMax = 0, tMin = 0, tMax = 0;
  if (affine) {
    double ds1 = v[1].s - v[0].s, dt1 = v[1].t - v[0].t, ds2 = v[2].s - v[0].s, dt2 = v[2].t - v[0].t;
    double dx1 = v[1].x - v[0].x, dx2 = v[2].x - v[0].x, dy1 = v[1].y - v[0].y, dy2 = v[2].y - v[0].y;
    bx = (dx1 * dt2 - dx2 * dt1) / det;
    cx = (ds1 * dx2 - ds2 * dx1) / det;
    by = (dy1 * dt2 - dy2 * dt1) / det;
    cy = (ds1 * dy2 - ds2 * dy1) / det;
    double px = v[0].x + bx * (v[3].s - v[0].s) + cx * (v[3].t - v[0].t);
    double py = v[0].y + by * (v[3].s - v[0].s) + cy * (v[3].t - v[0].t);
    affine = std::abs(px - v[3].x) < 1e-3 && std::abs(py - v[3].y) < 1e-3;
    sMin = std::min({v[0].s, v[1].s, v[2].s, v[3].s});
    sMax = std::max({v[0].s, v[1].s, v[2].s, v[3].s});
    tMin = std::min({v[0].t, v[1].t, v[2].t, v[3].t});
    tMax = std::max({v[0].t, v[1].t, v[2].t, v[3].t});
    for (int i = 0; i < 4 && affine; ++i)
      affine = (v[i].s == sMin || v[i].s == sMax) && (v[i].t == tMin || v[i].t == tMax);
  }
  if (!affine) {
    glBegin(GL_QUADS);
    for (int i = 0; i < collected_; ++i) {
      glTexCoord2f(v[i].s, v[i].t);
      glVertex2f(v[i].x, v[i].y);
    }
    glEnd();
    return;
  }
  const ContentBox& box = content_[bound_];
  const float s0 = std::max(sMin, box.s0), s1 = std::min(sMax, box.s1);
  const float t0 = std::max(tMin, box.t0), t1 = std::min(tMax, box.t1);
  if (s0 >= s1 || t0 >= t1) {
    // Nothing but fully transparent texels: the frame stays as it is.
    glTexCoord2f(s_, t_);
    return;
  }
  // The quad itself is drawn unchanged (the same pixels where it shows), but only inside the
  // window rectangle around its visible part, plus a pixel.
  GLfloat modelView[16], projection[16];
  GLint viewport[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  double left = 1e30, right = -1e30, bottom = 1e30, top = -1e30;
  bool projected = true;
  for (float s : {s0, s1})
    for (float t : {t0, t1}) {
      const double ox = v[0].x + bx * (s - v[0].s) + cx * (t - v[0].t);
      const double oy = v[0].y + by * (s - v[0].s) + cy * (t - v[0].t);
      double eye[4], clip[4];
      for (int r = 0; r < 4; ++r) eye[r] = modelView[r] * ox + modelView[4 + r] * oy + modelView[12 + r];
      for (int r = 0; r < 4; ++r)
        clip[r] = projection[r] * eye[0] + projection[4 + r] * eye[1] + projection[8 + r] * eye[2] +
                  projection[12 + r] * eye[3];
      if (clip[3] <= 1e-9) projected = false;
      if (!projected) continue;
      const double wx = viewport[0] + (clip[0] / clip[3] * 0.5 + 0.5) * viewport[2];
      const double wy = viewport[1] + (clip[1] / clip[3] * 0.5 + 0.5) * viewport[3];
      left = std::min(left, wx);
      right = std::max(right, wx);
      bottom = std::min(bottom, wy);
      top = std::max(top, wy);
    }
  GLint box4[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
  const bool scissorOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  GLint previous[4] = {0, 0, 0, 0};
  if (scissorOn) glGetIntegerv(GL_SCISSOR_BOX, previous);
  if (projected) {
    double x0 = std::floor(left) - 1, x1 = std::ceil(right) + 1, y0 = std::floor(bottom) - 1, y1 = std::ceil(top) + 1;
    double lo[2] = {double(viewport[0]), double(viewport[1])};
    double hi[2] = {double(viewport[0]) + viewport[2], double(viewport[1]) + viewport[3]};
    if (scissorOn) {
      lo[0] = std::max(lo[0], double(previous[0]));
      lo[1] = std::max(lo[1], double(previous[1]));
      hi[0] = std::min(hi[0], double(previous[0]) + previous[2]);
      hi[1] = std::min(hi[1], double(previous[1]) + previous[3]);
    }
    x0 = std::clamp(x0, lo[0], hi[0]);
    x1 = std::clamp(x1, lo[0], hi[0]);
    y0 = std::clamp(y0, lo[1], hi[1]);
    y1 = std::clamp(y1, lo[1], hi[1]);
    box4[0] = GLint(x0);
    box4[1] = GLint(y0);
    box4[2] = GLint(std::max(0.0, x1 - x0));
    box4[3] = GLint(std::max(0.0, y1 - y0));
    glScissor(box4[0], box4[1], box4[2], box4[3]);
    glEnable(GL_SCISSOR_TEST);
  }
  glBegin(GL_QUADS);
  for (int i = 0; i < 4; ++i) {
    glTexCoord2f(v[i].s, v[i].t);
    glVertex2f(v[i].x, v[i].y);
  }
  glEnd();
  glTexCoord2f(s_, t_);
  if (projected) {
    if (scissorOn)
      glScissor(previous[0], previous[1], previous[2], previous[3]);
    else
      glDisable(GL_SCISSOR_TEST);
  }
}

void GLRenderBackend::End() {
  if (collecting_) {
    collecting_ = false;
    EmitQuad();
  } else {
    glEnd();
  }
  if (blendSuspended_) {
    glEnable(GL_BLEND);
    blendSuspended_ = false;
  }
}
void GLRenderBackend::TexCoord(float s, float t) {
  s_ = s;
  t_ = t;
  if (!collecting_) glTexCoord2f(s, t);
}

void GLRenderBackend::Vertex(float x, float y) {
  if (!collecting_) {
    glVertex2f(x, y);
    return;
  }
  if (collected_ < 4) {
    quad_[collected_++] = {x, y, s_, t_};
    return;
  }
  // More than one quad: give up on trimming and draw them as they come.
  collecting_ = false;
  glBegin(GL_QUADS);
  for (const QuadVertex& q : quad_) {
    glTexCoord2f(q.s, q.t);
    glVertex2f(q.x, q.y);
  }
  glTexCoord2f(s_, t_);
  glVertex2f(x, y);
}

void GLRenderBackend::Vertex(float x, float y, float z) {
  if (collecting_) {
    collecting_ = false;
    glBegin(GL_QUADS);
    for (int i = 0; i < collected_; ++i) {
      glTexCoord2f(quad_[i].s, quad_[i].t);
      glVertex2f(quad_[i].x, quad_[i].y);
    }
    glTexCoord2f(s_, t_);
  }
  glVertex3f(x, y, z);
}

void GLRenderBackend::SelectMatrix(MatrixStack stack) {
  glMatrixMode(stack == MatrixStack::Projection ? GL_PROJECTION : GL_MODELVIEW);
}

void GLRenderBackend::LoadIdentity() { glLoadIdentity(); }
void GLRenderBackend::PushMatrix() { glPushMatrix(); }
void GLRenderBackend::PopMatrix() { glPopMatrix(); }
void GLRenderBackend::Translate(float x, float y, float z) { glTranslatef(x, y, z); }
void GLRenderBackend::Rotate(float degrees, float x, float y, float z) { glRotatef(degrees, x, y, z); }
void GLRenderBackend::Scale(float x, float y, float z) { glScalef(x, y, z); }

void GLRenderBackend::Ortho(double left, double right, double bottom, double top, double zNear, double zFar) {
  glOrtho(left, right, bottom, top, zNear, zFar);
}

void GLRenderBackend::Perspective(double fovY, double aspect, double zNear, double zFar) {
  gluPerspective(fovY, aspect, zNear, zFar);
}

void GLRenderBackend::LookAt(double eyeX, double eyeY, double eyeZ, double targetX, double targetY, double targetZ,
                             double upX, double upY, double upZ) {
  gluLookAt(eyeX, eyeY, eyeZ, targetX, targetY, targetZ, upX, upY, upZ);
}

namespace {
void Track(Capability c, bool on, bool& blend, bool& texture2D, bool& lighting, bool& depthTest) {
  if (c == Capability::DepthTest) depthTest = on;
  if (c == Capability::Blend) blend = on;
  if (c == Capability::Texture2D) texture2D = on;
  if (c == Capability::Lighting) lighting = on;
}
}  // namespace

void GLRenderBackend::Enable(Capability c) {
  Track(c, true, blend_, texture2D_, lighting_, depthTest_);
  glEnable(CapabilityOf(c));
}

void GLRenderBackend::Disable(Capability c) {
  Track(c, false, blend_, texture2D_, lighting_, depthTest_);
  glDisable(CapabilityOf(c));
}
void GLRenderBackend::DepthMask(bool write) {
  depthMask_ = write;
  glDepthMask(write ? GL_TRUE : GL_FALSE);
}
void GLRenderBackend::DepthFunc(CompareFunc f) { glDepthFunc(CompareOf(f)); }
void GLRenderBackend::AlphaFunc(CompareFunc f, float reference) { glAlphaFunc(CompareOf(f), reference); }
void GLRenderBackend::BlendAlpha() { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }
void GLRenderBackend::PerspectiveHintNicest() { glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST); }
void GLRenderBackend::LineWidth(float width) { glLineWidth(width); }
void GLRenderBackend::PolygonOffset(float factor, float units) { glPolygonOffset(factor, units); }

void GLRenderBackend::Light0(const float position[4], const float ambient[4]) {
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
}

void GLRenderBackend::Viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }
void GLRenderBackend::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }

void GLRenderBackend::Clear(bool color, bool depth) {
  GLbitfield mask = (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0);
  if (mask) glClear(mask);
}

bool GLRenderBackend::Project(double x, double y, double z, const int viewport[4], double& windowX,
                              double& windowY, double& windowZ) {
  GLdouble modelView[16], projection[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  GLint view[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
  if (gluProject(x, y, z, modelView, projection, view, &windowX, &windowY, &windowZ) == GL_TRUE) return true;
  windowX = windowY = windowZ = 0.0;
  return false;
}

void GLRenderBackend::SwapBuffers() { PlatformSwapBuffers(); }

bool GLRenderBackend::KeepsFrame() { return PlatformCanPresentRegions(); }

void GLRenderBackend::ClipTo(const RegionBox* box) {
  if (box) {
    glScissor(box->x, box->y, std::max(0, box->width), std::max(0, box->height));
    glEnable(GL_SCISSOR_TEST);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

bool GLRenderBackend::PresentRegions(const std::vector<RegionBox>& boxes) {
  return PlatformPresentRegions(boxes.data(), int(boxes.size()));
}
void GLRenderBackend::Finish() { glFinish(); }

bool GLRenderBackend::ReadPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
  rgba.clear();
  if (width <= 0 || height <= 0) return false;
  rgba.resize(size_t(width) * size_t(height) * 4);
  while (glGetError() != GL_NO_ERROR) {
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return glGetError() == GL_NO_ERROR;
}
