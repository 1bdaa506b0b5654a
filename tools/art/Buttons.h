#pragma once
// The button pictures, 32-bit, two frames side by side (left normal, right under the mouse), each
// frame the size the button has on screen: "menubutton.bmp" 2 x 256 by 64, "shortbutton.bmp"
// 2 x 128 by 64 (the shape sits a little high: some short buttons centre their caption 25 units
// down, others 32), "buttonswitch.bmp" 2 x 32 by 32 (an arrow pointing right; the game mirrors it
// for the left-pointing controls). Captions come from the game, so the pictures carry no text.
#include <string>

namespace art {

bool WriteButtons(const std::string& root);

}  // namespace art
