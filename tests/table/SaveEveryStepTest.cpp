#include <string>

#include "TableFixture.h"
#include "profile/ProfileStore.h"
#include "profile/SavedTable.h"

namespace {

// What the player sees of a hand: the street, whose turn it is, every seat's stack, bet, state
// and cards, the board, the pot and the cards still in the deck.
std::string HandOf(const TableState& table) {
  auto cards = [](const std::vector<Card>& list) {
    std::string text;
    for (const Card& card : list) text += std::to_string(card.rank) + "/" + std::to_string(card.suit) + " ";
    return text;
  };
  std::string text = "phase " + std::to_string(table.phase) + " current " + std::to_string(table.current) +
                     " open " + std::to_string(table.bettingOpen) + " pot " + std::to_string(table.pot.total) +
                     " board " + cards(table.board.cards) + "deck " + cards(table.deck.cards) + "\n";
  for (const Player& seat : table.players)
    text += std::to_string(seat.seat) + ": $" + std::to_string(seat.money) + " bet " + std::to_string(seat.bet) +
            " action " + std::to_string(seat.action) + (seat.folded ? " folded " : " ") + cards(seat.cards) + "\n";
  return text;
}

std::string HandOnDisk() {
  ProfileStore onDisk;
  LoadProfile(onDisk);
  return onDisk.savedGame ? HandOf(onDisk.savedTable) : "no saved game";
}

struct StepCase {
  const char* name;
  GameKind kind;
  int players;
};

class SaveEveryStepTest : public TableTest, public ::testing::WithParamInterface<StepCase> {};

// The program can end at any frame without leaving the table (its window closed, the machine shut
// down, the process killed): the profile on disk holds the hand as it stands after every frame,
// from the deal through every action to the showdown, and not only at the collections of bets.
TEST_P(SaveEveryStepTest, TheProfileHoldsTheHandAfterEveryFrame) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(GetParam().kind, GetParam().players);
  humanButton = "Raise";
  DealHand();
  EXPECT_EQ(HandOnDisk(), HandOf(game->table)) << "the dealt hand";
  int checked = 0;
  const size_t actsBefore = acts.size();
  for (int frame = 0; frame < 3000 && game->table.phase != 0; ++frame) {
    Frame();
    const std::string live = HandOf(game->table);
    ASSERT_EQ(HandOnDisk(), live) << "after frame " << frame;
    ++checked;
  }
  EXPECT_GT(acts.size(), actsBefore + 4) << "the hand was played";
  EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveEveryStepTest,
                         ::testing::Values(StepCase{"Holdem", HoldemKind, 4}, StepCase{"Omaha", OmahaKind, 3},
                                           StepCase{"Stud", StudKind, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The table is left without "Menu" (a closed window, a termination signal): SaveBeforeExit saves
// the running game with the table's buttons; a finished game stays one that cannot be continued.
TEST_F(SaveEveryStepTest, LeavingForTheExitSavesARunningGameOnly) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(StudKind, 3);
  DealHand();
  game->SaveBeforeExit();
  ProfileStore onDisk;
  LoadProfile(onDisk);
  ASSERT_TRUE(onDisk.savedGame);
  EXPECT_EQ(FirstStoredDifference(onDisk.savedTable, game->table), "");
  EXPECT_EQ(onDisk.savedTable.buttonsSnapshot.buttons.count("Fold"), 1u);

  game->table.result = GameLost;
  TheProfileStore().savedGame = false;
  SaveProfile();
  game->SaveBeforeExit();
  LoadProfile(onDisk);
  EXPECT_FALSE(onDisk.savedGame);
}

// A game killed outright continues from the file as it was: the file must hold the table's buttons
// of each frame too (the player's Call and Raise with their amounts once it is his turn), not those
// of the frame in which the last action changed the hand.
TEST_F(SaveEveryStepTest, TheProfileHoldsTheTablesButtonsAfterEveryFrame) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(HoldemKind, 4);
  DealHand();
  int humanTurns = 0;
  for (int frame = 0; frame < 3000 && game->table.phase != 0; ++frame) {
    Frame();
    ProfileStore onDisk;
    LoadProfile(onDisk);
    ASSERT_TRUE(onDisk.savedGame);
    auto live = game->Buttons.buttons;
    for (const char* added : {"Odds", "Notes", "PlayAgain", "FoldYes", "FoldNo", "RaiseMin", "RaiseHalfPot",
                              "RaiseThreeQuartersPot", "RaisePot"})
      live.erase(added);
    ASSERT_EQ(onDisk.savedTable.buttonsSnapshot.buttons, live) << "after frame " << frame;
    if (game->Buttons.Button("Call").visible && !game->Buttons.Button("Call").disabled) ++humanTurns;
  }
  EXPECT_GT(humanTurns, 0) << "the player had a turn";
}

}  // namespace
