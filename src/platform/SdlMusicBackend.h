#pragma once
// Background music on the mixer's music stream (MP3, or any format the mixer recognises from a
// file's first bytes). The end of a track, or a halt, pushes one SDL user event with code
// Msg::MusicEvent (32769), which the main loop turns into the music event message. Only one of
// these may exist at a time: the mixer has one music stream and one end-of-track hook.
#include <memory>

#include "platform/MusicBackend.h"

// The mixer back end, or null when the mixer cannot be opened (no audio device).
std::unique_ptr<MusicBackend> CreateSdlMusicBackend();
