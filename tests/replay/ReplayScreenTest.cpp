// The replay table as the player drives it: it plays a written hand to its end by itself at the
// pace of the game's speed, the keys step back and on, jump to the start and the end and pause,
// and leaving goes back to the list of hands.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "handhistory/ReplayChoice.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "support/HandFixtures.h"
#include "support/ScopedSpeed.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "ui/ScreenRequests.h"

namespace {

class ReplayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreenRequests();
    ResetProfileStore();
    TakeReturnToHandList();
    const std::vector<ReadHand> hands = ReadHandHistory(HoldemHand);
    ASSERT_EQ(hands.size(), 1u);
    ChooseHandToReplay(hands[0]);
  }
  void TearDown() override {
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
  EXPECT_TRUE(screen->Playing());
  ASSERT_GT(PlayToTheEnd(*screen), 0);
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

TEST_F(ReplayScreenTest, TheFastestSpeedPlaysTheHandInAFractionOfTheTime) {
  double normal = 0, fastest = 0;
  {
    ScopedSpeed speed(GameSpeed::Normal);
    auto screen = Open();
    normal = PlayToTheEnd(*screen);
  }
  {
    ScopedSpeed speed(GameSpeed::Fastest);
    auto screen = Open();
    fastest = PlayToTheEnd(*screen);
  }
  ASSERT_GT(fastest, 0);
  EXPECT_LT(fastest, normal * 0.4);
}

TEST_F(ReplayScreenTest, KeysStepBackAndOnJumpAndPause) {
  auto screen = Open();
  HandReplay& replay = *screen->Replay();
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
