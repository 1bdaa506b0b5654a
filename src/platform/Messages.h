#pragma once
// The game's window messages: SDL events are turned into these (number, wParam, lParam) triples so
// that screens route input the same way whatever the platform.
#include <cstdint>

using MessageParam = uintptr_t;  // wParam
using MessageLong = intptr_t;    // lParam

namespace Msg {
constexpr uint32_t Destroy = 2;
constexpr uint32_t Size = 5;  // the window's size changed; lParam packs width and height like a position
constexpr uint32_t Close = 16;
constexpr uint32_t KeyDown = 0x0100;
constexpr uint32_t KeyUp = 0x0101;  // wParam and lParam as for KeyDown
constexpr uint32_t Char = 0x0102;
constexpr uint32_t MouseMove = 0x0200;
constexpr uint32_t LeftButtonDown = 0x0201;
constexpr uint32_t LeftButtonUp = 0x0202;
// The wheel turned: the signed distance in the high word of wParam (WheelNotch a notch, positive
// away from the player), the client position of the mouse in lParam as for the other mouse messages.
constexpr uint32_t MouseWheel = 0x020A;
constexpr uint32_t MusicEvent = 32769;
}  // namespace Msg

// Virtual key codes carried in wParam of KeyDown.
namespace VKey {
constexpr uint32_t Back = 8;
constexpr uint32_t Return = 13;
constexpr uint32_t Shift = 16;
constexpr uint32_t Control = 17;
constexpr uint32_t Escape = 27;
constexpr uint32_t Space = 32;
constexpr uint32_t PageUp = 33;
constexpr uint32_t PageDown = 34;
constexpr uint32_t End = 35;
constexpr uint32_t Home = 36;
constexpr uint32_t Left = 37;
constexpr uint32_t Up = 38;
constexpr uint32_t Right = 39;
constexpr uint32_t Down = 40;
}  // namespace VKey

// wParam of a Char message for a typed character that the game's code page cannot hold: this base
// plus the character's Unicode code point (always above 255, so no byte of the code page is
// mistaken for it). Typing fields refuse it and can say so; everything else ignores it.
constexpr uintptr_t CharNotInCodePage = 0x1000000;

// Bit 24 of lParam of a KeyDown or KeyUp marks the right-hand Control (an extended key).
constexpr MessageLong ExtendedKeyBit = MessageLong(1) << 24;
// Bit 30 of lParam of a KeyDown: the key was down already (the keyboard's own repeat while held).
constexpr MessageLong RepeatKeyBit = MessageLong(1) << 30;

// The wheel's distance of one notch, and the wParam of a wheel message and its distance.
constexpr int WheelNotch = 120;
constexpr MessageParam PackWheelDistance(int distance) { return MessageParam(uint16_t(int16_t(distance))) << 16; }
constexpr int WheelDistanceOf(MessageParam wParam) { return int16_t(uint16_t((wParam >> 16) & 0xFFFF)); }

// lParam of mouse messages: client x in the low signed 16 bits, client y in the next 16.
constexpr MessageLong PackMousePosition(int x, int y) {
  return MessageLong(uint32_t(uint16_t(int16_t(x))) | (uint32_t(uint16_t(int16_t(y))) << 16));
}
constexpr int MouseXOf(MessageLong lParam) { return int16_t(uint16_t(uint32_t(lParam) & 0xFFFF)); }
constexpr int MouseYOf(MessageLong lParam) { return int16_t(uint16_t((uint32_t(lParam) >> 16) & 0xFFFF)); }

struct Message {
  uint32_t message = 0;
  MessageParam wParam = 0;
  MessageLong lParam = 0;
};
