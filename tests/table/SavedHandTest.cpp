#include <vector>

#include "TableFixture.h"
#include "profile/ProfileStore.h"
#include "table/HoldemGame.h"

namespace {

using SavedHandTest = TableTest;

// Heads-up with a raise and a call on every street: each collection closes the pot of its round,
// so the showdown is saved with four pots, more than seats + 1.
TEST_F(SavedHandTest, AHandWithBetsOnEveryStreetIsSavedAndLoadedBack) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 2);
  humanButton = "Raise";
  DealHand();
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == HoldemGame::Showdown; }));
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == HoldemGame::BetweenHands; }));
  const TableState& saved = TheProfileStore().savedTable;
  ASSERT_EQ(saved.pot.sidePots.size(), 4u);
  for (const SidePot& pot : saved.pot.sidePots) EXPECT_GT(pot.amount, 0);

  ProfileStore loaded;
  LoadProfile(loaded);
  ASSERT_TRUE(loaded.savedGame) << "the save of the showdown is refused when it is loaded";
  EXPECT_EQ(loaded.savedTable.pot.sidePots, saved.pot.sidePots);
  EXPECT_EQ(loaded.savedTable.phase, HoldemGame::Showdown);
}

}  // namespace
