#pragma once
// The game's background music, one process-wide MusicPlayer; see MusicPlayer for what each call
// does. The settings file reads and writes the switch through IsMusicOn and SetMusicOn, also
// before InitMusic.
#include "audio/MusicPlayer.h"

// Chooses the music back end: the mixer, or the silent one when there is no audio device. The
// window is not needed on this platform.
void InitMusic(void* window);
void PlayTrack(int number);
void HaltMusic();
void StartMusic();
void StopMusic();
// For every music event message (Msg::MusicEvent).
void HandleMusicEvents();
void ReleaseMusic();
bool IsMusicOn();
void SetMusicOn(bool on);

MusicPlayer& TheMusicPlayer();
