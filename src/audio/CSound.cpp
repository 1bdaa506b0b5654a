#include "audio/CSound.h"

#include "base/Random.h"

CSound::CSound(std::vector<std::unique_ptr<SoundBuffer>> buffers, uint32_t dataSize)
    : buffers_(std::move(buffers)), dataSize_(dataSize) {}

bool CSound::Play(uint32_t flags) {
  if (buffers_.empty()) return false;
  SoundBuffer* chosen = nullptr;
  for (auto& buffer : buffers_) {
    if (!buffer->IsPlaying()) {
      chosen = buffer.get();
      break;
    }
  }
  if (!chosen) chosen = buffers_[size_t(NextRandom()) % buffers_.size()].get();
  return chosen->Play((flags & PlayLooping) != 0);
}

void CSound::Stop() {
  for (auto& buffer : buffers_) buffer->Stop();
}

void CSound::Reset() {
  for (auto& buffer : buffers_) buffer->Rewind();
}

bool CSound::IsPlaying() {
  for (auto& buffer : buffers_) {
    if (buffer->IsPlaying()) return true;
  }
  return false;
}

SoundBuffer* CSound::GetBuffer(size_t index) const {
  return index < buffers_.size() ? buffers_[index].get() : nullptr;
}
