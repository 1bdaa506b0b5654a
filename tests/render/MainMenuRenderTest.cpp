// The real program's main menu on the offscreen driver, with a profile on disk: the menu
// background, the title, the six tabs with their pictures and captions, and the profile line.
#include "menus/MainMenu.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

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

}  // namespace
