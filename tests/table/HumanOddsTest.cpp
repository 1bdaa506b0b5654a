// The player's win chance on request: his true chance from the cards he sees, counted again only
// when what he sees changes, the game's generator untouched, the figure poker_odds prints.
#include "ai/WinChance.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/OddsReference.h"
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

GameParams Kind(GameKind kind) {
  GameParams params;
  params.kind = kind;
  return params;
}

// The figure once its count is done: the table asks once a frame.
std::optional<double> Counted(HumanOdds& odds, const TableState& table, const GameParams& params) {
  std::optional<double> chance = odds.Chance(table, params);
  for (int frame = 0; frame < 1000 && odds.Counting(); ++frame) chance = odds.Chance(table, params);
  return chance;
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
    HumanOdds odds;
    std::optional<double> chance = Counted(odds, HandOf(c.cards, c.opponents), Holdem());
    ASSERT_TRUE(chance);
    EXPECT_GE(*chance, c.low) << c.cards[0].rank << " " << c.cards[1].rank << " against " << c.opponents;
    EXPECT_LE(*chance, c.high) << c.cards[0].rank << " " << c.cards[1].rank << " against " << c.opponents;
  }
}

// The count of the spot the player sees, with the game's generator untouched.
TEST(HumanOddsTest, TheFigureIsTheSpotsCountFromNoneOfTheGamesDraws) {
  const TableState table = HandOf({CardOf(13, 0), CardOf(12, 0)}, 4);
  SeedRandom(2026);
  const uint32_t gameState = RandomState();
  HumanOdds odds;
  const std::optional<double> shown = Counted(odds, table, Holdem());
  EXPECT_EQ(RandomState(), gameState) << "the game's draws go on as if nothing had been counted";
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, WinChanceOf(*HumanOdds::SpotOf(table, Holdem())));
  EXPECT_EQ(HumanOdds::SpotOf(table, Holdem())->opponents.size(), 4u);
}

TEST(HumanOddsTest, CountedAgainOnlyWhenWhatThePlayerSeesChanges) {
  TableState table = HandOf({CardOf(9, 0), CardOf(8, 0)}, 3);
  HumanOdds odds;
  const std::optional<double> first = Counted(odds, table, Holdem());
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(odds.Chance(table, Holdem()), first);
  EXPECT_EQ(odds.Estimates(), 1);

  struct Step {
    const char* what;
    std::function<void(TableState&)> change;
    bool counted;
  };
  const Step steps[] = {
      {"a call", [](TableState& t) { t.players[1].action = ActionCall, t.players[1].bet = 20; }, false},
      {"the flop", [](TableState& t) {
         t.phase = 4;
         for (int k : {2, 3, 4}) t.board.cards.push_back(CardOf(k, 1));
         for (Player& seat : t.players) seat.boardCards = t.board.cards;
       }, true},
      {"a raise", [](TableState& t) { t.players[2].action = ActionRaise, t.players[2].bet = 40; }, false},
      {"a fold", [](TableState& t) { t.players[2].folded = true, t.players[2].cards.clear(); }, true},
  };
  int64_t expected = 1;
  for (const Step& step : steps) {
    step.change(table);
    Counted(odds, table, Holdem());
    odds.Chance(table, Holdem());
    expected += step.counted;
    EXPECT_EQ(odds.Estimates(), expected) << step.what;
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
      {"his second card still in the air", [](TableState& t) { t.players[0].cards[1].faceUp = false; }},
      {"the game is over", [](TableState& t) { t.result = GameWon; }},
  };
  for (const Case& c : cases) {
    TableState table = HandOf({CardOf(9, 0), CardOf(8, 0)}, 3);
    c.change(table);
    HumanOdds odds;
    EXPECT_FALSE(odds.Chance(table, Holdem())) << c.what;
  }
}

// "Ah Kd" as face-up cards.
std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> cards;
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  for (size_t k = 0; k + 1 < text.size(); k += 3)
    cards.push_back(CardOf(int32_t(ranks.find(text[k])) + 2, int32_t(suits.find(text[k + 1]))));
  return cards;
}

// A hand in play as the table holds it: the player's cards, the board, the live computers'
// cards (face down but for `up`, the Stud up cards) and the seats that folded with their thrown
// cards, the first `down` of every seat's cards face down.
struct TableSpot {
  GameKind kind;
  std::string hand, board;
  std::vector<std::string> up = {};        // one a live opponent
  std::vector<std::string> folded = {};    // the up cards of seats that folded
  int deckLeft = 30;
  TableRules rules = TableRules::House;
};

TableState TableOf(const TableSpot& spot) {
  TableState table;
  table.phase = 4;
  table.deck.cards.resize(size_t(spot.deckLeft));
  Player human;
  human.seat = HumanSeat;
  human.cards = Cards(spot.hand);
  table.board.cards = Cards(spot.board);
  human.boardCards = table.board.cards;
  const size_t down = spot.kind == StudKind ? 2 : spot.kind == OmahaKind ? 4 : 2;
  auto computer = [&](int32_t seat, const std::string& up) {
    Player p;
    p.seat = seat;
    p.cards.resize(down);  // face down
    for (const Card& card : Cards(up)) p.cards.push_back(card);
    p.boardCards = table.board.cards;
    return p;
  };
  // The folded seats sit between the live ones, as the turn order mixes them.
  int32_t seat = 3;
  for (size_t k = 0; k < std::max(spot.up.size(), spot.folded.size()); ++k) {
    if (k < spot.folded.size()) {
      Player p = computer(seat++, spot.folded[k]);
      p.Fold();
      table.players.push_back(p);
    }
    if (k < spot.up.size()) table.players.push_back(computer(seat++, spot.up[k]));
    if (k == 0) table.players.push_back(human);
  }
  return table;
}

// Omaha opponents hold four cards each; Hold'em's unpaired hands are counted without a lean; Stud
// counts the up cards of live and folded seats: the table's figure is within a point of the
// independent count.
TEST(HumanOddsTest, TheTablesFigureAgreesWithAnIndependentCount) {
  struct Case {
    TableSpot table;
    oddstest::RefSpot ref;
  };
  const OmahaHandRule house = OmahaHandRule::House;
  const Case cases[] = {
      {{OmahaKind, "Kc Js 7d 3h", "Ac Th 9c 2s 4c", {"", ""}}, {OmahaKind, house, "Kc Js 7d 3h", "Ac Th 9c 2s 4c", "", {}, 2}},
      {{OmahaKind, "Ad Kd Qc 7s", "Jd 8d 2c", {""}}, {OmahaKind, house, "Ad Kd Qc 7s", "Jd 8d 2c", "", {}, 1}},
      {{OmahaKind, "9h 9c 6s 5d", "Kh 9s 4d 2h", {"", ""}}, {OmahaKind, house, "9h 9c 6s 5d", "Kh 9s 4d 2h", "", {}, 2}},
      {{HoldemKind, "Ah Jd", "", {""}}, {HoldemKind, house, "Ah Jd", "", "", {}, 1}},
      {{HoldemKind, "Kc 9h", "", {"", ""}}, {HoldemKind, house, "Kc 9h", "", "", {}, 2}},
      {{StudKind, "Qh Qd 8s 3c", "", {"Ks 4d", "8h 8c"}, {"Qs 5d", "3h 7c"}},
       {StudKind, house, "Qh Qd 8s 3c", "", "Qs 5d 3h 7c", {"Ks 4d", "8h 8c"}, 2}},
  };
  for (const Case& c : cases) {
    HumanOdds odds;
    const std::optional<double> shown = Counted(odds, TableOf(c.table), Kind(c.table.kind));
    ASSERT_TRUE(shown) << c.ref.hand;
    EXPECT_NEAR(*shown, oddstest::SampledChance(c.ref, 200000), 0.01) << c.ref.hand << " on [" << c.ref.board << "]";
  }
}

// An expensive spot is counted a slice a frame: meanwhile the figure of the same hand stays up, and
// a new hand shows nothing until its own figure is counted.
TEST(HumanOddsTest, WhileASpotIsCountedTheFigureOfTheSameHandStays) {
  TableState table = TableOf({OmahaKind, "As Ah Ks Kh", "", {"", "", "", "", "", "", ""}});
  HumanOdds odds;
  EXPECT_FALSE(odds.Chance(table, Kind(OmahaKind))) << "nothing counted yet for this hand";
  EXPECT_TRUE(odds.Counting());
  const std::optional<double> before = Counted(odds, table, Kind(OmahaKind));
  ASSERT_TRUE(before);

  table.board.cards = Cards("2c 7h 9s");
  EXPECT_EQ(odds.Chance(table, Kind(OmahaKind)), before) << "the flop is being counted";
  ASSERT_TRUE(odds.Counting());
  const std::optional<double> flop = Counted(odds, table, Kind(OmahaKind));
  EXPECT_NE(flop, before);
  EXPECT_EQ(flop, WinChanceOf(*HumanOdds::SpotOf(table, Kind(OmahaKind))));

  TableState next = TableOf({OmahaKind, "Qd Jd Tc 9c", "", {"", "", "", "", "", "", ""}});
  EXPECT_FALSE(odds.Chance(next, Kind(OmahaKind))) << "a new hand";
}

// Under the card-room rules an Omaha hand plays exactly two own cards: one heart of his own with
// four on the board is no flush.
TEST(HumanOddsTest, OmahaCountsByTheTablesRules) {
  const TableState table = TableOf({OmahaKind, "Ah 3c 4d 8s", "2h 5h 9h Jh Kc", {""}});
  GameParams params = Kind(OmahaKind);
  HumanOdds house;
  EXPECT_EQ(Counted(house, table, params), 1.0) << "the house rule: the nut flush";
  params.rules = TableRules::CardRoom;
  EXPECT_EQ(HumanOdds::SpotOf(table, params)->omahaRule, OmahaHandRule::ExactlyTwo);
  HumanOdds cardRoom;
  EXPECT_LT(Counted(cardRoom, table, params), 0.6);
}

// Stud's turn order turns with every street; the figure stays.
TEST(HumanOddsTest, TheSameSpotShowsTheSameFigureInAnyTurnOrder) {
  TableState table = TableOf({StudKind, "Ah Kh Ad 5s", "", {"7c Jd", "Qs Qd", "3h 9s"}, {"2c 6d"}});
  HumanOdds odds;
  const std::optional<double> first = Counted(odds, table, Kind(StudKind));
  ASSERT_TRUE(first);
  for (size_t turn = 1; turn < table.players.size(); ++turn) {
    std::rotate(table.players.begin(), table.players.begin() + 1, table.players.end());
    HumanOdds fresh;
    EXPECT_EQ(Counted(fresh, table, Kind(StudKind)), first) << "turned " << turn;
  }
}

#ifdef POKER_ODDS_TOOL
// What poker_odds prints for the spot: its one line.
std::string ToolSays(const std::string& arguments) {
  const std::string command = std::string(POKER_ODDS_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

TEST(HumanOddsTest, TheTableShowsThePokerOddsFigureOfTheSameSpot) {
  struct Case {
    TableSpot table;
    const char* arguments;
  };
  const Case cases[] = {
      {{HoldemKind, "Ah Kd", "2c 7h 9s", {"", ""}}, "--kind holdem --hand 'Ah Kd' --board '2c 7h 9s' --opponents 2"},
      {{HoldemKind, "Qd Qs", "Jd Tc 4s 4h", {"", ""}}, "--kind holdem --hand 'Qs Qd' --board '4h Jd Tc 4s' --opponents 2"},
      {{OmahaKind, "Kc Js 7d 3h", "Ac Th 9c 2s 4c", {"", "", ""}},
       "--kind omaha --hand 'Kc Js 7d 3h' --board 'Ac Th 9c 2s 4c' --opponents 3"},
      {{OmahaKind, "As Ah Ks Kh", "", {""}}, "--kind omaha --hand 'As Ah Ks Kh' --opponents 1"},
      {{OmahaKind, "Ah 3c 4d 8s", "2h 5h 9h Jh", {"", ""}, {}, 30, TableRules::CardRoom},
       "--kind omaha --hand 'Ah 3c 4d 8s' --board '2h 5h 9h Jh' --rules card-room --opponents 2"},
      {{HoldemKind, "Kc 9h", "", {"", "", ""}, {}, 30, TableRules::CardRoom},
       "--kind holdem --hand 'Kc 9h' --opponents 3"},
      {{StudKind, "Qh Qd 8s 3c", "", {"Ks 4d", "8h 8c"}, {"Qs 5d"}, 30},
       "--kind stud --hand 'Qh Qd 8s 3c' --up '3: Ks 4d, 5: 8h 8c' --dead 'Qs 5d' --deck 30 --opponents 2"},
      {{StudKind, "Kd Qd 5c 6c 7c 8c", "", {"9d 9h 9s 9c"}, {}, 40},
       "--kind stud --hand 'Kd Qd 5c 6c 7c 8c' --up '9d 9h 9s 9c' --opponents 1"},
  };
  for (const Case& c : cases) {
    HumanOdds odds;
    GameParams params = Kind(c.table.kind);
    params.rules = c.table.rules;
    const std::optional<double> shown = Counted(odds, TableOf(c.table), params);
    ASSERT_TRUE(shown) << c.arguments;
    EXPECT_EQ(ToolSays(c.arguments), "win chance " + WinChanceText(*shown) + "\n") << c.arguments;
  }
}
#endif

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
