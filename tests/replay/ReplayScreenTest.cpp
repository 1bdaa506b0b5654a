// The replay table as the player drives it: it opens paused, plays a written hand to its end by
// itself at the replay's own speed whatever the game speed, the keys step back and on, jump to the
// start and the end and pause, the last step gives the places of the tournament, and leaving goes
// back to the list of hands.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "cards/TablePace.h"
#include "handhistory/ReplayChoice.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "support/HandFixtures.h"
#include "support/ScopedSpeed.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

class ReplayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The English texts, for the captions and lines the screen makes of them.
    dir.LinkBuildData();
    TheTextTable().Clear();
    TheTextTable().Load("Data/Text/ENG/text.dat");
    ResetScreenRequests();
    ResetProfileStore();
    TakeReturnToHandList();
    const std::vector<ReadHand> hands = ReadHandHistory(HoldemHand);
    ASSERT_EQ(hands.size(), 1u);
    ChooseHandToReplay(hands[0]);
  }
  void TearDown() override {
    TheTextTable().Clear();
    ResetScreenRequests();
    ResetProfileStore();
    TakeReturnToHandList();
  }

  std::unique_ptr<ReplayScreen> Open() {
    auto screen = MakeReplayScreen();
    return std::unique_ptr<ReplayScreen>(static_cast<ReplayScreen*>(screen.release()));
  }
  void Key(ReplayScreen& screen, uint32_t key) {
    screen.HandleMessage(Msg::KeyDown, key, 0);
    screen.Update();
  }
  // Frames of a twentieth of a second (drawn without a window) until the replay has played to its end; the game seconds
  // that took, or -1 when it never got there.
  double PlayToTheEnd(ReplayScreen& screen) {
    const double start = clock.Seconds();
    for (int frame = 0; frame < 20000; ++frame) {
      clock.Advance(0.05);
      screen.Update();
      screen.Draw();
      if (screen.Replay()->AtEnd() && !screen.Playing()) return clock.Seconds() - start;
    }
    return -1;
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope{clock};
  SoundLog sounds;
};

TEST_F(ReplayScreenTest, PlaysTheHandToItsEndByItselfWithTheSoundsOfItsActions) {
  auto screen = Open();
  ASSERT_NE(screen->Replay(), nullptr);
  EXPECT_FALSE(screen->Playing()) << "it opens paused";
  for (int frame = 0; frame < 100; ++frame) {
    clock.Advance(0.05);
    screen->Update();
  }
  EXPECT_EQ(screen->Replay()->Position(), 0u) << "at the first step until Play";
  EXPECT_TRUE(screen->FinishLines().empty());
  screen->Buttons.Press("ReplayPlay");
  screen->Update();
  EXPECT_TRUE(screen->Playing());
  ASSERT_GT(PlayToTheEnd(*screen), 0);
  // The hand ended Hero's tournament in 3rd place.
  EXPECT_EQ(screen->FinishLines(), std::vector<std::string>{"Hero finishes in place 3"});
  // The last share is shown once the winner's cards have turned.
  for (int frame = 0; frame < 60; ++frame) {
    clock.Advance(0.05);
    screen->Update();
    screen->Draw();
  }
  const TableState& table = screen->Replay()->table;
  EXPECT_EQ(table.players[0].money, 0);
  EXPECT_EQ(table.players[1].money, 19000);
  EXPECT_EQ(table.players[2].money, 11000);
  EXPECT_EQ(sounds.Count("raise.wav"), 2);
  EXPECT_EQ(sounds.Count("call.wav"), 2);
  EXPECT_GE(sounds.Count("deal1.wav"), 11) << "six hole cards and five of the board fly in";
  EXPECT_GE(sounds.Count("getmoney.wav"), 1);
}

// The replay plays at its own speed, whatever the game speed: the slow one takes longer than the
// normal one, the fast one a fraction of it; and the table's own pace comes back when it closes.
TEST_F(ReplayScreenTest, TheReplaySpeedAndNotTheGameSpeedSetsThePace) {
  auto played = [&](GameSpeed game, ReplaySpeed replaySpeed) {
    ScopedSpeed speed(game);
    PlayerSettings settings = CurrentSettings();
    settings.replaySpeed = replaySpeed;
    SetCurrentSettings(settings);
    auto screen = Open();
    screen->Buttons.Press("ReplayPlay");
    screen->Update();
    return PlayToTheEnd(*screen);
  };
  const double normal = played(GameSpeed::Normal, ReplaySpeed::Normal);
  ASSERT_GT(normal, 0);
  const struct {
    GameSpeed game;
    ReplaySpeed replay;
    double least, most;  // of the normal replay's time
  } cases[] = {
      {GameSpeed::Fastest, ReplaySpeed::Normal, 0.95, 1.05},
      {GameSpeed::Fast, ReplaySpeed::Normal, 0.95, 1.05},
      {GameSpeed::Normal, ReplaySpeed::Slow, 1.4, 2.5},
      {GameSpeed::Fastest, ReplaySpeed::Slow, 1.4, 2.5},
      {GameSpeed::Normal, ReplaySpeed::Fast, 0.2, 0.6},
  };
  for (const auto& c : cases) {
    const double seconds = played(c.game, c.replay);
    EXPECT_GE(seconds, normal * c.least) << GameSpeedName(c.game) << " " << ReplaySpeedName(c.replay);
    EXPECT_LE(seconds, normal * c.most) << GameSpeedName(c.game) << " " << ReplaySpeedName(c.replay);
  }
  ScopedSpeed fastest(GameSpeed::Fastest);
  EXPECT_EQ(TablePace(), TimeScale(GameSpeed::Fastest)) << "the table's pace once the replay is closed";
  SetCurrentSettings(PlayerSettings{});
}

// The speed button (or S) goes slow, normal, fast in turn and keeps the choice in settings.ini.
TEST_F(ReplayScreenTest, TheSpeedButtonTurnsThroughTheSpeedsAndKeepsTheChoice) {
  SetCurrentSettings(PlayerSettings{});
  auto screen = Open();
  EXPECT_EQ(screen->Buttons.Button("ReplaySpeed").caption, "Normal pace");
  const ReplaySpeed order[] = {ReplaySpeed::Fast, ReplaySpeed::Slow, ReplaySpeed::Normal, ReplaySpeed::Fast};
  for (ReplaySpeed expected : order) {
    Key(*screen, 'S');
    EXPECT_EQ(CurrentSettings().replaySpeed, expected);
    EXPECT_EQ(TablePace(), ReplayTimeScale(expected));
    EXPECT_NE(ReadTestFile("settings.ini").find(std::string("replay = ") + ReplaySpeedName(expected)),
              std::string::npos);
  }
  EXPECT_FALSE(screen->Playing()) << "changing the speed does not start the hand";
  SetCurrentSettings(PlayerSettings{});
}

TEST_F(ReplayScreenTest, KeysStepBackAndOnJumpAndPause) {
  auto screen = Open();
  HandReplay& replay = *screen->Replay();
  Key(*screen, VKey::Space);
  EXPECT_TRUE(screen->Playing()) << "Space plays";
  Key(*screen, VKey::Space);
  EXPECT_FALSE(screen->Playing()) << "Space pauses";
  Key(*screen, VKey::Right);
  Key(*screen, VKey::Right);
  EXPECT_EQ(replay.Position(), 2u);
  Key(*screen, VKey::Left);
  EXPECT_EQ(replay.Position(), 1u);
  Key(*screen, VKey::End);
  EXPECT_TRUE(replay.AtEnd());
  EXPECT_EQ(replay.table.players[1].money, 19000);
  Key(*screen, VKey::Right);
  EXPECT_TRUE(replay.AtEnd()) << "nothing after the end";
  Key(*screen, VKey::Home);
  EXPECT_EQ(replay.Position(), 0u);
  EXPECT_EQ(replay.table.players[0].money, 9000);
  Key(*screen, VKey::Left);
  EXPECT_EQ(replay.Position(), 0u) << "nothing before the start";
  // At the end, playing starts the hand again.
  Key(*screen, VKey::End);
  Key(*screen, VKey::Space);
  EXPECT_TRUE(screen->Playing());
  EXPECT_EQ(replay.Position(), 0u);
  // A step by hand stops the playing.
  Key(*screen, VKey::Right);
  EXPECT_FALSE(screen->Playing());
}

TEST_F(ReplayScreenTest, EscapeClosesTheHelpFirstThenGoesBackToTheListOfHands) {
  auto screen = Open();
  Key(*screen, 'H');
  EXPECT_TRUE(screen->HelpShown());
  Key(*screen, VKey::Escape);
  EXPECT_FALSE(screen->HelpShown());
  EXPECT_FALSE(Requests().mainMenu);
  Key(*screen, VKey::Escape);
  EXPECT_TRUE(Requests().mainMenu);
  EXPECT_TRUE(TakeReturnToHandList());
  EXPECT_FALSE(TakeReturnToHandList()) << "the wish is answered once";
}

}  // namespace
