#include "gfx/GLRenderBackend.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "base/Log.h"
#include "platform/Window.h"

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
  return texture;
}

void GLRenderBackend::BindTexture(unsigned texture) { glBindTexture(GL_TEXTURE_2D, texture); }
void GLRenderBackend::Color(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
void GLRenderBackend::Begin(Primitive p) { glBegin(p == Primitive::Quads ? GL_QUADS : GL_LINE_LOOP); }
void GLRenderBackend::End() { glEnd(); }
void GLRenderBackend::TexCoord(float s, float t) { glTexCoord2f(s, t); }
void GLRenderBackend::Vertex(float x, float y) { glVertex2f(x, y); }
void GLRenderBackend::Vertex(float x, float y, float z) { glVertex3f(x, y, z); }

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

void GLRenderBackend::Enable(Capability c) { glEnable(CapabilityOf(c)); }
void GLRenderBackend::Disable(Capability c) { glDisable(CapabilityOf(c)); }
void GLRenderBackend::DepthMask(bool write) { glDepthMask(write ? GL_TRUE : GL_FALSE); }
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
