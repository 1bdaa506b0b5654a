#include "base/CodePage.h"
#include "menus/MainMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "platform/AppWindow.h"
#include "platform/MessageBox.h"
#include "platform/PictureFit.h"
#include "platform/Process.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "text/TextTable.h"
#include "ui/Screen.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowTest, ClosingTheWindowEndsTheLoopWithCodeZeroAndWritesTheSettings) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  ASSERT_NE(AppWindowRecord().window, nullptr);
  game.Frames(3);
  EXPECT_TRUE(game.Running());
  game.CloseWindow();
  game.Frames(1);
  EXPECT_FALSE(game.Running());
  EXPECT_EQ(AppWindowRecord().window, nullptr) << "the close handling destroys the window at once";
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x00", 3));
}

TEST(WindowTest, MouseInAResizedWindowMapsToLogicalUnits) {
  GameDriver game;
  ASSERT_EQ(game.Start(), 0);
  SDL_Window* window = static_cast<SDL_Window*>(AppWindowRecord().window);
  SDL_SetWindowSize(window, 512, 384);
  game.Frames(2);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  ASSERT_EQ(w, 512);
  ASSERT_EQ(h, 384);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 100;
  e.motion.y = 50;
  SDL_PushEvent(&e);
  game.Frames(1);
  EXPECT_EQ(MouseX, 200);
  EXPECT_EQ(MouseY, 100);
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(WindowTest, FullScreenThatCannotBeHadRunsInAWindowAndKeepsThePlayersChoice) {
  GameDriver game;
  WriteTestFile("options.ini", std::string("\x01\x00\x01", 3));
  PlatformRefuseFullScreen(true);
  int started = game.Start();
  PlatformRefuseFullScreen(false);
  ASSERT_EQ(started, 0);
  EXPECT_NE(AppWindowRecord().window, nullptr) << "the game starts in a window";
  EXPECT_FALSE(AppWindowRecord().shownFullScreen);
  int w = 0, h = 0;
  PlatformGetWindowSize(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  game.Frames(3);
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x00\x01", 3)) << "the player still asks for full screen";
}

// The picture keeps its shape between black bars, and a click at a button's centre presses it:
// full screen on the virtual display's own mode (1280 by 1024, which has no 1024 by 768 mode), and
// a window the player drags to 16:9.
TEST(WindowTest, OtherShapesShowThePictureBetweenBarsAndTakeItsClicks) {
  struct Case {
    const char* name;
    bool fullScreen;
    int resizeWidth, resizeHeight;  // 0: not resized
    int width, height;              // the drawable then
  } cases[] = {
      {"full screen", true, 0, 0, 1280, 1024},
      {"a window resized to 16:9", false, 1280, 720, 1280, 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDriver game;
    const std::string options = c.fullScreen ? std::string("\x01\x01\x01", 3) : std::string("\x01\x01\x00", 3);
    WriteTestFile("options.ini", options);
    ASSERT_EQ(game.Start(), 0);
    EXPECT_EQ(AppWindowRecord().shownFullScreen, c.fullScreen);
    if (c.resizeWidth > 0)
      SDL_SetWindowSize(static_cast<SDL_Window*>(AppWindowRecord().window), c.resizeWidth, c.resizeHeight);
    game.Frames(70);
    FrameImage frame = game.CaptureFrame();
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    auto pixel = [&](int x, int y) {
      const unsigned char* p = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
      return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    };
    // The picture's edges, one pixel in, are drawn; the bars beyond them are black.
    const PictureRect r = FitPicture(c.width, c.height, 1024, 768);
    ASSERT_TRUE(r.x > 0 || r.y > 0) << "this shape has bars";
    const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
    for (int x = r.x; x <= right; x += 7) {
      EXPECT_NE(pixel(x, r.y), 0u) << "picture's top edge at " << x;
      EXPECT_NE(pixel(x, bottom), 0u) << "picture's bottom edge at " << x;
      if (r.y > 0) {
        EXPECT_EQ(pixel(x, r.y - 1) | pixel(x, 0) | pixel(x, bottom + 1) | pixel(x, c.height - 1), 0u)
            << "bars above and below at " << x;
      }
    }
    for (int y = r.y; y <= bottom; y += 7) {
      EXPECT_NE(pixel(r.x, y), 0u) << "picture's left edge at " << y;
      EXPECT_NE(pixel(right, y), 0u) << "picture's right edge at " << y;
      if (r.x > 0) {
        EXPECT_EQ(pixel(r.x - 1, y) | pixel(0, y) | pixel(right + 1, y) | pixel(c.width - 1, y), 0u)
            << "bars left and right at " << y;
      }
    }
    if (HasFailure()) frame.SavePng(::testing::TempDir() + "shape-" + std::to_string(c.width) + ".png");

    // The first start opens the new-profile dialog: a name and a click at "YES" make the profile.
    auto* menu = dynamic_cast<MainMenu*>(CurrentScreen.get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->NameDialogOpen());
    game.Type("Ann");
    game.Frames(2);
    const ScreenButton& yes = menu->NameDialog()->Buttons.Button("YES");
    game.Click(yes.x + yes.hitWidth / 2, yes.y + yes.hitHeight / 2);
    game.Frames(2);
    EXPECT_FALSE(menu->NameDialogOpen()) << "the click at the button's centre pressed it";
    EXPECT_EQ(TheProfileStore().profiles.size(), 1u);
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(ReadTestFile("options.ini"), options);
  }
}

struct ShownMessage {
  std::string title, text;
  int count = 0;
};
ShownMessage LastMessage;
void RecordMessage(const std::string& title, const std::string& text) {
  LastMessage.title = title;
  LastMessage.text = text;
  ++LastMessage.count;
}

TEST(WindowTest, ARelaunchThatCannotStartSaysSoInAMessageBox) {
  struct Case {
    const char* program;
    bool boxShown;
  } cases[] = {
      {"/nonexistent/poker", true},
      {"/bin/true", false},
  };
  PlatformSetMessageBoxHandler(RecordMessage);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    LastMessage = ShownMessage{};
    GameDriver game;
    ASSERT_EQ(game.Start(), 0);
    game.Frames(2);
    SetRelaunchProgram(c.program);
    RelaunchRequested = true;
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
    if (c.boxShown) {
      ASSERT_EQ(LastMessage.count, 1);
      EXPECT_EQ(LastMessage.title, Cp1251ToUtf8(TheTextTable().GetText("RelaunchFailedTitle")));
      EXPECT_EQ(LastMessage.text, Cp1251ToUtf8(TheTextTable().GetText("RelaunchFailed")));
      EXPECT_FALSE(LastMessage.text.empty()) << "the game's own text says it";
    } else {
      EXPECT_EQ(LastMessage.count, 0) << "a new copy started: nothing to say";
    }
  }
  SetRelaunchProgram("");
  PlatformSetMessageBoxHandler(nullptr);
}

}  // namespace
