// The player's win chance on request: the computers' own estimate for his seat against the seats
// in the hand, made again only when the table moves on, from a generator of its own.
#include "ai/WinEstimate.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "table/HumanOdds.h"
#include "table/TheGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

Card CardOf(int32_t rank, int32_t suit) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  card.faceUp = true;
  return card;
}

// The player holding `cards` in a Hold'em hand after the deal, against `opponents` seats.
TableState HandOf(std::vector<Card> cards, int opponents) {
  TableState table;
  table.phase = 3;
  Player human;
  human.seat = HumanSeat;
  human.cards = std::move(cards);
  table.players.push_back(human);
  for (int k = 0; k < opponents; ++k) {
    Player seat;
    seat.seat = 3 + k;
    seat.cards = {Card{}, Card{}};
    table.players.push_back(seat);
  }
  return table;
}

GameParams Holdem() {
  GameParams params;
  params.kind = HoldemKind;
  return params;
}

TEST(HumanOddsTest, StrongHandsShowHighAndWeakHandsLow) {
  struct Case {
    std::vector<Card> cards;
    int opponents;
    float low, high;
  };
  const Case cases[] = {
      {{CardOf(14, 0), CardOf(14, 1)}, 1, 0.75f, 0.95f},  // aces heads-up
      {{CardOf(7, 0), CardOf(2, 1)}, 7, 0.0f, 0.15f},     // seven-two against seven
      {{CardOf(10, 2), CardOf(10, 3)}, 3, 0.3f, 0.6f},    // tens against three
  };
  for (const Case& c : cases) {
    HumanOdds odds(77);
    std::optional<float> chance = odds.Chance(HandOf(c.cards, c.opponents), Holdem());
    ASSERT_TRUE(chance);
    EXPECT_GE(*chance, c.low) << c.cards[0].rank << " " << c.cards[1].rank << " against " << c.opponents;
    EXPECT_LE(*chance, c.high) << c.cards[0].rank << " " << c.cards[1].rank << " against " << c.opponents;
  }
}

// The computers' estimate made from the odds' own state, with the game's generator untouched.
TEST(HumanOddsTest, TheComputersEstimateFromItsOwnGenerator) {
  const TableState table = HandOf({CardOf(13, 0), CardOf(12, 0)}, 4);
  SeedRandom(2026);
  const uint32_t gameState = RandomState();
  HumanOdds odds(555);
  const std::optional<float> shown = odds.Chance(table, Holdem());
  EXPECT_EQ(RandomState(), gameState) << "the game's draws go on as if nothing had been estimated";

  SetRandomState(555);
  Player copy = table.players[0];
  EXPECT_FLOAT_EQ(*shown, EstimateWinChance(copy, 5, Holdem()));
}

TEST(HumanOddsTest, EstimatedAgainOnlyWhenTheTableMovesOn) {
  TableState table = HandOf({CardOf(9, 0), CardOf(8, 0)}, 3);
  HumanOdds odds(9);
  const std::optional<float> first = odds.Chance(table, Holdem());
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(odds.Chance(table, Holdem()), first);
  EXPECT_EQ(odds.Estimates(), 1);

  struct Step {
    const char* what;
    std::function<void(TableState&)> change;
  };
  const Step steps[] = {
      {"a call", [](TableState& t) { t.players[1].action = ActionCall, t.players[1].bet = 20; }},
      {"the flop", [](TableState& t) {
         t.phase = 4;
         for (int k : {2, 3, 4}) t.board.cards.push_back(CardOf(k, 1));
         for (Player& seat : t.players) seat.boardCards = t.board.cards;
       }},
      {"a fold", [](TableState& t) { t.players[2].folded = true, t.players[2].cards.clear(); }},
  };
  int64_t expected = 1;
  for (const Step& step : steps) {
    step.change(table);
    odds.Chance(table, Holdem());
    odds.Chance(table, Holdem());
    EXPECT_EQ(odds.Estimates(), ++expected) << step.what;
  }
}

TEST(HumanOddsTest, NothingShownOutsideTheHand) {
  struct Case {
    const char* what;
    std::function<void(TableState&)> change;
  };
  const Case cases[] = {
      {"between hands", [](TableState& t) { t.phase = 0; }},
      {"a new hand before the deal", [](TableState& t) { t.phase = 1; }},
      {"folded", [](TableState& t) { t.players[0].folded = true; }},
      {"no cards", [](TableState& t) { t.players[0].cards.clear(); }},
      {"the game is over", [](TableState& t) { t.result = GameWon; }},
  };
  for (const Case& c : cases) {
    TableState table = HandOf({CardOf(9, 0), CardOf(8, 0)}, 3);
    c.change(table);
    HumanOdds odds;
    EXPECT_FALSE(odds.Chance(table, Holdem())) << c.what;
  }
}

// A table with the game's own computers in a scratch folder: the odds switch and what it leaves
// alone.
class TableOddsTest : public ::testing::Test {
 protected:
  TableOddsTest() {
    SetCurrentSettings(PlayerSettings{});
    ResetProfileStore();
    CreateProfile("Vera");
  }
  ~TableOddsTest() override {
    SetCurrentSettings(PlayerSettings{});
    ResetProfileStore();
  }
  // A fresh game every time: no game in progress to continue.
  std::unique_ptr<Screen> MakeTable(GameKind kind, uint32_t seed) {
    TheProfileStore().savedGame = false;
    TheProfileStore().currentProfile.money = 100000;  // every table's start money is paid
    SeedRandom(seed);
    TheProfileStore().params.kind = kind;
    TheProfileStore().params.playersIndex = 4;
    return MakeTableScreen(kind);
  }

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope{clock};
  SoundLog sounds;
};

TEST_F(TableOddsTest, TheKeyAndTheButtonSwitchTheOddsAndTheChoiceIsKept) {
  std::unique_ptr<Screen> screen = MakeTable(HoldemKind, 3);
  TheGame& game = static_cast<TheGame&>(*screen);
  EXPECT_FALSE(game.OddsShown()) << "off at first";
  EXPECT_FALSE(game.ShownOdds());
  game.HandleMessage(Msg::KeyDown, 'O', 0);
  EXPECT_TRUE(game.OddsShown());
  EXPECT_TRUE(CurrentSettings().showOdds);
  EXPECT_NE(ReadTestFile("settings.ini").find("odds = on"), std::string::npos);
  screen = MakeTable(HoldemKind, 3);
  TheGame& next = static_cast<TheGame&>(*screen);
  EXPECT_TRUE(next.OddsShown()) << "the next table remembers it";
  next.Buttons.Press("Odds");
  next.Update();
  EXPECT_FALSE(next.OddsShown());
  EXPECT_NE(ReadTestFile("settings.ini").find("odds = off"), std::string::npos);
}

// Two tables from the same seed play the same hands, one with the odds looked at every frame.
TEST_F(TableOddsTest, LookingAtTheOddsChangesNothingTheGameDoes) {
  for (GameKind kind : {HoldemKind, StudKind, OmahaKind}) {
    std::vector<std::string> played[2];
    int64_t estimates = 0;
    for (int withOdds = 0; withOdds < 2; ++withOdds) {
      std::unique_ptr<Screen> screen = MakeTable(kind, 41);
      TheGame& game = static_cast<TheGame&>(*screen);
      if (withOdds) game.ToggleOdds();
      for (int frame = 0; frame < 4000 && game.table.result == GameRunning; ++frame) {
        if (game.Buttons.IsEnabled("Deal") && game.Buttons.Button("Deal").visible) game.Buttons.Press("Deal");
        if (game.Buttons.IsEnabled("Call")) game.Buttons.Press("Call");
        clock.Advance(0.05);
        game.Update();
        if (withOdds) game.ShownOdds();
        std::string line;
        for (const Player& seat : game.table.players)
          line += std::to_string(seat.seat) + ":" + std::to_string(seat.money) + "/" + std::to_string(seat.bet) + "/" +
                  std::to_string(seat.action) + "/" + std::to_string(seat.cards.empty() ? 0 : seat.cards[0].rank) + " ";
        played[withOdds].push_back(line);
      }
      if (withOdds) {
        estimates = game.odds.Estimates();
        game.ToggleOdds();
      }
    }
    ASSERT_EQ(played[0].size(), played[1].size()) << "kind " << int(kind);
    const auto differs = std::mismatch(played[0].begin(), played[0].end(), played[1].begin());
    EXPECT_TRUE(differs.first == played[0].end())
        << "kind " << int(kind) << ", frame " << (differs.first - played[0].begin()) << ": " << *differs.first
        << " against " << *differs.second;
    EXPECT_GT(estimates, 10) << "the odds were estimated as the hands went on";
  }
}

}  // namespace
