// Plain flags until the audio module keeps them itself.
#include "settings/AudioFlags.h"

namespace {
bool MusicFlag = true;
bool SoundFlag = true;
}  // namespace

bool IsMusicOn() { return MusicFlag; }
void SetMusicOn(bool on) { MusicFlag = on; }
bool IsSoundOn() { return SoundFlag; }
void SetSoundOn(bool on) { SoundFlag = on; }
