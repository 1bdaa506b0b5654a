#pragma once
// The platform window with its OpenGL context (SDL underneath). Everything here works on the
// process-wide AppWindow record.
#include <vector>

#include "platform/Messages.h"

// Initialises SDL's video (idempotent); false when no video driver is available.
bool PlatformInitVideo();

// Full screen: SDL full-screen window of width by height; false (after logging "Switch to
// FullScreen Mode Failed.") when the mode cannot be had. Windowed: nothing to switch, true.
bool PlatformSetDisplayMode();

// Creates the window and a current GL compatibility context as the AppWindow record asks
// (double buffer, RGBA 8-8-8-8, 16-bit depth, optional multisample). Logs the cause and returns
// false on failure, leaving nothing behind.
bool PlatformCreateGLWindow();

// Releases the context and the window, if any. Leaves full screen with the window.
void PlatformDestroyWindow();
bool PlatformHasWindow();

// Highest multisample count from 1 to 16 the driver can give (0 for none), probed with hidden
// windows.
int PlatformProbeMaxSamples();

// Presents the frame. Without a swap interval (no vsync) the call paces itself to about 60
// frames a second with a short sleep; with vsync it never sleeps.
void PlatformSwapBuffers();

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
// Window messages: SDL_QUIT and the window's close become Msg::Close; mouse motion and the left
// button carry the client position in lParam; keys become Msg::KeyDown with virtual key codes
// (right Control with ExtendedKeyBit); typed text becomes one Msg::Char per Windows-1251 byte
// (characters the code page lacks are dropped), Backspace and Return also a Msg::Char of 8 and 13;
// an SDL user event becomes the message numbered by its code.
void PlatformPollMessages(std::vector<Message>& out);

// Posts a message for the next PlatformPollMessages; safe from any thread (the music's end).
void PlatformPostMessage(uint32_t message, MessageParam wParam = 0, MessageLong lParam = 0);

// Shows the system mouse cursor.
void PlatformShowCursor();
