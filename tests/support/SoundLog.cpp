#include "support/SoundLog.h"

#include <algorithm>

#include "audio/Sound.h"

namespace {
std::vector<std::string> PlayedSounds;
void Note(const std::string& fileName) { PlayedSounds.push_back(fileName); }
}  // namespace

SoundLog::SoundLog() {
  PlayedSounds.clear();
  SetSoundObserver(Note);
}

SoundLog::~SoundLog() { SetSoundObserver(nullptr); }

const std::vector<std::string>& SoundLog::Played() const { return PlayedSounds; }

int SoundLog::Count(const std::string& fileName) const {
  return int(std::count(PlayedSounds.begin(), PlayedSounds.end(), fileName));
}

void SoundLog::Clear() { PlayedSounds.clear(); }
