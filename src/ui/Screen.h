#pragma once
// The abstract full-window screen: the menus, the help screen and the table screens derive from it.
// The main loop owns the one current screen, calls Update, then Draw, every frame, and forwards
// window messages to HandleMessage. Screens never delete themselves: they raise a screen request
// and are replaced at the start of the next frame.
#include <cstdint>

#include "base/Timer.h"
#include "platform/Messages.h"

// Colour words: red in the lowest byte, then green, blue, alpha in the highest.
constexpr uint32_t MakeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

class Screen {
 public:
  Screen() = default;
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual void Draw() = 0;
  virtual void Update() = 0;
  // The result is not used by the main loop.
  virtual int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) = 0;

  uint32_t TextColor = MakeColor(249, 254, 164, 255);
  uint32_t HoverColor = MakeColor(244, 239, 104, 255);
  uint32_t DisabledColor = MakeColor(255, 255, 255, 100);
  uint32_t ActiveColor = MakeColor(255, 255, 0, 100);
  Timer ScreenTimer;
};
