#pragma once
// Tells a key pressed on its own from one pressed together with others. A key that acts only when
// it is released alone (nothing else held when it went down, nothing else pressed before it came
// up) cannot be set off by a combination that merely contains it, nor by a key the keyboard or a
// helper program sends alongside another one.
//
// Keys are named by their virtual key code, with ExtendedKeyBit's twin (RightHandKey) added for
// the right-hand Control, so the two Controls count as different keys.
#include <cstdint>
#include <set>

#include "platform/Messages.h"

class LoneKey {
 public:
  static constexpr uint32_t RightHandKey = 0x10000;
  // The key a KeyDown or KeyUp message names.
  static uint32_t KeyOf(MessageParam wParam, MessageLong lParam) {
    return uint32_t(wParam) | ((lParam & ExtendedKeyBit) ? RightHandKey : 0);
  }

  // Feed every KeyDown (the keyboard's repeats of a held key change nothing) and every KeyUp.
  void Down(uint32_t key);
  // True exactly when this release ends a press of `key` on its own.
  bool UpAlone(uint32_t key);

 private:
  std::set<uint32_t> held_;
  uint32_t alone_ = 0;  // the key held on its own so far; 0 for none
};
