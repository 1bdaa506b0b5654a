#include "audio/Music.h"

#include "audio/SilentMusicBackend.h"
#include "platform/SdlMusicBackend.h"

MusicPlayer& TheMusicPlayer() {
  // Lives to the end of the run and is never torn down behind the mixer's back at exit.
  static MusicPlayer* player = new MusicPlayer;
  return *player;
}

void InitMusic(void*) {
  // The old back end goes first: the mixer has one end-of-track hook, and its teardown clears it.
  TheMusicPlayer().SetBackend(nullptr);
  std::unique_ptr<MusicBackend> backend = CreateSdlMusicBackend();
  if (!backend) backend = std::make_unique<SilentMusicBackend>();
  TheMusicPlayer().SetBackend(std::move(backend));
}

void PlayTrack(int number) { TheMusicPlayer().PlayTrack(number); }
void HaltMusic() { TheMusicPlayer().HaltMusic(); }
void StartMusic() { TheMusicPlayer().StartMusic(); }
void StopMusic() { TheMusicPlayer().StopMusic(); }
void HandleMusicEvents() { TheMusicPlayer().HandleMusicEvents(); }
void ReleaseMusic() { TheMusicPlayer().ReleaseMusic(); }
bool IsMusicOn() { return TheMusicPlayer().IsMusicOn(); }
void SetMusicOn(bool on) { TheMusicPlayer().SetMusicOn(on); }
