#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include "RecordingSoundSystem.h"
#include "WaveBytes.h"
#include "base/Clock.h"
#include "support/TempDir.h"

using namespace wavebytes;

namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundResult CreateFrom(const std::string& bytes, uint32_t count = 1) {
    WriteTestFile("s.wav", bytes);
    sound.reset();
    return manager.Create("s.wav", count, sound);
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock useClock{clock};
  SoundRecord record;
  SoundManager manager{std::make_unique<RecordingSoundSystem>(record)};
  std::unique_ptr<CSound> sound;
};

TEST_F(SoundManagerTest, MapsWaveFormatsToPcm) {
  struct Case {
    const char* name;
    std::string format;  // body of the fmt chunk
    SoundResult result;
    SampleType type;
  };
  std::string floatGuid = U16(3) + std::string(14, '\0');
  std::string extensibleFloat = U16(22) + U16(32) + U32(3) + floatGuid;
  std::string badAlign = FormatBlock(1, 2, 22050, 16);
  badAlign[12] = 3;
  const std::vector<Case> cases = {
      {"8-bit", FormatBlock(1, 1, 11025, 8), SoundResult::Ok, SampleType::U8},
      {"16-bit", FormatBlock(1, 2, 22050, 16), SoundResult::Ok, SampleType::S16},
      {"24-bit", FormatBlock(1, 2, 48000, 24), SoundResult::Ok, SampleType::S24},
      {"32-bit", FormatBlock(1, 1, 44100, 32), SoundResult::Ok, SampleType::S32},
      {"float", FormatBlock(3, 2, 44100, 32) + U16(0), SoundResult::Ok, SampleType::F32},
      {"extensible float", FormatBlock(0xFFFE, 2, 44100, 32) + extensibleFloat, SoundResult::Ok, SampleType::F32},
      {"12-bit", FormatBlock(1, 1, 8000, 12), SoundResult::BufferFailed, SampleType::U8},
      {"ADPCM", FormatBlock(2, 1, 8000, 4) + U16(0), SoundResult::BufferFailed, SampleType::U8},
      {"no channels", FormatBlock(1, 0, 8000, 16), SoundResult::BufferFailed, SampleType::U8},
      {"rate 0", FormatBlock(1, 1, 0, 16), SoundResult::BufferFailed, SampleType::U8},
      {"block align not a frame", badAlign, SoundResult::BufferFailed, SampleType::U8},
  };
  for (const Case& c : cases) {
    SoundResult result = CreateFrom(Riff(Chunk("fmt ", c.format) + Chunk("data", std::string(24, '\x10'))));
    EXPECT_EQ(result, c.result) << c.name;
    if (result == SoundResult::Ok) {
      EXPECT_EQ(record.lastFormat.type, c.type) << c.name;
      EXPECT_EQ(sound->DataSize(), 24u) << c.name;
    }
  }
}

TEST_F(SoundManagerTest, DataCutInsideAFrameIsCompletedWithSilence) {
  struct Case {
    uint16_t channels, bits;
    std::string data;
    std::vector<uint8_t> pcm;
  };
  const std::vector<Case> cases = {
      {2, 8, "\x01\x02\x03", {1, 2, 3, 128}},
      {1, 16, "\x01\x02\x03", {1, 2, 3, 0}},
      {2, 16, "\x01\x02\x03\x04\x05", {1, 2, 3, 4, 5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(CreateFrom(Riff(Chunk("fmt ", FormatBlock(1, c.channels, 8000, c.bits)) + Chunk("data", c.data))),
              SoundResult::Ok);
    EXPECT_EQ(record.lastPcm, c.pcm) << c.channels << "x" << c.bits;
    EXPECT_EQ(sound->DataSize(), c.data.size());
  }
}

TEST_F(SoundManagerTest, RefusesWhatItCannotMake) {
  std::string good = PcmWave(1, 1000, 8, 0.1);
  SoundManager none;
  WriteTestFile("s.wav", good);
  EXPECT_EQ(none.Create("s.wav", 1, sound), SoundResult::NotInitialised);
  EXPECT_EQ(manager.Create("", 1, sound), SoundResult::InvalidArgument);
  EXPECT_EQ(CreateFrom(good, 0), SoundResult::InvalidArgument);
  EXPECT_EQ(CreateFrom(good, SoundManager::MaxBuffers + 1), SoundResult::InvalidArgument);
  EXPECT_EQ(manager.Create("missing.wav", 1, sound), SoundResult::LoadFailed);
  record.refuse = true;
  EXPECT_EQ(CreateFrom(good), SoundResult::BufferFailed);
  EXPECT_EQ(sound, nullptr);
}

TEST_F(SoundManagerTest, SoundWithTwoBuffersPlaysTheIdleOneFirst) {
  ASSERT_EQ(CreateFrom(PcmWave(1, 1000, 8, 1.0), 2), SoundResult::Ok);
  ASSERT_EQ(sound->BufferCount(), 2u);
  EXPECT_EQ(sound->GetBuffer(2), nullptr);
  EXPECT_TRUE(sound->Play());
  EXPECT_TRUE(sound->Play());
  EXPECT_TRUE(sound->GetBuffer(0)->IsPlaying());
  EXPECT_TRUE(sound->GetBuffer(1)->IsPlaying());
  sound->Stop();
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundManagerTest, LoopedSoundPlaysUntilStopped) {
  ASSERT_EQ(CreateFrom(PcmWave(1, 1000, 8, 1.0)), SoundResult::Ok);
  EXPECT_TRUE(sound->Play(CSound::PlayLooping));
  clock.Advance(10);
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  EXPECT_FALSE(sound->IsPlaying());
}

}  // namespace
