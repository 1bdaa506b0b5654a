#pragma once
// Music and sound flags as the settings file sees them (provided by the audio module).
bool IsMusicOn();
void SetMusicOn(bool on);
bool IsSoundOn();
void SetSoundOn(bool on);
