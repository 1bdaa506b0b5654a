#pragma once
// The menus under test: the build's Data in a scratch working directory, a manual clock, the null
// renderer, the English texts and fonts, a music back end that counts what it is asked, and a
// profile store holding one profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Clock.h"
#include "gfx/BitmapFont.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/RenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "text/TextTable.h"
#include "ui/Screen.h"
#include "ui/ScreenRequests.h"

struct MusicCounts {
  int loads = 0, plays = 0, halts = 0;
  std::string path;
  bool playing = false, finished = false;
};

class CountingMusicBackend final : public MusicBackend {
 public:
  explicit CountingMusicBackend(MusicCounts& counts) : c_(counts) {}
  bool Load(const std::string& path) override {
    ++c_.loads;
    c_.path = path;
    return true;
  }
  void Unload() override { c_.playing = false; }
  bool Play() override {
    ++c_.plays;
    c_.playing = true;
    return true;
  }
  void Halt() override {
    ++c_.halts;
    c_.playing = false;
  }
  bool IsPlaying() override { return c_.playing; }
  bool TakeFinished() override { return std::exchange(c_.finished, false); }

 private:
  MusicCounts& c_;
};

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    dir.LinkBuildData();
    SetRenderer(&backend);
    LoadFonts();
    TheTextTable().Clear();
    TheTextTable().Load("Data/Text/ENG/text.dat");
    ResetScreenRequests();
    SetAppWindow(AppWindow{});
    SetSoundOn(true);
    SetMusicOn(true);
    SetAudioDeviceMissingForTesting(false);
    TheMusicPlayer().SetBackend(std::make_unique<CountingMusicBackend>(music));
    ResetProfileStore();
    CreateProfile("Alice");
  }
  ~MenuTest() override {
    TheMusicPlayer().SetBackend(nullptr);
    ResetProfileStore();
    ResetScreenRequests();
    SetAppWindow(AppWindow{});
    TheTextTable().Clear();
    SetRenderer(nullptr);
  }

  void SetMoney(int32_t money) {
    Profile profile = TheProfileStore().currentProfile;
    profile.money = money;
    StoreCurrentProfile(profile);
    SaveProfile();
  }

  // A click as the window delivers it: the mouse moves there, then the left button goes down.
  static void Click(Screen& screen, int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
    screen.HandleMessage(Msg::MouseMove, 0, PackMousePosition(x, y));
    screen.HandleMessage(Msg::LeftButtonDown, 0, PackMousePosition(x, y));
  }
  static void MoveMouse(Screen& screen, int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
    screen.HandleMessage(Msg::MouseMove, 0, PackMousePosition(x, y));
  }

  // What the profile files on disk hold now.
  static ProfileStore Reloaded() {
    ProfileStore store;
    LoadProfile(store);
    return store;
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope{clock};
  NullRenderBackend backend;
  MusicCounts music;
};
