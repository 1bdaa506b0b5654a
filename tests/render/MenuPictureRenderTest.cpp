// The main menu in the real program, on a clock that reads as a long-running machine's does: the
// new game panel's picture of the chosen variant pulses, and behind the new-profile dialog the
// menu stays readable.
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/ProfileMenu.h"
#include "gfx/TextureManager.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int Brightness(uint32_t c) { return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255); }

// A steady clock's reading some weeks into a run anchored at the wall-clock time: seconds since
// 1970, far beyond what a float holds to a fraction.
constexpr double MachineSeconds = 1.8e9;

class MenuPictureRenderTest : public ::testing::Test {
 protected:
  void StartWithProfile() {
    {
      ProfileStore store;
      ResetProfileStore(store);
      ASSERT_TRUE(CreateProfile("Vera", store));
    }
    // Pictures registered under an earlier test's context would be bound unfilled in this one.
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
    game.clock.Set(MachineSeconds);
    ASSERT_EQ(game.Start(), 0);
    game.Frames(80);  // past the loading picture's fade
    menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    RequestStop(true);
    game.Finish();
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
  }
  void Click(Screen& screen, const char* name) {
    const ScreenButton& b = screen.Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(2);
  }
  // Brightest minus darkest pixel over a box: how well a text in it stands out.
  static int Contrast(const FrameImage& frame, int left, int top, int right, int bottom) {
    int low = 1000, high = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const int b = Brightness(frame.At(x, y));
        low = std::min(low, b);
        high = std::max(high, b);
      }
    return high - low;
  }

  GameDriver game;
  MainMenu* menu = nullptr;
};

TEST_F(MenuPictureRenderTest, TheChosenVariantsPicturePulses) {
  StartWithProfile();
  ASSERT_EQ(menu->OpenPanel(), static_cast<Screen*>(menu->NewGamePanel()));
  // The picture of the chosen variant, in the panel's row of three.
  auto picture = [&]() {
    FrameImage frame = game.CaptureFrame();
    std::vector<uint32_t> pixels;
    for (int y = 120; y < 248; y += 2)
      for (int x = 49; x < 649; x += 2) pixels.push_back(frame.At(x, y));
    return pixels;
  };
  const std::vector<uint32_t> first = picture();
  int changed = 0;
  for (int step = 0; step < 4; ++step) {
    game.Frames(6);  // a tenth of a second
    changed += picture() != first;
  }
  EXPECT_GE(changed, 3) << "the picture changes as its pulse runs";
}

TEST_F(MenuPictureRenderTest, TheMenuStaysReadableBehindTheNewProfileDialog) {
  StartWithProfile();
  // The tabs' captions and the profile line, clear of the dialog's box.
  const ScreenButton& credits = menu->Buttons.Button("Credits");
  auto tabContrast = [&](const FrameImage& frame) {
    return Contrast(frame, credits.x + 20, credits.y + 14, credits.x + credits.hitWidth - 20,
                    credits.y + credits.hitHeight - 14);
  };
  auto profileContrast = [&](const FrameImage& frame) { return Contrast(frame, 250, 730, 500, 760); };
  const FrameImage open = game.CaptureFrame();
  Click(*menu, "Profile");
  Click(*menu->ProfilePanel(), "New");
  ASSERT_TRUE(menu->NameDialogOpen());
  game.Frames(70);
  const FrameImage veiled = game.CaptureFrame();
  EXPECT_GE(tabContrast(veiled) * 100, tabContrast(open) * 35) << tabContrast(open) << " -> " << tabContrast(veiled);
  EXPECT_GE(profileContrast(veiled) * 100, profileContrast(open) * 35)
      << profileContrast(open) << " -> " << profileContrast(veiled);
  // Still a veil: the menu is dimmed, not shown as it was.
  EXPECT_LT(tabContrast(veiled), tabContrast(open) * 90 / 100);
  if (HasFailure()) veiled.SavePng(::testing::TempDir() + "new-profile-veil.png");
}

}  // namespace
