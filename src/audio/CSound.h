#pragma once
// One loaded sound effect: its sound buffers (one in this game) made from one wave file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/SoundSystem.h"

class CSound {
 public:
  static constexpr uint32_t PlayLooping = 1;  // flag of Play: repeat until stopped

  // Takes the buffers (at least one); `dataSize` is the size of the wave data in bytes.
  CSound(std::vector<std::unique_ptr<SoundBuffer>> buffers, uint32_t dataSize);
  // Stops and releases the buffers.
  virtual ~CSound() = default;
  CSound(const CSound&) = delete;
  CSound& operator=(const CSound&) = delete;

  // Plays the first buffer that is not playing, or a random one when all are (the game's
  // random generator picks it); false when the device refuses.
  bool Play(uint32_t flags = 0);
  void Stop();
  // Play position 0 in every buffer.
  void Reset();
  // True while any buffer plays.
  bool IsPlaying();
  // Null for an index past the last buffer.
  SoundBuffer* GetBuffer(size_t index) const;
  size_t BufferCount() const { return buffers_.size(); }
  uint32_t DataSize() const { return dataSize_; }

 private:
  std::vector<std::unique_ptr<SoundBuffer>> buffers_;
  uint32_t dataSize_;
};
