#include "platform/AppWindow.h"
#include "support/GameDriver.h"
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

TEST(WindowTest, FullScreenThatCannotBeHadOpensAWindow) {
  GameDriver game;
  // A full-screen mode the virtual display does not offer.
  WriteTestFile("options.ini", std::string("\x01\x01\x01", 3));
  AppWindowRecord().width = 1000;
  AppWindowRecord().height = 700;
  ASSERT_EQ(game.Start(), 0);
  EXPECT_NE(AppWindowRecord().window, nullptr);
  EXPECT_FALSE(AppWindowRecord().fullScreen);
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  AppWindowRecord() = AppWindow{};
}

}  // namespace
