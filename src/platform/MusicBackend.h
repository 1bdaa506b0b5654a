#pragma once
// What the background music plays through: one loaded track at a time that can be run from its
// start, halted and released. Implementations: the mixer's music stream (SdlMusicBackend) and a
// silent one.
#include <string>

class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  // Loads the track at `path` (relative to the working directory), replacing any loaded one.
  // False when the file cannot be opened or decoded; nothing is loaded then.
  virtual bool Load(const std::string& path) = 0;
  // Halts and forgets the loaded track; nothing when none is loaded.
  virtual void Unload() = 0;
  // Runs the loaded track once from its start; false when none is loaded or playback is refused.
  virtual bool Play() = 0;
  // Stops playback; the track stays loaded.
  virtual void Halt() = 0;
  virtual bool IsPlaying() = 0;
  // True once after the track ran to its end (or was halted, for back ends that report a halt as
  // an end); clears the report. The end is signalled to the main loop by the music event message,
  // which carries no more than "look here".
  virtual bool TakeFinished() = 0;
};
