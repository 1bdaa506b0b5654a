#pragma once
// Music with no device: a track "loads" when its file exists and then plays silently for ever (it
// never reaches an end).
#include "platform/MusicBackend.h"

class SilentMusicBackend final : public MusicBackend {
 public:
  bool Load(const std::string& path) override;
  void Unload() override;
  bool Play() override;
  void Halt() override { playing_ = false; }
  bool IsPlaying() override { return playing_; }
  bool TakeFinished() override { return false; }

 private:
  bool loaded_ = false;
  bool playing_ = false;
};
