#include "audio/MusicPlayer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"

void MusicPlayer::SetBackend(std::unique_ptr<MusicBackend> backend) {
  ReleaseMusic();
  backend_ = std::move(backend);
}

std::string MusicPlayer::TrackPath(int number) { return "Data/Music/Track" + std::to_string(number) + ".mp3"; }

void MusicPlayer::PlayTrack(int number) {
  ReleaseMusic();
  SeedRandom(GameClock().TickCount());
  if (!backend_) return;
  std::string path = TrackPath(number);
  if (!backend_->Load(path)) {
    Log::Warning("Can't play music file: " + path);
    return;
  }
  hasTrack_ = true;
  if (musicOn_) backend_->Play();
}

// The mixer reports a halt as an end (at once, on this thread): the report is dropped after every
// stop so that only a real end restarts the track.
void MusicPlayer::HaltMusic() {
  if (!backend_) return;
  backend_->Halt();
  backend_->TakeFinished();
}

void MusicPlayer::StartMusic() {
  if (musicOn_) return;
  musicOn_ = true;
  if (backend_ && hasTrack_) backend_->Play();
}

void MusicPlayer::StopMusic() {
  if (!musicOn_) return;
  musicOn_ = false;
  HaltMusic();
}

void MusicPlayer::HandleMusicEvents() {
  if (!backend_) return;
  if (backend_->TakeFinished()) PlayTrack(1);
}

void MusicPlayer::ReleaseMusic() {
  hasTrack_ = false;
  if (!backend_) return;
  backend_->Unload();
  backend_->TakeFinished();
}
