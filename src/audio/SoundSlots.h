#pragma once
// The 32 places a sound effect can be in while it plays, and the sound switch. A slot is taken
// again as soon as its sound has finished; with all 32 busy the sound in slot 0 gives way.
// Sound off does not stop sounds from playing: they play at silent volume and hold their slot as
// long as they would be heard.
#include <array>
#include <memory>
#include <string>

#include "audio/CSound.h"
#include "audio/SoundManager.h"

class SoundSlots {
 public:
  static constexpr int Count = 32;

  // Loads "Data/Sounds/<fileName>" on `manager` into a free slot and plays it once, at full volume
  // with sound on, else at silent volume. Failures are logged. Returns the slot used, or -1 when
  // nothing plays (a slot taken for a sound that failed to start stays taken until reused).
  int PlaySound(const SoundManager& manager, const std::string& fileName);

  // Sets the volume of every loaded sound to silent (full) and the sound switch to off (on).
  void MuteSounds();
  void UnmuteSounds();

  // The sound switch alone; loaded sounds keep their volume.
  bool IsSoundOn() const { return soundOn_; }
  void SetSoundOn(bool on) { soundOn_ = on; }

  // The sound in slot `index` (0 to Count - 1), or null.
  CSound* Slot(int index) const;
  // Stops and releases every sound.
  void Clear();

 private:
  int TakeSlot();
  void SetAllVolumes(int volume);

  std::array<std::unique_ptr<CSound>, Count> slots_;
  bool soundOn_ = true;
};
