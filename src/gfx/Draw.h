#pragma once
// The drawing primitives. Positions, sizes and angles are floats; in the flat projection (mode 1)
// units are logical screen units with y downwards. Texture 0 draws the quad untextured in the
// current colour. Each quad primitive leaves the model-view matrix as it found it.
#include <string>

#include "gfx/ColorWord.h"

// Sets the current colour (which tints every textured quad) and remembers it.
void SetColor(ColorWord rgba);
// The colour last set through SetColor.
ColorWord CurrentColor();

// The whole texture on the rectangle with top-left corner (x, y) and size w by h, upright in mode 1.
void DrawQuad(float x, float y, float w, float h, unsigned texture);
// The whole texture on a w by h rectangle centred on (cx, cy), turned by `angle` degrees about the
// axis perpendicular to the screen.
void DrawRotatedQuad(float cx, float cy, float w, float h, float angle, unsigned texture);
// DrawQuad with the texture registered under `name` (0, untextured, when it has none).
void DrawImage(float x, float y, float w, float h, const std::string& name);
// Switches to mode 1 and draws a filled rectangle outlined by a 2-unit smoothed line. The current
// colour is the line colour afterwards.
void DrawFramedQuad(float x, float y, float w, float h, ColorWord fillColour, ColorWord lineColour,
                    unsigned fillTexture, unsigned lineTexture);
