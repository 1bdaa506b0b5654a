// The showdown as the table plays it in Seven Card Stud, where the seventh card turns last: the
// winner's crown and amount, and the lit cards of each hand, wait until every card is up.
#include <algorithm>

#include "TableFixture.h"
#include "table/SevenCardStudGame.h"
#include "tableview/SeatDisplay.h"

namespace {

using ShowdownDisplayTest = TableTest;

bool AllUp(const Player& seat) {
  return std::all_of(seat.cards.begin(), seat.cards.end(), [](const Card& c) { return c.faceUp && !c.Animating(); });
}

TEST_F(ShowdownDisplayTest, StudWinnersCrownAndLitCardsComeOnceTheSeventhCardIsUp) {
  MakeTable(StudKind, 3, 0, 5);
  DealHand();
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == SevenCardStudGame::Showdown; }));
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == SevenCardStudGame::BetweenHands; }));
  bool crowned = false, waited = false;
  for (int frame = 0; frame < 200 && !crowned; ++frame) {
    clock.Advance(0.05);
    game->Update();
    for (Player& seat : game->table.players) {
      if (!seat.winner) continue;
      SeatView view = LayoutSeat(seat, StudKind);
      const bool crown = std::any_of(view.beforeCards.begin(), view.beforeCards.end(),
                                     [](const SeatItem& item) { return item.text == "Winer"; });
      if (seat.showdownTimer.Expired() && !AllUp(seat)) waited = true;
      EXPECT_TRUE(!crown || AllUp(seat)) << "frame " << frame << ": the crown over a card still turning";
      EXPECT_TRUE(view.litCards.bits == 0 || AllUp(seat)) << "frame " << frame;
      if (crown) {
        crowned = true;
        EXPECT_EQ(view.litCards.count, 5);
      }
    }
  }
  EXPECT_TRUE(crowned);
  EXPECT_TRUE(waited) << "the seventh card turned after the showdown's wait, as it does in play";
}

}  // namespace
