#pragma once
// The two projections of the game and the fixed camera and light of the perspective one.
// Mode 1 is flat: logical screen units (AppWindow width by height), origin top-left, y down, no
// depth test. Mode 2 is the perspective scene of the cards, seen through the camera.
#include <cstdint>

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct Camera {
  Vec3 eye{0, 0, 0};
  Vec3 target{0, 0, 0};
  Vec3 up{0, 1, 0};
};

// Switches projection. Asking for the mode already current only resets the model-view matrix and
// the colour (and re-applies the camera in mode 2). Otherwise it sets the viewport to the logical
// picture's place in the drawable (platform/PictureFit.h: uniform scale, centred, black bars) and
// the mode's matrices and state; values other than 1 and 2 only set colour and
// viewport. The colour is opaque white afterwards in every case.
void SetProjectionMode(uint8_t mode);
// 255 until the first SetProjectionMode, then the last mode asked for.
uint8_t CurrentProjectionMode();

// Stores the camera and multiplies its look-at onto the current matrix.
void SetCamera(const Vec3& eye, const Vec3& target, const Vec3& up);
void ApplyCamera();
const Camera& CurrentCamera();

// Light 0 of the perspective scene: stored here, handed to the backend now and at every switch to
// mode 2. Initially position (0, 200, -200, 0) and ambient (0.1, 0.1, 0.1, 1).
void SetLight(const float position[4], float ambientLevel);

// Projects a world point of the perspective scene (switching to mode 2) onto the logical screen:
// window coordinates in logical units with the origin at the bottom-left, y upwards, whatever the
// drawable's size (FitPicture places them on the drawable). False (and
// 0, 0) when the point does not project.
bool ProjectToScreen(int x, int y, int z, double& windowX, double& windowY);

// Fills the parts of the drawable that the logical picture leaves free (the sides of a window of
// another shape than the picture) with `texture`, which shows the logical rectangle from (left,
// top) of width by height units: the picture's own units, reaching beyond its edges. Draws nothing
// when the picture fills the drawable. The flat projection (mode 1) is in force afterwards.
void DrawSurroundings(unsigned texture, float left, float top, float width, float height);
