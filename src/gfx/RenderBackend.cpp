#include "gfx/RenderBackend.h"

#include "gfx/GLRenderBackend.h"
#include "gfx/NullRenderBackend.h"

namespace {

NullRenderBackend& DefaultBackend() {
  static NullRenderBackend backend;
  return backend;
}

GLRenderBackend& OpenGLBackend() {
  static GLRenderBackend backend;
  return backend;
}

RenderBackend* Current = nullptr;

}  // namespace

RenderBackend& Renderer() { return Current ? *Current : DefaultBackend(); }
void UseOpenGLRenderer() { Current = &OpenGLBackend(); }
void UseNullRenderer() { Current = nullptr; }
void SetRenderer(RenderBackend* backend) { Current = backend; }
