#pragma once
// The background music: one track at a time, "Data/Music/Track<n>.mp3", started again from its
// beginning whenever it has played to its end. The music switch decides whether a built track
// actually runs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/MusicBackend.h"

class MusicPlayer {
 public:
  static constexpr uint8_t TrackCount = 10;

  // Without a back end every operation only keeps the music switch.
  explicit MusicPlayer(std::unique_ptr<MusicBackend> backend = nullptr) : backend_(std::move(backend)) {}

  // Releases the current track and takes `backend` for the tracks to come.
  void SetBackend(std::unique_ptr<MusicBackend> backend);
  MusicBackend* Backend() const { return backend_.get(); }

  // Releases the current track, reseeds the game's random generator from the millisecond tick
  // count, loads track `number` (1 to TrackCount) and runs it if music is on. A track that cannot
  // be loaded is logged as "Can't play music file: <path>"; there is no music until the next call.
  void PlayTrack(int number);
  // Stops the track; the switch is left as it is.
  void HaltMusic();
  // Music switch on (off) and run (stop) the loaded track; nothing when the switch is already so.
  void StartMusic();
  void StopMusic();
  // The music event message arrived: if the track ran to its end, track 1 is built and played
  // again from its start. A halt, stop or release does not count as an end.
  void HandleMusicEvents();
  // Stops and forgets the track.
  void ReleaseMusic();

  // The music switch alone; playback is not touched.
  bool IsMusicOn() const { return musicOn_; }
  void SetMusicOn(bool on) { musicOn_ = on; }
  // True while a track is loaded (whether or not it runs).
  bool HasTrack() const { return hasTrack_; }

  static std::string TrackPath(int number);

 private:
  std::unique_ptr<MusicBackend> backend_;
  bool musicOn_ = true;
  bool hasTrack_ = false;
};
