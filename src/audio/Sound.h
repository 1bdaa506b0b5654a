#pragma once
// The game's sound effects: one process-wide SoundManager and its SoundSlots; see SoundSlots for
// what each call does. The settings file reads and writes the switch through IsSoundOn and
// SetSoundOn, also before InitSound.
#include <string>

#include "audio/SoundManager.h"
#include "audio/SoundSlots.h"

// Opens the mixer for the sound effects. Without an audio device logs "Can't initialize
// SoundManager" and goes on with the silent sound system. The window is not needed on this
// platform.
void InitSound(void* window);
// Whether the last InitSound found no audio device (false before the first): sound and music are
// then silent for the run, whatever their switches say.
bool AudioDeviceMissing();
// Tests of the screens stand in for a machine with or without a device.
void SetAudioDeviceMissingForTesting(bool missing);
// Plays "Data/Sounds/<fileName>" once; failures are logged, the caller is not told.
void PlaySound(const std::string& fileName);
// Tests watch which sounds the game asks for: the observer sees every file name PlaySound is
// given, before it plays. Null for none.
using SoundObserver = void (*)(const std::string& fileName);
void SetSoundObserver(SoundObserver observer);
void MuteSounds();
void UnmuteSounds();
bool IsSoundOn();
void SetSoundOn(bool on);

SoundManager& TheSoundManager();
SoundSlots& TheSoundSlots();
