#include "audio/SoundSlots.h"

#include "base/Log.h"

namespace {

const char* const SoundFolder = "Data/Sounds";
constexpr size_t MaxPathBytes = 254;

void Release(std::unique_ptr<CSound>& sound) {
  if (!sound) return;
  sound->Stop();
  sound->Reset();
  sound.reset();
}

}  // namespace

int SoundSlots::PlaySound(const SoundManager& manager, const std::string& fileName) {
  std::string path = std::string(SoundFolder) + "/" + fileName;
  int slot = TakeSlot();
  // An over-long name would be cut to some other file's name; it is refused as unloadable.
  if (path.size() > MaxPathBytes ||
      manager.Create(path, 1, slots_[size_t(slot)]) != SoundResult::Ok) {
    Log::Warningf("Can't Loading the wave file into a DirectSound buffer %s", path.c_str());
    return -1;
  }
  CSound& sound = *slots_[size_t(slot)];
  // The volume goes on before the sound starts, so a muted sound is never heard for a moment.
  sound.GetBuffer(0)->SetVolume(soundOn_ ? FullVolume : SilentVolume);
  if (!sound.Play()) {
    Log::Warningf("Can't play sound buffer %s", path.c_str());
    return -1;
  }
  return slot;
}

int SoundSlots::TakeSlot() {
  for (int i = 0; i < Count; ++i) {
    auto& sound = slots_[size_t(i)];
    if (!sound) return i;
    if (!sound->IsPlaying()) {
      Release(sound);
      return i;
    }
  }
  Release(slots_[0]);
  return 0;
}

void SoundSlots::MuteSounds() {
  SetAllVolumes(SilentVolume);
  soundOn_ = false;
}

void SoundSlots::UnmuteSounds() {
  SetAllVolumes(FullVolume);
  soundOn_ = true;
}

void SoundSlots::SetAllVolumes(int volume) {
  for (auto& sound : slots_) {
    if (sound && sound->GetBuffer(0)) sound->GetBuffer(0)->SetVolume(volume);
  }
}

CSound* SoundSlots::Slot(int index) const {
  return index >= 0 && index < Count ? slots_[size_t(index)].get() : nullptr;
}

void SoundSlots::Clear() {
  for (auto& sound : slots_) Release(sound);
}
