#include "platform/SdlMusicBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/Messages.h"
#include "platform/SdlSoundDevice.h"

namespace {

std::atomic<bool> TrackFinished{false};

// Runs on the audio thread at a track's end, and on the halting thread under the audio lock: it
// must not call back into the mixer, so it only leaves a mark and a note for the main loop.
void OnMusicFinished() {
  TrackFinished.store(true);
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = int(Msg::MusicEvent);
  SDL_PushEvent(&event);
}

class SdlMusicBackend final : public MusicBackend {
 public:
  bool Open() {
    if (!device_.IsOpen()) return false;
    // The end-of-track note travels through SDL's event queue, also when no window is open.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    eventsInitialised_ = true;
    Mix_Init(MIX_INIT_MP3);
    Mix_HookMusicFinished(OnMusicFinished);
    return true;
  }

  ~SdlMusicBackend() override {
    if (!eventsInitialised_) return;
    Unload();
    Mix_HookMusicFinished(nullptr);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  bool Load(const std::string& path) override {
    Unload();
    // Opened by contents, not by the name's extension: a track is played for what it is.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    music_ = Mix_LoadMUS_RW(file, 1);
    return music_ != nullptr;
  }

  void Unload() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  bool Play() override { return music_ && Mix_PlayMusic(music_, 0) == 0; }
  void Halt() override { Mix_HaltMusic(); }
  bool IsPlaying() override { return music_ && Mix_PlayingMusic() != 0; }
  bool TakeFinished() override { return TrackFinished.exchange(false); }

 private:
  SdlSoundDevice device_;
  bool eventsInitialised_ = false;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<MusicBackend> CreateSdlMusicBackend() {
  auto backend = std::make_unique<SdlMusicBackend>();
  if (!backend->Open()) return nullptr;
  return backend;
}
