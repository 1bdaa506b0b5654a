// The replay table in a real window: a hand chosen from the list opens paused at its first step
// and stays there until Play; the replay's own speed, changed with its button, is kept in
// settings.ini and holds when the program starts again.
#include "cards/TablePace.h"
#include "handhistory/ReplayChoice.h"
#include "menus/HandListMenu.h"
#include "menus/MainMenu.h"
#include "menus/ProfileMenu.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "settings/PlayerSettings.h"
#include "support/GameDriver.h"
#include "support/SampleHands.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

MainMenu* Menu() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); }
ReplayScreen* Replay() { return dynamic_cast<ReplayScreen*>(CurrentScreen.get()); }

void Click(GameDriver& game, Screen& screen, const char* name) {
  const ScreenButton& b = screen.Buttons.Button(name);
  game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
  game.Frames(2);
}

// Vera's profile and one hand of hers on disk, in the folder the game starts in.
void VeraWithAHand() {
  ProfileStore store;
  ResetProfileStore(store);
  ASSERT_TRUE(CreateProfile("Vera", store));
  std::filesystem::create_directories(HandHistoryDirectory());
  ASSERT_TRUE(WriteTestFile(HandHistoryDirectory() + "/" + HandHistoryFileName("Vera", 2026, 12, 20),
                            SampleHandText("Vera", 1001, "3:10:00")));
}

// From the main menu to the replay table of the newest hand, through the statistics and the list.
void OpenTheReplay(GameDriver& game) {
  ASSERT_NE(Menu(), nullptr);
  Click(game, *Menu(), "Profile");
  Click(game, *Menu()->ProfilePanel(), "Statistics");
  game.PressKey(SDLK_r);
  game.Frames(2);
  ASSERT_EQ(Menu()->OpenPanel(), static_cast<Screen*>(Menu()->HandListPanel()));
  game.PressKey(SDLK_RETURN);
  game.Frames(3);
  ASSERT_NE(Replay(), nullptr) << "the replay table";
  ASSERT_NE(Replay()->Replay(), nullptr);
}

TEST(ReplayPaceEndToEndTest, TheReplayOpensPausedAndItsSpeedHoldsAfterARestart) {
  std::string settings, profiles[2], hands;
  {
    GameDriver game;
    VeraWithAHand();
    ASSERT_EQ(game.Start(), 0);
    game.Frames(80);
    OpenTheReplay(game);
    // Three seconds of the table's frames: nothing moves on by itself.
    game.Frames(180);
    EXPECT_FALSE(Replay()->Playing());
    EXPECT_EQ(Replay()->Replay()->Position(), 0u) << "at the first step";
    EXPECT_EQ(Replay()->StepLine().substr(Replay()->StepLine().size() - 6), "0 / 16");

    Click(game, *Replay(), "ReplaySpeed");  // normal to fast
    EXPECT_EQ(CurrentSettings().replaySpeed, ReplaySpeed::Fast);
    EXPECT_FALSE(Replay()->Playing()) << "the speed is not the play button";
    Click(game, *Replay(), "ReplayPlay");
    EXPECT_TRUE(Replay()->Playing());
    game.Frames(30);
    EXPECT_GT(Replay()->Replay()->Position(), 0u) << "Play steps on";
    settings = ReadTestFile("settings.ini");
    profiles[0] = ReadTestFile("Data/Profiles/list.dat");
    profiles[1] = ReadTestFile("Data/Profiles/Vera.sav");
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
  }
  EXPECT_NE(settings.find("replay = fast"), std::string::npos) << settings;

  // The next start, with the files the first one left.
  SetCurrentSettings(PlayerSettings{});
  GameDriver game;
  VeraWithAHand();
  ASSERT_TRUE(WriteTestFile("settings.ini", settings));
  ASSERT_TRUE(WriteTestFile("Data/Profiles/list.dat", profiles[0]));
  ASSERT_TRUE(WriteTestFile("Data/Profiles/Vera.sav", profiles[1]));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(80);
  OpenTheReplay(game);
  EXPECT_EQ(CurrentSettings().replaySpeed, ReplaySpeed::Fast);
  EXPECT_EQ(TablePace(), ReplayTimeScale(ReplaySpeed::Fast)) << "the replay plays at the kept speed";
  EXPECT_EQ(Replay()->Buttons.Button("ReplaySpeed").caption, TheTextTable().GetText("ReplaySpeedFast"));
  game.Frames(60);
  EXPECT_FALSE(Replay()->Playing()) << "paused again";
  EXPECT_EQ(Replay()->Replay()->Position(), 0u);
  game.PressKey(SDLK_ESCAPE);
  game.Frames(3);
  EXPECT_NE(TablePace(), ReplayTimeScale(ReplaySpeed::Fast)) << "the table's own pace once the replay is left";
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  SetCurrentSettings(PlayerSettings{});
}

}  // namespace
