#pragma once
// Showing parts of the back buffer without swapping it away, where the window system can: Mesa's
// software renderers copy a rectangle of the back buffer to the window (GLX_MESA_copy_sub_buffer)
// and leave the back buffer as it was, so the next frame only has to redraw what changed. On
// such a renderer a full-window swap costs a copy of every pixel to the window as well; a frame
// in which one card moves then costs a copy of the card's surroundings.
//
// On Windows the boxes are copied from the back buffer to the front one with GL itself
// (glCopyPixels), on the renderers that keep the back buffer through a swap: Microsoft's and
// Mesa's software renderers.
//
// Hardware drivers are left to swap as usual (their swap waits for the display and their fill is
// cheap). POKER_PARTIAL_PRESENT=0 switches region presents off everywhere, =1 allows them on any
// renderer that offers the copy.

#include <vector>

// A rectangle of window pixels, y upwards from the bottom row (as GL's viewport and scissor).
struct RegionBox {
  int x = 0, y = 0, width = 0, height = 0;
};

// Looks up the copy for the current window and context; call after the context is made current.
// Without X11, without the extension, on a hardware renderer or a multisampled window: none.
void RegionPresentSetUp(void* sdlWindow);
void RegionPresentTearDown();
bool RegionPresentAvailable();
// Copies each box of the back buffer to the window (the driver finishes the drawing first).
// False when the window system refused a copy (the window's size changed under the driver).
bool RegionPresentCopy(const RegionBox* boxes, int count);

// Whether this window may present regions at all: POKER_PARTIAL_PRESENT, a software renderer, no
// multisampling. Needs the window's context current.
bool RegionPresentWanted();

// The rectangles to copy for a set of boxes: each copy costs about as much as copying
// CopyOverheadPixels pixels more, so boxes are joined into their bounding rectangle while that
// adds fewer pixels than a copy of its own would cost. Every box lies inside one of the results
// (the results may overlap: a copy shows what the back buffer holds, twice is the same as once).
constexpr long CopyOverheadPixels = 96 * 1024;
std::vector<RegionBox> JoinBoxesForCopy(const RegionBox* boxes, int count);
