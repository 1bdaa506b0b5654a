// The player's turn lights his window at the table, and a finished game offers the next one
// beside "Menu".
#include <algorithm>

#include "TableFixture.h"
#include "profile/ProfileStore.h"
#include "table/TableProfile.h"
#include "ui/ScreenRequests.h"

namespace {

using TurnAndEndTest = TableTest;

bool HumanLit(TheGame& game) {
  game.Draw();
  for (const auto& [number, view] : game.DrawnSeats()) {
    if (number != HumanSeat) continue;
    return std::any_of(view.beforeCards.begin(), view.beforeCards.end(),
                       [](const SeatItem& item) { return item.text == "PlayerGlowEffect"; });
  }
  return false;
}

TEST_F(TurnAndEndTest, ThePlayersWindowIsLitWhileTheTableWaitsForHimAndOnlyThen) {
  MakeTable(HoldemKind, 3);
  DealHand();
  bool litOnHisTurn = false;
  for (int frame = 0; frame < 400 && game->table.phase != 0; ++frame) {
    const bool hisTurn = game->Buttons.IsEnabled("Call");
    EXPECT_EQ(HumanLit(*game), hisTurn) << "frame " << frame;
    if (hisTurn) {
      litOnHisTurn = true;
      // Waiting longer changes nothing: no clock runs against him.
      clock.Advance(60);
      game->Update();
      EXPECT_TRUE(game->Buttons.IsEnabled("Call"));
      EXPECT_TRUE(HumanLit(*game));
    }
    Frame();
  }
  EXPECT_TRUE(litOnHisTurn);
}

TEST_F(TurnAndEndTest, AFinishedGameOffersANewGameWithTheSameChoices) {
  ASSERT_TRUE(CreateProfile("Ann"));
  params.startMoneyIndex = 0;
  MakeTable(StudKind, 4, 1);
  EXPECT_FALSE(game->Buttons.Button("PlayAgain").visible) << "not while the game goes on";
  EXPECT_FALSE(game->Buttons.IsEnabled("PlayAgain"));
  for (Player& seat : game->table.players)
    if (seat.IsHuman()) seat.money = 0;
  ASSERT_TRUE(RunUntil([&] { return game->table.result != GameRunning; }));
  game->Update();
  EXPECT_TRUE(game->Buttons.Button("PlayAgain").visible);
  ASSERT_TRUE(game->Buttons.IsEnabled("PlayAgain"));
  EXPECT_TRUE(game->Buttons.Button("Menu").visible) << "beside the way to the menu";

  ResetScreenRequests();
  game->Buttons.Press("PlayAgain");
  game->Update();
  EXPECT_TRUE(Requests().startTable) << "a new table of the same game";
  EXPECT_FALSE(Requests().mainMenu);
  EXPECT_FALSE(TheProfileStore().savedGame) << "the finished game cannot be continued";
  EXPECT_EQ(TheProfileStore().params.kind, StudKind);
  EXPECT_EQ(TheProfileStore().params.playersIndex, 2);
  EXPECT_EQ(TheProfileStore().params.betType, 1);
  ResetScreenRequests();
}

}  // namespace
