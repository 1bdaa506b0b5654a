#include "audio/SilentMusicBackend.h"

#include "base/Files.h"

bool SilentMusicBackend::Load(const std::string& path) {
  Unload();
  loaded_ = FileExists(path);
  return loaded_;
}

void SilentMusicBackend::Unload() {
  loaded_ = false;
  playing_ = false;
}

bool SilentMusicBackend::Play() {
  playing_ = loaded_;
  return playing_;
}
