#include "platform/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Mixer chunk size in frames: about 46 ms at 22,050 Hz, short enough for a click to feel instant.
constexpr int MixerChunkFrames = 1024;

bool SampleTypeOf(Uint16 format, SampleType& type) {
  switch (format) {
    case AUDIO_U8: type = SampleType::U8; return true;
    case AUDIO_S16LSB: type = SampleType::S16; return true;
    case AUDIO_S32LSB: type = SampleType::S32; return true;
    case AUDIO_F32LSB: type = SampleType::F32; return true;
    default: return false;
  }
}

}  // namespace

SdlSoundDevice::SdlSoundDevice() {
  // Failures are left to the callers to report: each has its own line for "no sound".
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(Frequency, AUDIO_S16LSB, Channels, MixerChunkFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0 ||
      !SampleTypeOf(format, format_.type)) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  format_.sampleRate = uint32_t(frequency);
  format_.channels = uint16_t(channels);
  open_ = true;
}

SdlSoundDevice::~SdlSoundDevice() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
