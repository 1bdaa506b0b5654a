#include "audio/SoundSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RecordingSoundSystem.h"
#include "WaveBytes.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "support/TempDir.h"

namespace {

// Every test sound lasts exactly one second on the manual clock: 1000 frames of 8-bit mono at
// 1000 Hz.
class SoundSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories("Data/Sounds");
    ASSERT_TRUE(WriteTestFile("Data/Sounds/one.wav", wavebytes::PcmWave(1, 1000, 8, 1.0)));
  }
  void TearDown() override {
    Log::SetEnabledForTesting(POKER_LOG_ENABLED);
    Log::ResetHeaderForTesting();
  }

  int Play() { return slots.PlaySound(manager, "one.wav"); }
  bool Recorded(const std::string& event) const {
    return std::find(record.events.begin(), record.events.end(), event) != record.events.end();
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock useClock{clock};
  SoundRecord record;
  SoundManager manager{std::make_unique<RecordingSoundSystem>(record)};
  SoundSlots slots;
};

TEST_F(SoundSlotsTest, ThirtyThirdSoundTakesSlotZeroAndStopsTheSoundThere) {
  for (int i = 0; i < SoundSlots::Count; ++i) ASSERT_EQ(Play(), i);
  record.events.clear();

  EXPECT_EQ(Play(), 0);
  EXPECT_EQ(record.events, (std::vector<std::string>{"stop 1", "destroy 1", "play 33"}));
  EXPECT_EQ(BufferId(slots.Slot(0)), 33);
  for (int i = 1; i < SoundSlots::Count; ++i) EXPECT_EQ(BufferId(slots.Slot(i)), i + 1);
}

TEST_F(SoundSlotsTest, FinishedSlotIsRecycledFirst) {
  EXPECT_EQ(Play(), 0);  // ends at 1.0 s
  clock.Advance(0.5);
  EXPECT_EQ(Play(), 1);  // ends at 1.5 s
  clock.Advance(0.6);
  EXPECT_EQ(Play(), 0);
  EXPECT_TRUE(Recorded("destroy 1"));
  EXPECT_FALSE(Recorded("destroy 2"));
  EXPECT_EQ(Play(), 2);
}

TEST_F(SoundSlotsTest, SoundOffStillPlaysSilentlyAndHoldsItsSlot) {
  slots.SetSoundOn(false);
  EXPECT_EQ(Play(), 0);
  EXPECT_TRUE(slots.Slot(0)->IsPlaying());
  EXPECT_EQ(slots.Slot(0)->GetBuffer(0)->Volume(), SilentVolume);
  clock.Advance(0.9);
  EXPECT_EQ(Play(), 1);
  clock.Advance(0.2);
  EXPECT_EQ(Play(), 0);
}

TEST_F(SoundSlotsTest, MuteAndUnmuteSetEveryLoadedSoundAndTheSwitch) {
  Play();
  Play();
  slots.MuteSounds();
  EXPECT_FALSE(slots.IsSoundOn());
  Play();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slots.Slot(i)->GetBuffer(0)->Volume(), SilentVolume) << i;

  slots.UnmuteSounds();
  EXPECT_TRUE(slots.IsSoundOn());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slots.Slot(i)->GetBuffer(0)->Volume(), FullVolume) << i;

  // The switch alone leaves the volumes.
  slots.SetSoundOn(false);
  EXPECT_EQ(slots.Slot(0)->GetBuffer(0)->Volume(), FullVolume);
}

TEST_F(SoundSlotsTest, FailuresAreLoggedAndPlayNothing) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  std::string badFile = wavebytes::Riff(wavebytes::Chunk("fmt ", wavebytes::FormatBlock(1, 1, 1000, 8)));
  ASSERT_TRUE(WriteTestFile("Data/Sounds/nodata.wav", badFile));
  SoundManager uninitialised;

  EXPECT_EQ(slots.PlaySound(manager, "missing.wav"), -1);
  EXPECT_EQ(slots.PlaySound(manager, "nodata.wav"), -1);
  EXPECT_EQ(slots.PlaySound(uninitialised, "one.wav"), -1);
  EXPECT_EQ(record.created, 0);

  std::string log = ReadTestFile("file.log");
  for (const char* file : {"missing.wav", "nodata.wav", "one.wav"}) {
    EXPECT_NE(log.find(std::string("Can't Loading the wave file into a DirectSound buffer Data/Sounds/") + file),
              std::string::npos)
        << log;
  }
}

TEST_F(SoundSlotsTest, ClearReleasesEverySound) {
  Play();
  Play();
  slots.Clear();
  EXPECT_TRUE(Recorded("destroy 1"));
  EXPECT_TRUE(Recorded("destroy 2"));
  EXPECT_EQ(slots.Slot(0), nullptr);
  EXPECT_EQ(Play(), 0);
}

}  // namespace
