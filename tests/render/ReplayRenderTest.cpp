// The replay table drawn with the game's own pictures, fonts and English texts: a written hand of
// Hold'em at its showdown and in the middle of its flop.
#include <cstdlib>
#include <memory>

#include "TableSceneFixture.h"
#include "handhistory/ReplayChoice.h"
#include "platform/Messages.h"
#include "replay/ReplayScreen.h"
#include "support/HandFixtures.h"

namespace {

class ReplayRenderTest : public TableSceneTest {
 protected:
  void SetUp() override {
    TableSceneTest::SetUp();
    ResetProfileStore();
    const std::vector<ReadHand> hands = ReadHandHistory(HoldemHand);
    ASSERT_EQ(hands.size(), 1u);
    ChooseHandToReplay(hands[0]);
    screen = MakeReplayScreen();
    replay = static_cast<ReplayScreen*>(screen.get());
    ASSERT_NE(replay->Replay(), nullptr);
  }
  void DrawFrame(const std::string& name) {
    SetProjectionMode(2);
    ClearFrame();
    screen->Draw();
    ASSERT_TRUE(window.Capture());
    window.SavePng(name);
  }

  // The share of a card's picture on screen that is the purple of the card back.
  double BackShare(const Card& card) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ProjectToScreen(int(card.position.x), int(card.position.y), int(card.position.z), x0, y0);
    ProjectToScreen(int(card.position.x + 30 * card.scale.x), int(card.position.y + 40 * card.scale.y),
                    int(card.position.z), x1, y1);
    const int cx = int(x0), cy = int(768 - y0), hw = std::abs(int(x1 - x0)), hh = std::abs(int(y1 - y0));
    int purple = 0, n = 0;
    for (int dy = -hh; dy <= hh; dy += 2)
      for (int dx = -hw; dx <= hw; dx += 2, ++n) {
        const uint32_t c = window.Pixel(cx + dx, cy + dy);
        const int r = int(c & 255), g = int((c >> 8) & 255), b = int((c >> 16) & 255);
        purple += r > g + 60 && b > g + 60;
      }
    return n ? double(purple) / n : 0;
  }
  Player& Seat(int index) { return replay->Replay()->table.players[size_t(index)]; }

  ReplayScreen* replay = nullptr;
};

TEST_F(ReplayRenderTest, TheShowdown) {
  HandReplay& hand = *replay->Replay();
  hand.GoTo(hand.StepCount());
  clock.Advance(10);
  DrawFrame("ReplayRenderTest.TheShowdown");
  // The winner's shown cards lie face up; the folded seat has none left.
  for (const Card& card : Seat(1).cards) EXPECT_LT(BackShare(card), 0.1);
  EXPECT_TRUE(Seat(2).cards.empty());
  EXPECT_EQ(replay->StepLine(), "Step 16 / 16");
  // The hand ended Hero's tournament: its place in a box over the middle of the board.
  ASSERT_EQ(replay->FinishLines().size(), 1u);
  int bright = 0, dark = 0;
  for (int y = 312; y <= 336; y += 4)
    for (int x = 430; x <= 594; x += 2) {
      const uint32_t c = window.Pixel(x, y);
      const int sum = int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255);
      bright += sum > 600;
      dark += sum < 120;
    }
  EXPECT_GT(bright, 8) << "the line's letters";
  EXPECT_GT(dark, 20) << "on the box's dark fill";
}

TEST_F(ReplayRenderTest, TheFlop) {
  HandReplay& hand = *replay->Replay();
  while (hand.Forward() && hand.table.board.cards.empty()) {
  }
  for (int frame = 0; frame < 40; ++frame) {
    clock.Advance(0.1);
    hand.table.board.UpdateAnimations();
    for (Player& seat : hand.table.players) seat.UpdateAnimations();
  }
  DrawFrame("ReplayRenderTest.TheFlop");
  // The player sees his own cards; the others' lie face down until they are shown.
  for (const Card& card : Seat(0).cards) EXPECT_LT(BackShare(card), 0.1);
  for (const Card& card : Seat(1).cards) EXPECT_GT(BackShare(card), 0.4);
  for (const Card& card : hand.table.board.cards) EXPECT_LT(BackShare(card), 0.1);
}

// H lays the page of help over the felt, in a dark box that keeps the table readable around it.
TEST_F(ReplayRenderTest, TheHelpPage) {
  screen->HandleMessage(Msg::KeyDown, 'H', 0);
  screen->Update();
  ASSERT_TRUE(replay->HelpShown());
  EXPECT_FALSE(replay->Playing()) << "the hand waits while the player reads";
  DrawFrame("ReplayRenderTest.TheHelpPage");
  auto brightness = [&](int x, int y) {
    const uint32_t c = window.Pixel(x, y);
    return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255);
  };
  // A corner of the box holds no text, and the felt beside it is the table's green.
  EXPECT_LT(brightness(int(ReplayScreen::HelpLeft) - 15, int(ReplayScreen::HelpBottom) + 15), 90);
  EXPECT_GT(brightness(int(ReplayScreen::HelpLeft) - 60, 380), 120);
}

}  // namespace
