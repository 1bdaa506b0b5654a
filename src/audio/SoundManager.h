#pragma once
// The sound device of the game and the factory of its sounds. Holds the SoundSystem the sounds
// are made on (none until one is given: every Create then fails as not initialised).
#include <cstdint>
#include <memory>
#include <string>

#include "audio/CSound.h"
#include "platform/SoundSystem.h"

enum class SoundResult {
  Ok,
  NotInitialised,   // no sound system
  InvalidArgument,  // empty path, or a buffer count of 0 or above MaxBuffers
  LoadFailed,       // the file is missing, no wave file, or its data is empty
  BufferFailed,     // the sound system refused the format or had no room
};

class SoundManager {
 public:
  static constexpr uint32_t MaxBuffers = 32;

  SoundManager() = default;
  explicit SoundManager(std::unique_ptr<SoundSystem> system) : system_(std::move(system)) {}

  // Replaces the sound system. Every CSound made on the old one must be gone by then.
  void SetSystem(std::unique_ptr<SoundSystem> system) { system_ = std::move(system); }
  SoundSystem* System() const { return system_.get(); }

  // Loads the wave file at `path` (relative to the working directory) into `bufferCount` buffers
  // of a new sound, stored in `sound` on success (left as it was otherwise). Wave data that
  // ends inside a sample frame is completed with silence.
  SoundResult Create(const std::string& path, uint32_t bufferCount, std::unique_ptr<CSound>& sound) const;

 private:
  std::unique_ptr<SoundSystem> system_;
};
