#pragma once
// A sound system with no device. Its buffers make no sound but keep time on GameClock(): a sound
// that is played counts as playing for as long as its data would last (for ever when looped),
// so the slot rules work the same without a sound card.
#include "platform/SoundSystem.h"

class SilentSoundSystem final : public SoundSystem {
 public:
  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, const uint8_t* pcm, size_t size) override;
};
