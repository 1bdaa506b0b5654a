#include "platform/RegionPresent.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

bool SoftwareRenderer() {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  std::string_view name(renderer);
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "GDI Generic"})
    if (name.find(soft) != std::string_view::npos) return true;
  return false;
}

}  // namespace

bool RegionPresentWanted() {
  const char* choice = std::getenv("POKER_PARTIAL_PRESENT");
  if (choice && std::strcmp(choice, "0") == 0) return false;
  const bool anyRenderer = choice && std::strcmp(choice, "1") == 0;
  if (!anyRenderer && !SoftwareRenderer()) return false;
  int sampleBuffers = 0;
  // A multisampled back buffer is resolved for the window; what is kept between frames is then
  // the driver's business, so such a window swaps whole frames.
  return !(SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &sampleBuffers) == 0 && sampleBuffers > 0);
}

namespace {

long Area(const RegionBox& b) { return long(b.width) * long(b.height); }

RegionBox Joined(const RegionBox& a, const RegionBox& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Each X request of a copy waits for the server (a round trip, and on a busy machine a switch of
// processes), so a frame with many small changes is shown faster in a few larger copies.
std::vector<RegionBox> JoinBoxesForCopy(const RegionBox* boxes, int count) {
  std::vector<RegionBox> out;
  for (int i = 0; i < count; ++i)
    if (boxes[i].width > 0 && boxes[i].height > 0) out.push_back(boxes[i]);
  while (out.size() > 1) {
    long cheapest = CopyOverheadPixels;
    size_t a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i)
      for (size_t j = i + 1; j < out.size(); ++j) {
        const long added = Area(Joined(out[i], out[j])) - Area(out[i]) - Area(out[j]);
        if (added < cheapest) {
          cheapest = added;
          a = i;
          b = j;
        }
      }
    if (a == b) break;
    out[a] = Joined(out[a], out[b]);
    out.erase(out.begin() + long(b));
  }
  return out;
}
