#pragma once
// Plays the table at a game speed for the lifetime of the object; the settings in memory come
// back afterwards.
#include "settings/PlayerSettings.h"

class ScopedSpeed {
 public:
  explicit ScopedSpeed(GameSpeed speed) : previous_(CurrentSettings()) {
    PlayerSettings settings = previous_;
    settings.speed = speed;
    SetCurrentSettings(settings);
  }
  ~ScopedSpeed() { SetCurrentSettings(previous_); }
  ScopedSpeed(const ScopedSpeed&) = delete;
  ScopedSpeed& operator=(const ScopedSpeed&) = delete;

 private:
  PlayerSettings previous_;
};
