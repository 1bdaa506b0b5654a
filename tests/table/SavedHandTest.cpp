#include <algorithm>
#include <vector>

#include "TableFixture.h"
#include "base/CodePage.h"
#include "profile/ProfileStore.h"
#include "table/HoldemGame.h"
#include "text/GameTexts.h"

namespace {

using SavedHandTest = TableTest;

// Heads-up with a raise and a call on every street: each collection closes the pot of its round,
// so the showdown's collection leaves four pots, more than seats + 1. (The showdown pays them in
// the same frame, so the table saves them only when it is saved at that very moment.)
TEST_F(SavedHandTest, AHandWithBetsOnEveryStreetIsSavedAndLoadedBack) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 2);
  humanButton = "Raise";
  DealHand();
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == HoldemGame::Showdown && !game->table.bettingOpen; }));
  game->CollectBets();
  SaveGameInProgress(game->table);
  const TableState& saved = TheProfileStore().savedTable;
  ASSERT_EQ(saved.pot.sidePots.size(), 4u);
  for (const SidePot& pot : saved.pot.sidePots) EXPECT_GT(pot.amount, 0);

  ProfileStore loaded;
  LoadProfile(loaded);
  ASSERT_TRUE(loaded.savedGame) << "the save of the showdown is refused when it is loaded";
  EXPECT_EQ(loaded.savedTable.pot.sidePots, saved.pot.sidePots);
  EXPECT_EQ(loaded.savedTable.phase, HoldemGame::Showdown);
}

// Cards of a saved game that could never finish moving: a delay of 1e30 s, a move paused at
// -1e12 s, an unknown animation state. The continued table ends them and the hand plays on.
TEST_F(SavedHandTest, AContinuedTableWithEndlessAnimationsPlaysOn) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 3);
  DealHand();
  ProfileStore& store = TheProfileStore();
  store.savedTable = game->table;
  for (Player& seat : store.savedTable.players) {
    ASSERT_EQ(seat.cards.size(), 2u);
    seat.cards[0].delayTimer.duration = 1e30;
    seat.cards[1].moveTimer.paused = true;
    seat.cards[1].moveTimer.pausedElapsed = -1e12;
  }
  store.savedTable.players[0].cards[0].animState = 9;
  SaveProfile();
  LoadProfile();
  ASSERT_TRUE(store.savedGame);

  MakeTable(HoldemKind, 3);
  const int32_t phase = game->table.phase;
  ASSERT_TRUE(game->table.bettingOpen);
  EXPECT_TRUE(RunUntil([&] { return game->table.phase != phase; }, 200));
  for (const Player& seat : game->table.players)
    for (const Card& card : seat.cards) EXPECT_FALSE(card.Animating());
}

// A game saved with English names is continued after the player chose Russian: from its next
// hand the computer seats carry the Russian names of the same places of the lists; the player
// keeps his own.
TEST_F(SavedHandTest, AContinuedGameSpeaksTheLanguageOfNow) {
  dir.LinkBuildData();
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 3);
  ProfileStore& store = TheProfileStore();
  store.savedTable = game->table;
  const char* const english[] = {"Adam Adams", "Anna Baker"};
  int next = 0;
  for (Player& seat : store.savedTable.players)
    if (!seat.IsHuman()) seat.name = seat.displayName = english[next++];
  store.savedGame = true;
  SaveProfile();
  LoadProfile();
  const int language = TextLanguage;
  TextLanguage = 0;
  MakeTable(HoldemKind, 3);
  auto computerNames = [&]() {
    std::vector<std::string> names;
    for (const Player& seat : game->table.players)
      if (!seat.IsHuman()) names.push_back(Cp1251ToUtf8(seat.displayName));
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(computerNames(), (std::vector<std::string>{"Adam Adams", "Anna Baker"})) << "as saved until the deal";
  DealHand();
  TextLanguage = language;
  EXPECT_EQ(computerNames(), (std::vector<std::string>{"Алексей Шевченко", "Вера Коваленко"}));
  EXPECT_EQ(Human().name, "Ann");
}

}  // namespace
