#include "audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/SilentMusicBackend.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "support/TempDir.h"

namespace {

// Behaves like the mixer: a halt of a playing track reports an end at once, as the mixer's hook
// does; EndTrack() is the track running out on its own.
struct FakeMusic {
  int loads = 0, plays = 0, halts = 0, unloads = 0;
  std::string path;
  bool loaded = false, playing = false, finished = false;
  bool failLoad = false;
};

class FakeMusicBackend final : public MusicBackend {
 public:
  explicit FakeMusicBackend(FakeMusic& state) : s_(state) {}
  bool Load(const std::string& path) override {
    Unload();
    ++s_.loads;
    s_.path = path;
    s_.loaded = !s_.failLoad;
    return s_.loaded;
  }
  void Unload() override {
    if (!s_.loaded) return;
    ++s_.unloads;
    Halt();
    s_.loaded = false;
  }
  bool Play() override {
    ++s_.plays;
    s_.playing = s_.loaded;
    return s_.playing;
  }
  void Halt() override {
    ++s_.halts;
    if (s_.playing) s_.finished = true;
    s_.playing = false;
  }
  bool IsPlaying() override { return s_.playing; }
  bool TakeFinished() override { return std::exchange(s_.finished, false); }

 private:
  FakeMusic& s_;
};

class MusicPlayerTest : public ::testing::Test {
 protected:
  void EndTrack() {
    music.playing = false;
    music.finished = true;
  }

  FakeMusic music;
  MusicPlayer player{std::make_unique<FakeMusicBackend>(music)};
};

TEST_F(MusicPlayerTest, PlayTrackBuildsAndRunsTheTrack) {
  player.PlayTrack(1);
  EXPECT_EQ(music.path, "Data/Music/Track1.mp3");
  EXPECT_TRUE(player.HasTrack());
  EXPECT_TRUE(music.playing);
}

TEST_F(MusicPlayerTest, EndOfTrackRebuildsAndReplaysItOnce) {
  player.PlayTrack(1);
  EndTrack();
  player.HandleMusicEvents();
  EXPECT_EQ(music.loads, 2);
  EXPECT_TRUE(music.playing);
  // A second look (the menu's own) finds nothing more to do.
  player.HandleMusicEvents();
  EXPECT_EQ(music.loads, 2);
}

TEST_F(MusicPlayerTest, HaltStopOrReleaseIsNoEndOfTrack) {
  struct Case {
    const char* name;
    void (MusicPlayer::*interrupt)();
  };
  for (Case c : {Case{"halt", &MusicPlayer::HaltMusic}, Case{"stop", &MusicPlayer::StopMusic},
                 Case{"release", &MusicPlayer::ReleaseMusic}}) {
    music = FakeMusic{};
    player.SetMusicOn(true);
    player.PlayTrack(1);
    (player.*c.interrupt)();
    player.HandleMusicEvents();
    EXPECT_EQ(music.loads, 1) << c.name;
    EXPECT_FALSE(music.playing) << c.name;
  }
}

TEST_F(MusicPlayerTest, EndReportedBeforeAHaltIsDropped) {
  player.PlayTrack(1);
  EndTrack();
  player.HaltMusic();
  player.HandleMusicEvents();
  EXPECT_EQ(music.loads, 1);
}

TEST_F(MusicPlayerTest, MusicOffBuildsTheTrackButNeverRunsIt) {
  player.SetMusicOn(false);
  player.PlayTrack(1);
  EXPECT_TRUE(player.HasTrack());
  EXPECT_EQ(music.plays, 0);
  player.HandleMusicEvents();
  EXPECT_FALSE(music.playing);

  player.StartMusic();
  EXPECT_TRUE(player.IsMusicOn());
  EXPECT_TRUE(music.playing);
  EXPECT_EQ(music.loads, 1);
}

TEST_F(MusicPlayerTest, TogglingRunsTheSameTrackWithoutARebuild) {
  player.PlayTrack(1);
  player.StopMusic();
  EXPECT_FALSE(player.IsMusicOn());
  EXPECT_FALSE(music.playing);
  player.StopMusic();
  player.StartMusic();
  EXPECT_TRUE(music.playing);
  player.StartMusic();
  EXPECT_EQ(music.plays, 2);
  EXPECT_EQ(music.loads, 1);
  EXPECT_EQ(music.unloads, 0);
}

TEST_F(MusicPlayerTest, SwitchAloneTouchesNoPlayback) {
  player.PlayTrack(1);
  player.SetMusicOn(false);
  EXPECT_TRUE(music.playing);
  EXPECT_FALSE(player.IsMusicOn());
}

TEST_F(MusicPlayerTest, PlayTrackReseedsTheRandomGeneratorFromTheTickCount) {
  ManualClock clock;
  clock.Set(1234.567);
  ScopedClock use(clock);
  SeedRandom(clock.TickCount());
  int expected[3] = {NextRandom(), NextRandom(), NextRandom()};
  SeedRandom(99);
  player.PlayTrack(1);
  for (int value : expected) EXPECT_EQ(NextRandom(), value);
}

TEST_F(MusicPlayerTest, WithoutABackEndOnlyTheSwitchWorks) {
  MusicPlayer bare;
  bare.PlayTrack(1);
  bare.StopMusic();
  bare.StartMusic();
  bare.HandleMusicEvents();
  EXPECT_FALSE(bare.HasTrack());
  EXPECT_TRUE(bare.IsMusicOn());
}

TEST(SilentMusicTest, MissingTrackIsLoggedAndPlaysNothing) {
  ScopedTempDir dir;
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  auto* backend = new SilentMusicBackend;
  MusicPlayer player{std::unique_ptr<MusicBackend>(backend)};

  player.PlayTrack(1);
  EXPECT_FALSE(player.HasTrack());
  EXPECT_FALSE(backend->IsPlaying());
  EXPECT_NE(ReadTestFile("file.log").find("Can't play music file: Data/Music/Track1.mp3"), std::string::npos);

  std::filesystem::create_directories("Data/Music");
  WriteTestFile("Data/Music/Track1.mp3", "not really music");
  player.PlayTrack(1);
  EXPECT_TRUE(player.HasTrack());
  EXPECT_TRUE(backend->IsPlaying());
  Log::SetEnabledForTesting(POKER_LOG_ENABLED);
  Log::ResetHeaderForTesting();
}

}  // namespace
