#pragma once
// The abstract full-window screen: the menus, the help screen and the table screens derive from it.
// The main loop owns the one current screen, calls Update, then Draw, every frame, and forwards
// window messages to HandleMessage. Screens never delete themselves: they raise a screen request
// and are replaced at the start of the next frame.
#include <cstdint>

#include "base/Timer.h"
#include "gfx/ColorWord.h"
#include "gfx/TextureList.h"
#include "ui/ButtonPanel.h"
#include "platform/Messages.h"


class Screen {
 public:
  Screen() = default;
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual void Draw() = 0;
  // Menus give the result a meaning for the screen that owns them; the main loop ignores it.
  virtual int Update() = 0;
  // The result is not used by the main loop.
  virtual int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) = 0;
  // The program is about to end without the screen being left the usual way (its window was
  // closed, a termination signal arrived): whatever must survive is saved now. Nothing by default.
  virtual void SaveBeforeExit() {}

  ButtonPanel Buttons;
  TextureList Textures;
  ColorWord TextColor = MakeColor(249, 254, 164, 255);
  ColorWord HoverColor = MakeColor(244, 239, 104, 255);
  ColorWord DisabledColor = MakeColor(255, 255, 255, 100);
  ColorWord ActiveColor = MakeColor(255, 255, 0, 100);
  Timer ScreenTimer;
};
