#pragma once
// Sound effects on the mixer: 32 mixer channels, each sound buffer owning one of them for its
// whole life, so a buffer's channel never plays anything else.
#include <memory>

#include "platform/SoundSystem.h"

// The mixer system, or null when the mixer cannot be opened (no audio device).
std::unique_ptr<SoundSystem> CreateSdlSoundSystem();

// Mixer volume (0 to 128) for a volume in hundredths of a decibel: 128 x 10^(v / 2000), rounded;
// SilentVolume and below give 0, FullVolume and above 128.
int MixerVolumeOf(int volume);

// Number of mixer channels, and so of mixer sound buffers alive at once.
constexpr int SdlSoundChannels = 32;
