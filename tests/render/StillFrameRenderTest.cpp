// The real program on the offscreen driver: a screen whose picture does not change is not
// presented again, an animation is presented frame after frame, and input that changes the
// picture is shown in the next frame.
#include "menus/MainMenu.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "support/GameDriver.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

// The main menu of a profile made before the start, on its options panel (nothing there moves),
// the loading picture long faded.
class StillMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      ProfileStore store;
      ResetProfileStore(store);
      ASSERT_TRUE(CreateProfile("Vera", store));
    }
    ASSERT_EQ(game.Start(), 0);
    game.Frames(80);
    ASSERT_NE(dynamic_cast<MainMenu*>(CurrentScreen.get()), nullptr);
    game.Click(852, 397);  // the "Options" tab
    game.Frames(2);
    game.MoveMouse(20, 20);
    game.Frames(30);
  }
  void TearDown() override {
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
  }

  // Frames presented during `count` further passes.
  int PresentsDuring(int count) {
    int before = game.Presents();
    game.Frames(count);
    return game.Presents() - before;
  }

  GameDriver game;
};

TEST_F(StillMenuTest, AStillMenuIsNotPresentedAgain) {
  EXPECT_EQ(PresentsDuring(60), 0);
  // Asked for, the frame is still there to read, and it is the menu.
  FrameImage frame = game.CaptureFrame();
  uint32_t tab = frame.At(735, 185 + 90 * 5 + 32);
  EXPECT_GT(int((tab >> 8) & 255), int(tab & 255)) << "the green tab picture";
}

TEST_F(StillMenuTest, AnAnimationIsPresentedEveryFrameWhileItRuns) {
  game.Click(852, 185 + 90 * 5 + 32);  // "Quit": the veil darkens over a second
  game.Frames(1);
  ASSERT_TRUE(static_cast<MainMenu*>(CurrentScreen.get())->QuitDialogOpen());
  EXPECT_EQ(PresentsDuring(30), 30);
  // At full strength the veil stands still again.
  game.Frames(60);
  EXPECT_EQ(PresentsDuring(30), 0);
}

TEST_F(StillMenuTest, InputThatChangesThePictureIsShownInTheNextFrame) {
  FrameImage before = game.CaptureFrame();
  game.MoveMouse(852, 185 + 90 * 4 + 32);  // over "Credits": its caption lights up
  EXPECT_EQ(PresentsDuring(1), 1);
  FrameImage hovered = game.CaptureFrame();
  EXPECT_NE(before.rgba, hovered.rgba);
  // A move that changes nothing on screen presents nothing.
  game.MoveMouse(853, 185 + 90 * 4 + 33);
  EXPECT_EQ(PresentsDuring(1), 0);
}

// A pulsing picture (the chosen game on the new game panel, the current profile's row on the
// profile panel) is presented only when its size has visibly changed, not every frame.
TEST_F(StillMenuTest, APulsingPictureIsPresentedOnlyWhenItsSizeChanges) {
  for (int tab : {1, 3}) {  // "New Game", "Profile"
    game.Click(852, 185 + 90 * tab + 32);
    game.Frames(2);
    game.MoveMouse(20, 20);
    game.Frames(2);
    int shown = PresentsDuring(120);
    EXPECT_GT(shown, 10) << "tab " << tab << ": the picture still pulses";
    EXPECT_LT(shown, 45) << "tab " << tab << ": two seconds of pulse";
  }
}

// A computer shows the table before it thinks; the rest of that pass is shown by the next one,
// so no pass fills the window twice.
TEST_F(StillMenuTest, NoPassAtTheTablePresentsMoreThanOneFrame) {
  game.Click(852, 307);  // back to the new game panel
  game.Frames(2);
  Screen* panel = static_cast<MainMenu*>(CurrentScreen.get())->OpenPanel();
  const ScreenButton& start = panel->Buttons.Button("Start");
  game.Click(start.x + start.hitWidth / 2, start.y + start.hitHeight / 2);
  game.Frames(3);
  auto* table = dynamic_cast<TheGame*>(CurrentScreen.get());
  ASSERT_NE(table, nullptr);
  for (int i = 0; i < 300 && !table->Buttons.Button("Deal").visible; ++i) game.Frames(1);
  const ScreenButton& deal = table->Buttons.Button("Deal");
  ASSERT_TRUE(deal.visible);
  game.Click(deal.x + deal.hitWidth / 2, deal.y + deal.hitHeight / 2);
  bool thinkingSeen = false;
  int moving = 0;
  for (int pass = 0; pass < 600; ++pass) {
    int shown = PresentsDuring(1);
    ASSERT_LE(shown, 1) << "pass " << pass;
    moving += shown;
    for (const Player& seat : table->table.players) thinkingSeen = thinkingSeen || seat.thinking;
  }
  EXPECT_TRUE(thinkingSeen) << "a computer decided";
  EXPECT_GT(moving, 60) << "the dealt cards flew frame by frame";
}

}  // namespace

namespace {

TEST(FrameWaitTest, AMessageWaitingEndsTheWaitAndStaysForThePump) {
  ASSERT_TRUE(PlatformInitVideo());
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  PlatformPostMessage(Msg::MusicEvent, 7, 9);
  PlatformWaitForFrameOrMessage();
  std::vector<Message> messages;
  PlatformPollMessages(messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, Msg::MusicEvent);
  EXPECT_EQ(messages[0].wParam, 7u);
}

}  // namespace
