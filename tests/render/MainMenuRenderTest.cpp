// The real program's main menu on the offscreen driver, with a profile on disk: the menu
// background, the title, the six tabs with their pictures and captions, and the profile line.
#include "menus/MainMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ProfileMenu.h"
#include "audio/Sound.h"
#include "gfx/Frame.h"
#include "gfx/TextureManager.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

int Brightness(uint32_t c) { return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255); }

TEST(MainMenuRenderTest, TitleTabsAndProfileLine) {
  GameDriver game;
  {
    // A profile made before the start, as an earlier run would have left it.
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);  // the loading picture has faded
  ASSERT_NE(dynamic_cast<MainMenu*>(CurrentScreen.get()), nullptr);
  FrameImage frame = game.CaptureFrame();

  // Every tab: a green button picture; the enabled ones with a light caption in the middle.
  for (int i = 0; i < 6; ++i) {
    const int y = 185 + 90 * i;
    uint32_t edge = frame.At(735, y + 32);
    EXPECT_GT(int((edge >> 8) & 255), int(edge & 255)) << "tab " << i << " picture";
    int light = 0;
    for (int x = 780; x < 924; x += 2)
      if (Brightness(frame.At(x, y + 32)) > 3 * 180) ++light;
    // The first two are the unavailable and the open tab, drawn in translucent colours.
    if (i >= 2) {
      EXPECT_GT(light, 3) << "tab " << i << " caption";
    }
  }
  // The title's gold letters around (854, 90); the profile line's white text around (377, 745).
  int gold = 0;
  for (int x = 650; x < 1000; x += 3) {
    uint32_t c = frame.At(x, 100);
    if ((c & 255) > 150 && ((c >> 16) & 255) < 120) ++gold;
  }
  EXPECT_GT(gold, 10) << "the title";
  int white = 0;
  for (int x = 280; x < 480; ++x)
    if (Brightness(frame.At(x, 745)) > 3 * 200) ++white;
  EXPECT_GT(white, 10) << "the profile line";
  if (HasFailure()) frame.SavePng(::testing::TempDir() + "main-menu.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

// The profile list marks the current profile's row, whichever row is selected; a bankrupt current
// profile's frame says why no game can start and offers the fresh start.
TEST(MainMenuRenderTest, TheProfileListMarksTheCurrentProfile) {
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
    ASSERT_TRUE(CreateProfile("Oleg", store));  // current, the second row
    Profile oleg = store.currentProfile;
    oleg.money = 300;
    StoreCurrentProfile(oleg, store);
    SaveProfile(store);
  }
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->OpenPanel(), static_cast<Screen*>(menu->ProfilePanel())) << "bankrupt: the profile panel";
  EXPECT_EQ(menu->ProfilePanel()->Selection(), 0) << "the first row is selected";
  FrameImage frame = game.CaptureFrame();
  auto gold = [&](int row) {
    int n = 0;
    for (int y = 140 + 41 * row + 15; y <= 140 + 41 * row + 25; ++y)
      for (int x = 361; x <= 371; ++x) {
        const uint32_t c = frame.At(x, y);
        n += (c & 255) > 200 && ((c >> 8) & 255) > 150 && ((c >> 16) & 255) < 110;
      }
    return n;
  };
  EXPECT_EQ(gold(0), 0) << "the selected row is not the current profile";
  EXPECT_GT(gold(1), 20) << "the current profile's mark";
  EXPECT_TRUE(menu->ProfilePanel()->Buttons.Button("StartAgain").visible);
  int lit = 0;
  for (int x = 150; x < 590; x += 2) {
    const uint32_t c = frame.At(x, 594);
    lit += (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255) > 600;
  }
  EXPECT_GT(lit, 10) << "the line on the bankrupt profile";
  if (HasFailure()) frame.SavePng(::testing::TempDir() + "profile-list.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

// A taken name: the dialog stays open and a line in red under its frame says why.
TEST(MainMenuRenderTest, TheNewProfileDialogSaysWhenTheNameIsTaken) {
  GameDriver game;
  {
    ProfileStore store;
    ResetProfileStore(store);
    ASSERT_TRUE(CreateProfile("Vera", store));
  }
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  auto click = [&](Screen& screen, const char* name) {
    const ScreenButton& b = screen.Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(2);
  };
  click(*menu, "Profile");
  click(*menu->ProfilePanel(), "New");
  ASSERT_TRUE(menu->NameDialogOpen());
  game.Type("Vera");
  game.Frames(70);  // the veil has come in
  auto redUnderTheFrame = [](const FrameImage& frame) {
    int red = 0;
    for (int y = 462; y < 490; y += 2)
      for (int x = 150; x < 874; x += 2) {
        const uint32_t c = frame.At(x, y);
        const int r = int(c & 255), g = int((c >> 8) & 255), b = int((c >> 16) & 255);
        if (r > 150 && r - g > 60 && r - b > 60) ++red;
      }
    return red;
  };
  FrameImage before = game.CaptureFrame();
  EXPECT_EQ(redUnderTheFrame(before), 0) << "nothing to say yet";
  click(*menu->NameDialog(), "YES");
  ASSERT_TRUE(menu->NameDialogOpen()) << "the dialog stays open";
  FrameImage after = game.CaptureFrame();
  EXPECT_GT(redUnderTheFrame(after), 40) << "the message is drawn";
  if (HasFailure()) after.SavePng(::testing::TempDir() + "name-taken.png");
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

// A fresh start with one profile whose own card set is set 3, as in a new process: no picture of
// an earlier test's context is registered.
std::array<std::string, CardSetCount> StartWithCardSetThree(GameDriver& game) {
  std::array<std::string, CardSetCount> paths;
  {
    ProfileStore store;
    ResetProfileStore(store);
    EXPECT_TRUE(CreateProfile("Vera", store));
    store.params.cardSetIndex = 2;
    SaveProfile(store);
    paths = store.params.cardSetPaths;
  }
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  EXPECT_EQ(game.Start(), 0);
  return paths;
}

bool CardSetLoaded(int k) { return TheTextureManager().TexturesByName["CardSet" + std::to_string(k)] != 0; }

// Each preview's name holds the texture read from its own set's path.
void ExpectEverySetShowsItsOwnPicture(const std::array<std::string, CardSetCount>& paths) {
  TextureManager& textures = TheTextureManager();
  for (int k = 1; k <= CardSetCount; ++k) {
    EXPECT_TRUE(CardSetLoaded(k)) << "set " << k;
    EXPECT_EQ(textures.TexturesByName["CardSet" + std::to_string(k)], textures.TexturesByPath[paths[size_t(k - 1)]])
        << "set " << k;
  }
}

// The options panel's card sets are read neither for the menu's first frame nor during the
// loading picture's fade, but one a pass after it, the profile's own set first, and without
// a loading frame (the fade does not start again).
TEST(MainMenuRenderTest, OptionsPanelPicturesComeInOnceTheLoadingPictureHasFaded) {
  GameDriver game;
  const auto paths = StartWithCardSetThree(game);
  game.Frames(30);
  ASSERT_TRUE(LoadingPictureShown());
  for (int k = 1; k <= CardSetCount; ++k) EXPECT_FALSE(CardSetLoaded(k)) << "set " << k << " during the fade";
  for (int frames = 0; frames < 120 && !CardSetLoaded(3); ++frames) {
    ASSERT_TRUE(LoadingPictureShown()) << "the fade was over a pass ago";
    game.Frames(1);
  }
  ASSERT_TRUE(CardSetLoaded(3)) << "the profile's own set comes first";
  EXPECT_FALSE(CardSetLoaded(1)) << "one a pass";
  EXPECT_FALSE(LoadingPictureShown()) << "no loading frame";
  game.Frames(4);
  ExpectEverySetShowsItsOwnPicture(paths);
  EXPECT_FALSE(LoadingPictureShown());
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

// A panel opened before its pictures are in reads them as it is drawn: its first frame is the
// picture it keeps.
TEST(MainMenuRenderTest, OptionsPanelOpenedAtOnceShowsEveryCardSet) {
  GameDriver game;
  const auto paths = StartWithCardSetThree(game);
  game.Frames(1);
  // The loading picture is kept out of the frames compared below.
  TheTextureManager().TexturesByName["LoadingWait"] = 0;
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(CardSetLoaded(1));
  const ScreenButton& tab = menu->Buttons.Button("Options");
  game.Click(tab.x + tab.hitWidth / 2, tab.y + tab.hitHeight / 2);
  FrameImage first = game.CaptureFrame();
  ASSERT_EQ(menu->OpenPanel(), static_cast<Screen*>(menu->OptionsPanel()));
  ExpectEverySetShowsItsOwnPicture(paths);
  EXPECT_FALSE(menu->OptionsPanel()->LoadNextPreview()) << "nothing left to read";

  game.Frames(30);
  FrameImage later = game.CaptureFrame();
  EXPECT_EQ(first.rgba, later.rgba) << "the first frame of the panel lacks nothing";
  if (HasFailure()) {
    first.SavePng(::testing::TempDir() + "options-first.png");
    later.SavePng(::testing::TempDir() + "options-later.png");
  }
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

// Without a sound device the two switches and their labels are drawn greyed, a line under them
// says why, and the windowed switch looks as it always does.
TEST(MainMenuRenderTest, OptionsWithoutASoundDeviceGreyTheSwitchesAndSayWhy) {
  GameDriver game;
  StartWithCardSetThree(game);
  game.Frames(80);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  const ScreenButton& tab = menu->Buttons.Button("Options");
  game.Click(tab.x + tab.hitWidth / 2, tab.y + tab.hitHeight / 2);
  game.Frames(10);
  SetAudioDeviceMissingForTesting(false);  // whatever this machine has
  FrameImage with = game.CaptureFrame();
  SetAudioDeviceMissingForTesting(true);
  FrameImage without = game.CaptureFrame();
  SetAudioDeviceMissingForTesting(false);

  auto lightIn = [](const FrameImage& frame, int x0, int x1, int y0, int y1) {
    int light = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (Brightness(frame.At(x, y)) > 3 * 220) ++light;
    return light;
  };
  const int soundLabel[] = {160, 230, 652, 672};
  EXPECT_GT(lightIn(with, soundLabel[0], soundLabel[1], soundLabel[2], soundLabel[3]), 20) << "the sound label in white";
  EXPECT_EQ(lightIn(without, soundLabel[0], soundLabel[1], soundLabel[2], soundLabel[3]), 0) << "greyed";
  EXPECT_EQ(lightIn(with, 120, 620, 626, 642), 0) << "no line while there is a device";
  EXPECT_GT(lightIn(without, 120, 620, 626, 642), 50) << "the reason just above the switches";
  EXPECT_EQ(lightIn(with, 500, 600, 652, 672), lightIn(without, 500, 600, 652, 672)) << "windowed unchanged";
  if (HasFailure()) {
    with.SavePng(::testing::TempDir() + "options-with-sound.png");
    without.SavePng(::testing::TempDir() + "options-without-sound.png");
  }
  RequestStop(true);
}

// Typed through the window: a character the code page lacks is refused with a line in red under
// the frame, the name keeps what it had, and the field's right end shows the room left.
TEST(MainMenuRenderTest, TheNewProfileDialogSaysWhyACharacterIsRefused) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->NameDialogOpen());
  auto count = [](const FrameImage& frame, int x0, int x1, int y0, int y1, bool red) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint32_t c = frame.At(x, y);
        const int r = int(c & 255), g = int((c >> 8) & 255), b = int((c >> 16) & 255);
        if (red ? r > 150 && r - g > 60 && r - b > 60 : Brightness(c) > 3 * 120) ++n;
      }
    return n;
  };
  game.Type("Ann");
  game.Frames(2);
  FrameImage before = game.CaptureFrame();
  game.Type("\xE4\xB8\xAD");  // a Chinese character
  game.Frames(2);
  FrameImage after = game.CaptureFrame();
  EXPECT_EQ(menu->NameDialog()->EnteredName(), "Ann");
  EXPECT_EQ(menu->NameDialog()->Shown(), MakeNewProfileMenu::Notice::NotInCodePage);
  EXPECT_EQ(count(before, 150, 874, 462, 490, true), 0) << "nothing to say yet";
  EXPECT_GT(count(after, 150, 874, 462, 490, true), 40) << "the refusal is drawn";
  EXPECT_GT(count(before, 740, 856, 328, 350, false), 10) << "the room left at the field's end";
  if (HasFailure()) {
    before.SavePng(::testing::TempDir() + "name-before.png");
    after.SavePng(::testing::TempDir() + "name-refused.png");
  }
  RequestStop(true);
}

}  // namespace
