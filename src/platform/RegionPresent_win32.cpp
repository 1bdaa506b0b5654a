#include "platform/RegionPresent.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace {
bool Available = false;
int Width = 0, Height = 0;
SDL_Window* Window = nullptr;
}  // namespace

void RegionPresentSetUp(void* sdlWindow) {
  Window = static_cast<SDL_Window*>(sdlWindow);
  Available = Window && RegionPresentWanted();
}

void RegionPresentTearDown() {
  Available = false;
  Window = nullptr;
}

bool RegionPresentAvailable() { return Available; }

// Each box is copied from the back buffer to the front one in window pixels: a raster position
// in an orthographic projection of the window, no texturing, blending, depth or scissor on the
// way, and the state of the frame's drawing given back afterwards.
bool RegionPresentCopy(const RegionBox* boxes, int count) {
  if (!Available) return false;
  SDL_GL_GetDrawableSize(Window, &Width, &Height);
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, Width, 0, Height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glReadBuffer(GL_BACK);
  glDrawBuffer(GL_FRONT);
  glPixelZoom(1, 1);
  for (const RegionBox& box : JoinBoxesForCopy(boxes, count)) {
    glRasterPos2i(box.x, box.y);
    glCopyPixels(box.x, box.y, box.width, box.height, GL_COLOR);
  }
  glFlush();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  return glGetError() == GL_NO_ERROR;
}
