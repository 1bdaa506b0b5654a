#pragma once
// A silent sound system that writes down what happens to its buffers ("play 3", "stop 3",
// "destroy 3", numbered from 1 in order of creation) and keeps the PCM it was given last.
#include <memory>
#include <string>
#include <vector>

#include "audio/CSound.h"
#include "audio/SilentSoundSystem.h"

struct SoundRecord {
  std::vector<std::string> events;
  int created = 0;
  PcmFormat lastFormat;
  std::vector<uint8_t> lastPcm;
  bool refuse = false;  // make every CreateBuffer fail
};

class RecordingBuffer final : public SoundBuffer {
 public:
  RecordingBuffer(std::unique_ptr<SoundBuffer> inner, SoundRecord& record, int id)
      : inner_(std::move(inner)), record_(record), id_(id) {}
  ~RecordingBuffer() override { Note("destroy"); }

  bool Play(bool looping) override {
    Note("play");
    return inner_->Play(looping);
  }
  void Stop() override {
    Note("stop");
    inner_->Stop();
  }
  void Rewind() override { inner_->Rewind(); }
  bool IsPlaying() override { return inner_->IsPlaying(); }
  void SetVolume(int volume) override { inner_->SetVolume(volume); }
  int Volume() const override { return inner_->Volume(); }
  int Id() const { return id_; }

 private:
  void Note(const char* what) { record_.events.push_back(std::string(what) + " " + std::to_string(id_)); }

  std::unique_ptr<SoundBuffer> inner_;
  SoundRecord& record_;
  int id_;
};

class RecordingSoundSystem final : public SoundSystem {
 public:
  explicit RecordingSoundSystem(SoundRecord& record) : record_(record) {}

  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, const uint8_t* pcm, size_t size) override {
    if (record_.refuse) return nullptr;
    auto inner = silent_.CreateBuffer(format, pcm, size);
    if (!inner) return nullptr;
    record_.lastFormat = format;
    record_.lastPcm.assign(pcm, pcm + size);
    return std::make_unique<RecordingBuffer>(std::move(inner), record_, ++record_.created);
  }

 private:
  SilentSoundSystem silent_;
  SoundRecord& record_;
};

// Id of the buffer of the sound in a slot, 0 for none.
inline int BufferId(const CSound* sound) {
  if (!sound) return 0;
  auto* buffer = dynamic_cast<RecordingBuffer*>(sound->GetBuffer(0));
  return buffer ? buffer->Id() : 0;
}
