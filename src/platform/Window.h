#pragma once
// The platform window with its OpenGL context (SDL underneath). Everything here works on the
// process-wide AppWindow record.
#include <vector>

#include "platform/Messages.h"
#include "platform/RegionPresent.h"

// Initialises SDL's video (idempotent); false when no video driver is available.
bool PlatformInitVideo();

// Full screen runs on the display's own (desktop) mode, so there is no mode to switch to: true
// when the display reports that mode. False (after logging "Switch to FullScreen Mode Failed.")
// when it does not, or when full screen is refused (below). Windowed: nothing to switch, true.
bool PlatformSetDisplayMode(bool fullScreen);

// Creates the window and a current GL compatibility context (double buffer, RGBA 8-8-8-8, 16-bit
// depth, the AppWindow record's multisample) and records it in the AppWindow record. Full screen:
// a window over the whole display at the desktop's own mode; windowed: a resizable window of
// width by height screen units, centred. The record's shownFullScreen tells which one was made.
// Logs the cause and returns false on failure, leaving nothing behind; a full-screen window that
// cannot be had is such a failure (the caller may then ask for a window).
bool PlatformCreateGLWindow(bool fullScreen, int width, int height);
// The same with the AppWindow record's logical size as the window's size.
bool PlatformCreateGLWindow(bool fullScreen = false);

// For tests: every full-screen request fails, as on a display that cannot give one.
void PlatformRefuseFullScreen(bool refuse);

// Waits (at most `seconds`, handling no event: they stay queued) until the window server has put
// the window on the display: it is not hidden or minimised and its content was exposed. False
// without a window, or when that did not happen in time. On a driver without a window server
// (offscreen) a shown window counts at once.
bool PlatformWaitForWindowOnDisplay(double seconds);

// Releases the context and the window, if any. Leaves full screen with the window.
void PlatformDestroyWindow();
bool PlatformHasWindow();

// Highest multisample count from 1 to 16 the driver can give (0 for none), probed with hidden
// windows.
int PlatformProbeMaxSamples();

// Presents the frame. Without a swap interval (no vsync) the call paces itself to about 60
// frames a second with a short sleep; with vsync it never sleeps.
void PlatformSwapBuffers();

// True when the window keeps its back buffer from one present to the next and can show a part of
// it (PlatformPresentRegions); frames are then presented that way instead of swapped.
bool PlatformCanPresentRegions();
// Copies the boxes of the back buffer to the window and leaves the back buffer as it is; paces
// like PlatformSwapBuffers and calls the swap observer first. When the window's size changed
// since the last swap, or the copy is refused, the frame is swapped whole instead and the
// answer is false: the back buffer is then not kept. False without that ability.
bool PlatformPresentRegions(const RegionBox* boxes, int count);

// For a frame that shows nothing new: waits until the next frame is due (the pace of the swaps)
// or until a message is waiting, whichever comes first; the message stays for
// PlatformPollMessages. Returns at once with pacing off.
void PlatformWaitForFrameOrMessage();

// True once after the window's content may have been lost or resized (shown, exposed, resized,
// restored): the next frame must be presented even if its picture is unchanged.
bool PlatformTakeRepaintRequest();

// Called just before every buffer swap (a test reads the finished frame there); null for none.
using SwapObserver = void (*)();
void PlatformSetSwapObserver(SwapObserver observer);

// Reads the drawable's pixels as RGBA, top row first (width * height * 4 bytes); false without a
// window.
bool PlatformReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

// Test drivers run frames at full speed: pacing off.
void PlatformSetPacing(bool enabled);

// Size of the drawable in pixels (for the viewport) and of the window in screen units (for the
// mouse). 0 by 0 without a window.
void PlatformGetDrawableSize(int& width, int& height);
void PlatformGetWindowSize(int& width, int& height);

// Drains SDL's event queue into game messages, in order.
// Window messages: SDL_QUIT and the window's close become Msg::Close; a change of the window's
// size becomes Msg::Size with the new size in lParam (packed as a mouse position); mouse motion
// and the left button (down and up) carry the client position in lParam, the wheel its distance
// in the high word of wParam and the position in lParam; keys become Msg::KeyDown and Msg::KeyUp
// with virtual key codes (right Control with ExtendedKeyBit, a held key's repeat with RepeatKeyBit); typed text becomes one Msg::Char per Windows-1251 byte
// (a character the code page lacks becomes one with CharNotInCodePage + its code point), Backspace and Return also a Msg::Char of 8 and 13;
// an SDL user event becomes the message numbered by its code.
void PlatformPollMessages(std::vector<Message>& out);

// Posts a message for the next PlatformPollMessages; safe from any thread (the music's end).
void PlatformPostMessage(uint32_t message, MessageParam wParam = 0, MessageLong lParam = 0);

// Shows the system mouse cursor.
void PlatformShowCursor();
