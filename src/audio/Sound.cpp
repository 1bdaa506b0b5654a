#include "audio/Sound.h"

#include "audio/SilentSoundSystem.h"
#include "base/Log.h"
#include "platform/SdlSoundSystem.h"

namespace {

// The slots come after the manager, so their sounds would go before the system that made them.
struct SoundService {
  SoundManager manager;
  SoundSlots slots;
};

SoundService& Service() {
  // Lives to the end of the run: sounds are not released one by one at exit.
  static SoundService* service = new SoundService;
  return *service;
}

}  // namespace

SoundManager& TheSoundManager() { return Service().manager; }
SoundSlots& TheSoundSlots() { return Service().slots; }

namespace {
bool DeviceMissing = false;
}

bool AudioDeviceMissing() { return DeviceMissing; }
void SetAudioDeviceMissingForTesting(bool missing) { DeviceMissing = missing; }

void InitSound(void*) {
  SoundService& service = Service();
  service.slots.Clear();
  std::unique_ptr<SoundSystem> system = CreateSdlSoundSystem();
  DeviceMissing = !system;
  if (!system) {
    Log::Warning("Can't initialize SoundManager");
    system = std::make_unique<SilentSoundSystem>();
  }
  service.manager.SetSystem(std::move(system));
}

namespace {
SoundObserver Observer = nullptr;
}

void SetSoundObserver(SoundObserver observer) { Observer = observer; }

void PlaySound(const std::string& fileName) {
  if (Observer) Observer(fileName);
  Service().slots.PlaySound(Service().manager, fileName);
}
void MuteSounds() { TheSoundSlots().MuteSounds(); }
void UnmuteSounds() { TheSoundSlots().UnmuteSounds(); }
bool IsSoundOn() { return TheSoundSlots().IsSoundOn(); }
void SetSoundOn(bool on) { TheSoundSlots().SetSoundOn(on); }
