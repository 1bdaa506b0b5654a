#pragma once
// The colours the screens share: the captions of the menus' and the table's buttons (and of the
// table's switches while on), the fill of
// a menu panel's frame, and the green and red of what was won and lost.
#include "gfx/ColorWord.h"

constexpr ColorWord CaptionColor = MakeColor(209, 244, 104, 255);
constexpr ColorWord CaptionHoverColor = MakeColor(244, 239, 104, 255);  // under the mouse
constexpr ColorWord SwitchOnColor = MakeColor(255, 255, 0, 255);  // the caption of a switch that is on
constexpr ColorWord PanelFill = MakeColor(0, 0, 0, 90);
constexpr ColorWord WonColor = MakeColor(120, 230, 120, 255);
constexpr ColorWord LostColor = MakeColor(240, 90, 80, 255);
