#pragma once
// The end of every frame and the drawing state the window starts with. The application frame
// calls, once the window and its context exist and UseOpenGLRenderer() is in force:
//   SetupDrawingState();                          light, clear colours, enables, depth, blending
//   LoadLoadingPicture();                         "LoadingWait" (presents one white frame)
//   SetClearColor(0, 0, 0, 0); SetProjectionMode(1); ClearFrame(); EndFrame(); ClearFrame();
//   LoadFonts();
// and EndFrame() after drawing each frame.
#include "base/Timer.h"

// Time since the last texture load; the loading picture fades out over the second after it.
Timer& LoadingTimer();

// Presents the frame: within a second of the last texture load it first draws the "LoadingWait"
// picture over everything, centred, shrinking from 512 by 256 units and fading out; then swaps
// the buffers, switches to the perspective projection and clears colour and depth.
void EndFrame();

// True while EndFrame draws the loading picture (it is registered and the last texture load lies
// less than a second back): the time in which work that can wait had better not make frames longer.
bool LoadingPictureShown();

// Restarts LoadingTimer and presents a frame, unless one was presented here less than
// LoadingFramePeriod seconds ago; every texture load calls it first.
constexpr double LoadingFramePeriod = 0.1;
void ShowLoadingFrame();

// The initial drawing state: light 0 at (0, 200, -200, 0) with ambient 0.1; the clear colour set
// to black, then to white with alpha 0, and colour and depth cleared; 2D texturing, blending,
// normal normalisation, colour material and line smoothing on; depth test less or equal; alpha
// test on; blending source alpha over one minus source alpha.
void SetupDrawingState();

// Loads "Data/Graphics/Interface/loadwait.bmp" and registers it as "LoadingWait" directly by name
// (no list, no path entry). Returns its texture number, 0 when it could not be loaded.
unsigned LoadLoadingPicture();

// Channels 0 to 1 (clamped).
void SetClearColor(float red, float green, float blue, float alpha);
// Clears colour and depth.
void ClearFrame();
