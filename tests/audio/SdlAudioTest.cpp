// The mixer path, in real time on SDL's dummy audio driver. A channel can report "not playing" up
// to about 50 ms before its sound's nominal end, so time bounds allow for that.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "WaveBytes.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Log.h"
#include "platform/Messages.h"
#include "platform/SdlMusicBackend.h"
#include "platform/SdlSoundSystem.h"
#include "support/TempDir.h"

using namespace wavebytes;
using Seconds = std::chrono::duration<double>;

namespace {

constexpr double EarlyEnd = 0.07;

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::create_directories("Data/Sounds");
    std::filesystem::create_directories("Data/Music");
  }
  void TearDown() override {
    TheSoundSlots().Clear();
    TheSoundManager().SetSystem(nullptr);
    TheMusicPlayer().SetBackend(nullptr);
    Log::SetEnabledForTesting(POKER_LOG_ENABLED);
    Log::ResetHeaderForTesting();
  }

  ScopedTempDir dir;
};

std::string FloatWave(uint16_t channels, uint32_t rate, double seconds) {
  uint32_t frames = uint32_t(rate * seconds);
  std::string format = U16(3) + U16(channels) + U32(rate) + U32(rate * channels * 4) + U16(channels * 4) + U16(32);
  return Riff(Chunk("fmt ", format + U16(0)) + Chunk("data", std::string(size_t(frames) * channels * 4, '\0')));
}

// Waits for a music event message in SDL's queue; false after `timeout` seconds.
bool WaitForMusicEvent(double timeout) {
  auto start = std::chrono::steady_clock::now();
  while (Seconds(std::chrono::steady_clock::now() - start).count() < timeout) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_USEREVENT && event.user.code == int(Msg::MusicEvent)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void DrainEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

TEST(MixerVolumeTest, HundredthsOfADecibelToMixerVolume) {
  struct Case {
    int volume, mixer;
  };
  for (Case c : {Case{0, 128}, Case{500, 128}, Case{-600, 64}, Case{-2000, 13}, Case{-4000, 1}, Case{-10000, 0},
                 Case{-12000, 0}}) {
    EXPECT_EQ(MixerVolumeOf(c.volume), c.mixer) << c.volume;
  }
}

TEST_F(SdlAudioTest, EveryFormatPlaysForItsOwnLength) {
  struct Case {
    const char* file;
    std::string bytes;
    double seconds;
  };
  const std::vector<Case> cases = {
      {"u8.wav", PcmWave(1, 11025, 8, 0.30), 0.30},   {"s16.wav", PcmWave(2, 22050, 16, 0.40), 0.40},
      {"s16m.wav", PcmWave(1, 44100, 16, 0.25), 0.25}, {"s24.wav", PcmWave(2, 48000, 24, 0.35), 0.35},
      {"f32.wav", FloatWave(2, 32000, 0.30), 0.30},
  };
  for (const Case& c : cases) ASSERT_TRUE(WriteTestFile(std::string("Data/Sounds/") + c.file, c.bytes));
  std::unique_ptr<SoundSystem> system = CreateSdlSoundSystem();
  ASSERT_NE(system, nullptr);
  SoundManager manager(std::move(system));
  SoundSlots slots;

  auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < cases.size(); ++i) ASSERT_EQ(slots.PlaySound(manager, cases[i].file), int(i));
  std::vector<double> ended(cases.size(), -1);
  size_t running = cases.size();
  while (running > 0) {
    double now = Seconds(std::chrono::steady_clock::now() - start).count();
    ASSERT_LT(now, 4.0) << "sounds never ended";
    for (size_t i = 0; i < cases.size(); ++i) {
      if (ended[i] < 0 && !slots.Slot(int(i))->IsPlaying()) {
        ended[i] = now;
        --running;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_GE(ended[i], cases[i].seconds - EarlyEnd) << cases[i].file;
    EXPECT_LE(ended[i], cases[i].seconds + 1.0) << cases[i].file;
  }
  // Every slot has finished, so the next sound takes the first again.
  EXPECT_EQ(slots.PlaySound(manager, "u8.wav"), 0);
}

TEST_F(SdlAudioTest, ThirtyThirdSoundReusesTheChannelOfSlotZero) {
  ASSERT_TRUE(WriteTestFile("Data/Sounds/long.wav", PcmWave(2, 22050, 16, 2.0)));
  std::unique_ptr<SoundSystem> system = CreateSdlSoundSystem();
  ASSERT_NE(system, nullptr);
  SoundManager manager(std::move(system));
  SoundSlots slots;
  for (int i = 0; i < SoundSlots::Count; ++i) ASSERT_EQ(slots.PlaySound(manager, "long.wav"), i);
  EXPECT_EQ(slots.PlaySound(manager, "long.wav"), 0);
  for (int i = 0; i < SoundSlots::Count; ++i) EXPECT_TRUE(slots.Slot(i)->IsPlaying()) << i;
}

TEST_F(SdlAudioTest, InitSoundOpensTheMixer) {
  ASSERT_TRUE(WriteTestFile("Data/Sounds/click.wav", PcmWave(2, 22050, 16, 0.5)));
  InitSound(nullptr);
  ASSERT_NE(TheSoundManager().System(), nullptr);
  EXPECT_FALSE(AudioDeviceMissing());
  PlaySound("click.wav");
  ASSERT_NE(TheSoundSlots().Slot(0), nullptr);
  EXPECT_TRUE(TheSoundSlots().Slot(0)->IsPlaying());
  MuteSounds();
  EXPECT_EQ(TheSoundSlots().Slot(0)->GetBuffer(0)->Volume(), SilentVolume);
  EXPECT_FALSE(IsSoundOn());
  SetSoundOn(true);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceTheGameGoesOnSilent) {
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "the audio driver is already chosen in this process";
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  ASSERT_TRUE(WriteTestFile("Data/Sounds/click.wav", PcmWave(1, 22050, 16, 0.5)));

  InitSound(nullptr);
  PlaySound("click.wav");
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

  EXPECT_NE(ReadTestFile("file.log").find("Can't initialize SoundManager"), std::string::npos);
  EXPECT_TRUE(AudioDeviceMissing()) << "the options must learn of it";
  SetAudioDeviceMissingForTesting(false);
  ASSERT_NE(TheSoundSlots().Slot(0), nullptr);
  EXPECT_TRUE(TheSoundSlots().Slot(0)->IsPlaying());
}

TEST_F(SdlAudioTest, FinishedTrackPushesTheMusicEventAndPlaysAgain) {
  // The mixer recognises a wave file by its contents whatever its name says.
  ASSERT_TRUE(WriteTestFile("Data/Music/Track1.mp3", PcmWave(2, 22050, 16, 0.2)));
  ASSERT_TRUE(WriteTestFile("Data/Sounds/click.wav", PcmWave(2, 22050, 16, 0.1)));
  std::unique_ptr<MusicBackend> backend = CreateSdlMusicBackend();
  ASSERT_NE(backend, nullptr);
  MusicBackend& music = *backend;
  MusicPlayer player(std::move(backend));
  DrainEvents();

  // The sound effects share the device; letting them go must not close it under the music.
  {
    SoundManager manager(CreateSdlSoundSystem());
    SoundSlots slots;
    player.PlayTrack(1);
    EXPECT_EQ(slots.PlaySound(manager, "click.wav"), 0);
  }
  ASSERT_TRUE(player.HasTrack());
  EXPECT_TRUE(music.IsPlaying());

  ASSERT_TRUE(WaitForMusicEvent(3.0));
  EXPECT_FALSE(music.IsPlaying());
  player.HandleMusicEvents();
  EXPECT_TRUE(music.IsPlaying());

  // A halt reports an end at once, on this thread; the player must not take it for one.
  DrainEvents();
  player.HaltMusic();
  ASSERT_TRUE(WaitForMusicEvent(0.5));
  player.HandleMusicEvents();
  EXPECT_FALSE(music.IsPlaying());
  player.ReleaseMusic();
}

TEST_F(SdlAudioTest, ASecondInitMusicKeepsTheEndOfTrackReport) {
  ASSERT_TRUE(WriteTestFile("Data/Music/Track1.mp3", PcmWave(2, 22050, 16, 0.15)));
  InitMusic(nullptr);
  InitMusic(nullptr);
  DrainEvents();
  PlayTrack(1);
  ASSERT_TRUE(TheMusicPlayer().Backend()->IsPlaying());
  ASSERT_TRUE(WaitForMusicEvent(3.0));
  HandleMusicEvents();
  EXPECT_TRUE(TheMusicPlayer().Backend()->IsPlaying());
}

TEST_F(SdlAudioTest, UnplayableTrackIsLogged) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  ASSERT_TRUE(WriteTestFile("Data/Music/Track1.mp3", "no music here"));
  std::unique_ptr<MusicBackend> backend = CreateSdlMusicBackend();
  ASSERT_NE(backend, nullptr);
  MusicPlayer player(std::move(backend));
  player.PlayTrack(1);
  player.PlayTrack(2);
  EXPECT_FALSE(player.HasTrack());
  std::string log = ReadTestFile("file.log");
  EXPECT_NE(log.find("Can't play music file: Data/Music/Track1.mp3"), std::string::npos) << log;
  EXPECT_NE(log.find("Can't play music file: Data/Music/Track2.mp3"), std::string::npos) << log;
}

}  // namespace
