#include "gfx/RenderBackend.h"

#include "gfx/GLRenderBackend.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/RetainedFrameBackend.h"

#include <optional>

namespace {

NullRenderBackend& DefaultBackend() {
  static NullRenderBackend backend;
  return backend;
}

GLRenderBackend& OpenGLBackend() {
  static GLRenderBackend backend;
  return backend;
}

std::optional<RetainedFrameBackend>& Retained() {
  static std::optional<RetainedFrameBackend> backend;
  return backend;
}

RenderBackend* Current = nullptr;

RetainedFrameBackend* RetainedInForce() {
  return Retained() && Current == &*Retained() ? &*Retained() : nullptr;
}

}  // namespace

RenderBackend& Renderer() { return Current ? *Current : DefaultBackend(); }
void UseOpenGLRenderer() {
  OpenGLBackend().SyncWithContext();
  Current = &OpenGLBackend();
}
void UseRetainedOpenGLRenderer() {
  OpenGLBackend().SyncWithContext();
  Retained().emplace(OpenGLBackend());
  Current = &*Retained();
}
void ForceNextPresent() {
  if (RetainedFrameBackend* r = RetainedInForce()) r->ForcePresent();
}
void DeferNextPresent() {
  if (RetainedFrameBackend* r = RetainedInForce()) r->DeferPresent();
}
void UseNullRenderer() { Current = nullptr; }
void SetRenderer(RenderBackend* backend) { Current = backend; }
