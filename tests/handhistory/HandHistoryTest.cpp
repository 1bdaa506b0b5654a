// The hand history as the table writes it: scripted hands at a real table with stacked cards,
// compared line for line with the text hand trackers expect; the numbering across tables, a hand
// that goes on after the table was rebuilt, a failed write; the layout's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cards/PlayerHand.h"
#include "handhistory/HandHistory.h"
#include "handhistory/HandHistoryReader.h"
#include "handhistory/HandHistoryText.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "table/TableFixture.h"

namespace {

constexpr int64_t July4th = 1783182605;  // 2026-07-04 16:30:05 UTC: 12:30:05 in New York
int64_t FixedTime() { return July4th; }

Card C(const char* text) {
  Card card;
  card.rank = int32_t(std::string("23456789TJQKA").find(text[0])) + LowestRank;
  card.suit = int32_t(std::string("cdhs").find(text[1]));
  return card;
}

std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> cards;
  for (size_t i = 0; i + 1 < text.size(); i += 3) cards.push_back(C(text.c_str() + i));
  return cards;
}

struct SeatSetup {
  int32_t seat;
  const char* name;   // Windows-1251, as the table holds names
  int32_t chips;
  const char* cards;  // the seat's own cards in the order they are dealt
};

struct Turn {
  std::string name;
  std::string action;  // "fold", "check", "call", "raise", or for the human "raise to N"
};

struct ScriptedHand {
  const char* title;
  GameKind kind;
  int32_t betType;
  // Hold'em and Omaha: from the dealer on, in the order of the hand; Stud: in turn order.
  std::vector<SeatSetup> seats;
  const char* board;
  std::vector<Turn> turns;  // every action, in the order the seats act
  const char* expected;
};

std::deque<Turn> script;

int32_t Code(const std::string& action) {
  if (action == "fold") return ActionFold;
  if (action == "check") return ActionCheck;
  if (action == "call") return ActionCall;
  return ActionRaise;
}

// Every seat acts as the script says (a computer without its own decision, as the human would);
// the human's code comes from the button the test pressed for him.
int32_t ScriptedTurn(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                     int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (script.empty()) {
    ADD_FAILURE() << "no turn left in the script for " << player.name;
    code = ActionFold;
  } else {
    EXPECT_EQ(player.name, script.front().name) << "the seat to act";
    const bool computer = !isHuman;
    if (computer) code = Code(script.front().action);
    script.pop_front();
    if (computer) return ActAsTheButtonsWould(player, highest, stake, code, activeCount, hurried, table, index, params);
  }
  return DefaultTableAction()(player, highest, stake, potTotal, true, code, activeCount, hurried, table, index, params);
}

class HistoryTest : public TableTest {
 protected:
  HistoryTest() {
    script.clear();
    TheHandHistory().SetWallClock(FixedTime);
    TheProfileStore().currentProfile.name = "Hero";
  }
  ~HistoryTest() override { TheHandHistory().SetWallClock(nullptr); }

  // A fresh game (a saved one is not continued) with the hand's seats, names, stacks and order.
  void Seat(const ScriptedHand& hand) {
    TheProfileStore().savedGame = false;
    MakeTable(hand.kind, int(hand.seats.size()), hand.betType);
    hand_ = &hand;
    std::vector<Player> order;
    for (const SeatSetup& setup : hand.seats) {
      Player seat = game->table.players[size_t(IndexOfSeat(setup.seat))];
      seat.name = seat.displayName = setup.name;
      seat.money = setup.chips;
      order.push_back(seat);
    }
    // The new hand moves the dealer on by one seat first.
    if (hand.kind != StudKind) std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    game->table.players = order;
    script.assign(hand.turns.begin(), hand.turns.end());
  }

  // Frames from "Deal" to the end of the hand, the cards stacked as the hand gives them; or only
  // until `pause` holds.
  template <typename Pause>
  void PlayHand(Pause pause) {
    bool started = false;
    for (int frame = 0; frame < 5000; ++frame) {
      started = started || TheHandHistory().HandInProgress();
      if ((started && !TheHandHistory().HandInProgress()) || pause()) return;
      StackCards();
      PressForTheHuman();
      clock.Advance(0.3);
      game->Update();
    }
    ADD_FAILURE() << "the hand did not end";
  }
  void PlayHand() {
    PlayHand([] { return false; });
    EXPECT_TRUE(script.empty()) << script.size() << " turns left, the next by " << script.front().name;
  }

  std::string Written() const {
    return ReadTestFile(TheHandHistory().DayFilePath("Hero", July4th));
  }

 private:
  const SeatSetup& SetupOf(int32_t seat) const {
    for (const SeatSetup& setup : hand_->seats)
      if (setup.seat == seat) return setup;
    return hand_->seats.front();
  }

  // Puts `want` where `slot` is, swapping it with the card of that rank and suit wherever it lies.
  void Place(Card& slot, const Card& want) {
    auto swapWith = [&](Card& other) {
      if (!SameCard(other, want)) return false;
      std::swap(other.rank, slot.rank);
      std::swap(other.suit, slot.suit);
      return true;
    };
    for (Card& card : game->table.deck.cards)
      if (swapWith(card)) return;
    for (Player& seat : game->table.players)
      for (Card& card : seat.cards)
        if (swapWith(card)) return;
  }

  void PlaceOnDeck(const std::vector<Card>& next) {
    std::vector<Card>& deck = game->table.deck.cards;
    for (size_t k = 0; k < next.size() && k < deck.size(); ++k) Place(deck[deck.size() - 1 - k], next[k]);
  }

  void StackCards() {
    TableState& table = game->table;
    if (hand_->kind != StudKind) {
      if (table.phase != 2 || !table.players[0].cards.empty()) return;
      std::vector<Card> next;
      const size_t rounds = size_t(OwnCardCount(params));
      for (size_t round = 0; round < rounds; ++round)
        for (const Player& seat : table.players) next.push_back(Cards(SetupOf(seat.seat).cards)[round]);
      for (const Card& card : Cards(hand_->board)) next.push_back(card);
      return PlaceOnDeck(next);
    }
    if (table.phase == 2) {
      for (Player& seat : table.players)
        for (size_t i = 0; i < seat.cards.size(); ++i) Place(seat.cards[i], Cards(SetupOf(seat.seat).cards)[i]);
    } else if (table.phase >= 3 && table.phase <= 6 && !table.bettingOpen) {
      std::vector<Card> next;
      for (const Player& seat : table.players)
        if (!seat.folded) next.push_back(Cards(SetupOf(seat.seat).cards)[seat.cards.size()]);
      PlaceOnDeck(next);
    }
  }

  void PressForTheHuman() {
    ButtonPanel& buttons = game->Buttons;
    if (buttons.IsEnabled("Deal") && buttons.Button("Deal").visible) buttons.Press("Deal");
    if (buttons.IsEnabled("FoldYes")) buttons.Press("FoldYes");  // the script meant the fold
    if (!buttons.IsEnabled("Call") || script.empty() || script.front().name != "Hero") return;
    const std::string& action = script.front().action;
    if (action.rfind("raise to ", 0) == 0) game->raiseAmount = std::stoi(action.substr(9));
    buttons.Press(action == "fold" ? "Fold" : action.rfind("raise", 0) == 0 ? "Raise" : "Call");
  }

  const ScriptedHand* hand_ = nullptr;
};

// The hands' numbers as a folder of an earlier version gives them, the installation part 0.
void NumberLikeAnEarlierVersion() {
  std::filesystem::create_directories("Data/HandHistory");
  ASSERT_TRUE(WriteTestFile("Data/HandHistory/numbers.ini", "installation = 0\n"));
}

class ScriptedHandTest : public HistoryTest, public ::testing::WithParamInterface<ScriptedHand> {
 protected:
  void SetUp() override { NumberLikeAnEarlierVersion(); }
  ScopedTableAction turns{ScriptedTurn};
};

class HistoryFileTest : public HistoryTest {
 protected:
  ScopedTableAction turns{ScriptedTurn};
};

TEST_P(ScriptedHandTest, WritesTheHandAsTrackersReadIt) {
  Seat(GetParam());
  PlayHand();
  EXPECT_EQ(Written(), std::string(GetParam().expected) + "\n\n\n\n");
  for (const ReadHand& hand : ReadHandHistory(Written()))
    for (const std::string& problem : hand.problems) ADD_FAILURE() << problem;
}

const ScriptedHand Hands[] = {
    {"HoldemLimitSidePotShowdown",
     HoldemKind,
     0,
     {{5, "Bob", 1000, "Kc Kd"}, {7, "Carl", 15, "Ac Ad"}, {2, "Hero", 1000, "Qs Jh"}},
     "2c 7d Th 3s 9h",
     {{"Bob", "call"},   {"Carl", "call"}, {"Hero", "check"}, {"Carl", "raise"}, {"Hero", "raise"},
      {"Bob", "call"},   {"Hero", "raise"}, {"Bob", "call"},  {"Hero", "check"}, {"Bob", "check"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max Seat #2 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (15 in chips)
Carl: posts small blind 5
Hero: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Qs Jh]
Bob: calls 10
Carl: calls 5
Hero: checks
*** FLOP *** [2c 7d Th]
Carl: bets 5 and is all-in
Hero: raises 5 to 10
Bob: calls 10
*** TURN *** [2c 7d Th] [3s]
Hero: bets 10
Bob: calls 10
*** RIVER *** [2c 7d Th 3s] [9h]
Hero: checks
Bob: checks
*** SHOW DOWN ***
Hero: shows [Qs Jh] (high card Queen)
Bob: shows [Kc Kd] (a pair of Kings)
Carl: shows [Ac Ad] (a pair of Aces)
Bob collected 30 from side pot
Carl collected 45 from main pot
*** SUMMARY ***
Total pot 75 Main pot 45. Side pot 30. | Rake 0
Board [2c 7d Th 3s 9h]
Seat 1: Hero (big blind) showed [Qs Jh] and lost with high card Queen
Seat 2: Bob (button) showed [Kc Kd] and won (30) with a pair of Kings
Seat 3: Carl (small blind) showed [Ac Ad] and won (45) with a pair of Aces)"},
    {"NoLimitWonByAFoldUncalledBetReturned",
     HoldemKind,
     1,
     {{2, "Hero", 1000, "Ah Qh"}, {5, "Bob", 1000, "7c 2d"}, {7, "Carl", 1000, "Js Ts"}},
     "Kh 8h 3c 4d 5s",
     {{"Hero", "raise to 30"}, {"Bob", "fold"}, {"Carl", "call"}, {"Carl", "check"}, {"Hero", "raise to 50"},
      {"Carl", "fold"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em No Limit - Level I (5/10) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max Seat #1 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (1000 in chips)
Bob: posts small blind 5
Carl: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Ah Qh]
Hero: raises 20 to 30
Bob: folds
Carl: calls 20
*** FLOP *** [Kh 8h 3c]
Carl: checks
Hero: bets 50
Carl: folds
Uncalled bet (50) returned to Hero
Hero collected 65 from pot
Hero: doesn't show hand
*** SUMMARY ***
Total pot 65 | Rake 0
Board [Kh 8h 3c]
Seat 1: Hero (button) collected (65)
Seat 2: Bob (small blind) folded before Flop
Seat 3: Carl (big blind) folded on the Flop)"},
    {"OmahaShowdownWithTwoOwnCards",
     OmahaKind,
     0,
     {{2, "Hero", 1000, "Ah Kh 7c 2d"}, {6, "\xC8\xE2\xE0\xED", 1000, "Qs Qd 5c 5h"}},
     "Qh 9h 3h 8s 2c",
     {{"Hero", "call"}, {"\xC8\xE2\xE0\xED", "raise"}, {"Hero", "call"}, {"\xC8\xE2\xE0\xED", "raise"},
      {"Hero", "raise"}, {"\xC8\xE2\xE0\xED", "call"}, {"\xC8\xE2\xE0\xED", "check"}, {"Hero", "check"},
      {"\xC8\xE2\xE0\xED", "check"}, {"Hero", "check"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Omaha Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 2-max Seat #1 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Иван (1000 in chips)
Иван: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Ah Kh 7c 2d]
Hero: calls 10
Иван: raises 10 to 20
Hero: calls 10
*** FLOP *** [Qh 9h 3h]
Иван: bets 10
Hero: raises 10 to 20
Иван: calls 10
*** TURN *** [Qh 9h 3h] [8s]
Иван: checks
Hero: checks
*** RIVER *** [Qh 9h 3h 8s] [2c]
Иван: checks
Hero: checks
*** SHOW DOWN ***
Иван: shows [Qs Qd 5c 5h] (three of a kind, Queens)
Hero: shows [Ah Kh 7c 2d] (a flush, Ace high)
Hero collected 80 from pot
*** SUMMARY ***
Total pot 80 | Rake 0
Board [Qh 9h 3h 8s 2c]
Seat 1: Hero (button) showed [Ah Kh 7c 2d] and won (80) with a flush, Ace high
Seat 2: Иван (big blind) showed [Qs Qd 5c 5h] and lost with three of a kind, Queens)"},
    {"StudBringInToSeventhStreet",
     StudKind,
     0,
     {{2, "Hero", 1000, "Ad 6s 9c 9d 4h Jc 6c"}, {5, "Bob", 1000, "Kd 8d 2d"}, {7, "Carl", 1000, "Qc Th Kh 3s Qs 5d Kc"}},
     "",
     {{"Carl", "call"}, {"Hero", "raise"}, {"Bob", "fold"}, {"Carl", "call"}, {"Hero", "raise"}, {"Carl", "call"},
      {"Hero", "check"}, {"Carl", "check"}, {"Hero", "check"}, {"Carl", "raise"}, {"Hero", "call"}, {"Hero", "raise"},
      {"Carl", "call"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 7 Card Stud Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (1000 in chips)
Hero: posts the ante 10
Bob: posts the ante 10
Carl: posts the ante 10
*** 3rd STREET ***
Dealt to Hero [Ad 6s 9c]
Dealt to Bob [2d]
Dealt to Carl [Kh]
Bob: brings in for 10
Carl: calls 10
Hero: raises 20 to 30
Bob: folds
Carl: calls 20
*** 4th STREET ***
Dealt to Hero [Ad 6s 9c] [9d]
Dealt to Carl [Kh] [3s]
Hero: bets 10
Carl: calls 10
*** 5th STREET ***
Dealt to Hero [Ad 6s 9c 9d] [4h]
Dealt to Carl [Kh 3s] [Qs]
Hero: checks
Carl: checks
*** 6th STREET ***
Dealt to Hero [Ad 6s 9c 9d 4h] [Jc]
Dealt to Carl [Kh 3s Qs] [5d]
Hero: checks
Carl: bets 10
Hero: calls 10
*** RIVER ***
Dealt to Hero [Ad 6s 9c 9d 4h Jc] [6c]
Hero: bets 10
Carl: calls 10
*** SHOW DOWN ***
Hero: shows [Ad 6s 9c 9d 4h Jc 6c] (two pair, Nines and Sixes)
Carl: shows [Qc Th Kh 3s Qs 5d Kc] (two pair, Kings and Queens)
Carl collected 160 from pot
*** SUMMARY ***
Total pot 160 | Rake 0
Seat 1: Hero showed [Ad 6s 9c 9d 4h Jc 6c] and lost with two pair, Nines and Sixes
Seat 2: Bob folded on the 3rd Street
Seat 3: Carl showed [Qc Th Kh 3s Qs 5d Kc] and won (160) with two pair, Kings and Queens)"},
    {"SplitPotWithTheOddChip",
     HoldemKind,
     0,
     {{5, "Bob", 1000, "2h 3s"}, {7, "Carl", 1000, "Kd Qc"}, {2, "Hero", 1000, "2c 3d"}},
     "5c 6d 7h 8s 9c",
     {{"Bob", "call"}, {"Carl", "fold"}, {"Hero", "check"}, {"Hero", "check"}, {"Bob", "check"}, {"Hero", "check"},
      {"Bob", "check"}, {"Hero", "check"}, {"Bob", "check"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max Seat #2 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (1000 in chips)
Carl: posts small blind 5
Hero: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [2c 3d]
Bob: calls 10
Carl: folds
Hero: checks
*** FLOP *** [5c 6d 7h]
Hero: checks
Bob: checks
*** TURN *** [5c 6d 7h] [8s]
Hero: checks
Bob: checks
*** RIVER *** [5c 6d 7h 8s] [9c]
Hero: checks
Bob: checks
*** SHOW DOWN ***
Hero: shows [2c 3d] (a straight, Five to Nine)
Bob: shows [2h 3s] (a straight, Five to Nine)
Hero collected 13 from pot
Bob collected 12 from pot
*** SUMMARY ***
Total pot 25 | Rake 0
Board [5c 6d 7h 8s 9c]
Seat 1: Hero (big blind) showed [2c 3d] and won (13) with a straight, Five to Nine
Seat 2: Bob (button) showed [2h 3s] and won (12) with a straight, Five to Nine
Seat 3: Carl (small blind) folded before Flop)"},
    // Heads-up only the big blind is posted: when the button folds, the big blind collects its own
    // blind, as a walk is written; no chip comes back as an uncalled bet and no pot is empty.
    {"HeadsUpWalk",
     HoldemKind,
     0,
     {{6, "Bob", 1000, "7c 2d"}, {2, "Hero", 1000, "Ah Kd"}},
     "",
     {{"Bob", "fold"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 2-max Seat #2 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Hero: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Ah Kd]
Bob: folds
Hero collected 10 from pot
Hero: doesn't show hand
*** SUMMARY ***
Total pot 10 | Rake 0
Seat 1: Hero (big blind) collected (10)
Seat 2: Bob (button) folded before Flop (didn't bet))"},
    // Pairs of Kings: Bob bet the river and shows first; Carl's kings cannot beat his and are thrown
    // away; the player's are told from Bob's by the kicker, in the showdown only.
    {"KickersTellPairsOfKingsApart",
     HoldemKind,
     0,
     {{5, "Bob", 1000, "Kc Jh"}, {7, "Carl", 1000, "Kd 8c"}, {2, "Hero", 1000, "Ks Qd"}},
     "Kh 9d 5c 3s 2h",
     {{"Bob", "call"}, {"Carl", "call"}, {"Hero", "check"}, {"Carl", "check"}, {"Hero", "check"}, {"Bob", "check"},
      {"Carl", "check"}, {"Hero", "check"}, {"Bob", "check"}, {"Carl", "check"}, {"Hero", "check"}, {"Bob", "raise"},
      {"Carl", "call"}, {"Hero", "call"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max Seat #2 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (1000 in chips)
Carl: posts small blind 5
Hero: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Ks Qd]
Bob: calls 10
Carl: calls 5
Hero: checks
*** FLOP *** [Kh 9d 5c]
Carl: checks
Hero: checks
Bob: checks
*** TURN *** [Kh 9d 5c] [3s]
Carl: checks
Hero: checks
Bob: checks
*** RIVER *** [Kh 9d 5c 3s] [2h]
Carl: checks
Hero: checks
Bob: bets 10
Carl: calls 10
Hero: calls 10
*** SHOW DOWN ***
Bob: shows [Kc Jh] (a pair of Kings)
Carl: mucks hand
Hero: shows [Ks Qd] (a pair of Kings - Queen kicker)
Hero collected 60 from pot
*** SUMMARY ***
Total pot 60 | Rake 0
Board [Kh 9d 5c 3s 2h]
Seat 1: Hero (big blind) showed [Ks Qd] and won (60) with a pair of Kings
Seat 2: Bob (button) showed [Kc Jh] and lost with a pair of Kings
Seat 3: Carl (small blind) mucked)"},
    // The antes are posted in the order of the hand and written in seat order; a fold on seventh
    // street is a fold on the River.
    {"StudAntesInSeatOrderAndAFoldOnTheRiver",
     StudKind,
     0,
     {{5, "Bob", 1000, "Kd 8d 2d Qh Ts 3c 7h"}, {7, "Carl", 1000, "Qc Th Kh 3s Qs 5d Kc"},
      {2, "Hero", 1000, "Ad 6s 9c 9d 4h Jc 6c"}},
     "",
     {{"Carl", "call"}, {"Hero", "call"}, {"Bob", "check"}, {"Hero", "check"}, {"Bob", "check"}, {"Carl", "check"},
      {"Hero", "check"}, {"Bob", "check"}, {"Carl", "check"}, {"Hero", "check"}, {"Bob", "check"}, {"Carl", "check"},
      {"Hero", "raise"}, {"Bob", "call"}, {"Carl", "fold"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 7 Card Stud Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 3-max
Seat 1: Hero (1000 in chips)
Seat 2: Bob (1000 in chips)
Seat 3: Carl (1000 in chips)
Hero: posts the ante 10
Bob: posts the ante 10
Carl: posts the ante 10
*** 3rd STREET ***
Dealt to Hero [Ad 6s 9c]
Dealt to Bob [2d]
Dealt to Carl [Kh]
Bob: brings in for 10
Carl: calls 10
Hero: calls 10
Bob: checks
*** 4th STREET ***
Dealt to Hero [Ad 6s 9c] [9d]
Dealt to Bob [2d] [Qh]
Dealt to Carl [Kh] [3s]
Hero: checks
Bob: checks
Carl: checks
*** 5th STREET ***
Dealt to Hero [Ad 6s 9c 9d] [4h]
Dealt to Bob [2d Qh] [Ts]
Dealt to Carl [Kh 3s] [Qs]
Hero: checks
Bob: checks
Carl: checks
*** 6th STREET ***
Dealt to Hero [Ad 6s 9c 9d 4h] [Jc]
Dealt to Bob [2d Qh Ts] [3c]
Dealt to Carl [Kh 3s Qs] [5d]
Hero: checks
Bob: checks
Carl: checks
*** RIVER ***
Dealt to Hero [Ad 6s 9c 9d 4h Jc] [6c]
Hero: bets 10
Bob: calls 10
Carl: folds
*** SHOW DOWN ***
Hero: shows [Ad 6s 9c 9d 4h Jc 6c] (two pair, Nines and Sixes)
Bob: mucks hand
Hero collected 80 from pot
*** SUMMARY ***
Total pot 80 | Rake 0
Seat 1: Hero showed [Ad 6s 9c 9d 4h Jc 6c] and won (80) with two pair, Nines and Sixes
Seat 2: Bob mucked
Seat 3: Carl folded on the River)"},
    // The last chip of the only other seat: it finishes second and the human wins the tournament,
    // every seat's buy-in. Bob is all-in, so his losing hand is turned over too.
    {"TheLastHandOfTheTournament",
     HoldemKind,
     0,
     {{6, "Bob", 20, "7c 2d"}, {2, "Hero", 1000, "Ah Ad"}},
     "Kh 8h 3c 4d 5s",
     {{"Bob", "call"}, {"Hero", "raise"}, {"Bob", "call"}},
     R"(PokerStars Hand #1783182605001: Tournament #1783182605000, 1000+0 Hold'em Limit - Level I (10/20) - 2026/07/04 12:30:05 ET
Table '1783182605000 1' 2-max Seat #2 is the button
Seat 1: Hero (1000 in chips)
Seat 2: Bob (20 in chips)
Hero: posts big blind 10
*** HOLE CARDS ***
Dealt to Hero [Ah Ad]
Bob: calls 10
Hero: raises 10 to 20
Bob: calls 10 and is all-in
*** FLOP *** [Kh 8h 3c]
*** TURN *** [Kh 8h 3c] [4d]
*** RIVER *** [Kh 8h 3c 4d] [5s]
*** SHOW DOWN ***
Hero: shows [Ah Ad] (a pair of Aces)
Bob: shows [7c 2d] (high card King)
Hero collected 40 from pot
Bob finished the tournament in 2nd place
Hero wins the tournament and receives 2000 - congratulations!
*** SUMMARY ***
Total pot 40 | Rake 0
Board [Kh 8h 3c 4d 5s]
Seat 1: Hero (big blind) showed [Ah Ad] and won (40) with a pair of Aces
Seat 2: Bob (button) showed [7c 2d] and lost with high card King)"},
};

INSTANTIATE_TEST_SUITE_P(Hands, ScriptedHandTest, ::testing::ValuesIn(Hands),
                         [](const ::testing::TestParamInfo<ScriptedHand>& info) { return info.param.title; });

const ScriptedHand& WonByAFold = Hands[1];

std::vector<std::string> Headers(const std::string& text) {
  std::vector<std::string> headers;
  for (size_t at = text.find("PokerStars Hand #"); at != std::string::npos; at = text.find("PokerStars Hand #", at + 1))
    headers.push_back(text.substr(at, text.find('\n', at) - at));
  return headers;
}

std::string TableLine(const std::string& text, size_t hand) {
  size_t at = 0;
  for (size_t k = 0; k <= hand; ++k) at = text.find("\nTable '", at + 1);
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// Every game at the table is a tournament of its own, numbered like its hands from the folder's
// file of numbers; the profile's file keeps the tournament of its game, and the line an earlier
// version kept there stays as it was.
TEST_F(HistoryFileTest, EveryGameIsATournamentNumberedFromTheFolder) {
  std::filesystem::create_directories("Data/HandHistory");
  ASSERT_TRUE(WriteTestFile("Data/HandHistory/Hero.hands", "next-hand 500\n"));
  ASSERT_TRUE(WriteTestFile("Data/HandHistory/numbers.ini", "next = 1900000000000\ninstallation = 0\n"));
  Seat(WonByAFold);
  PlayHand();
  Seat(WonByAFold);
  PlayHand();
  const std::string text = Written();
  const std::vector<std::string> headers = Headers(text);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].substr(0, 76),
            "PokerStars Hand #1900000000001: Tournament #1900000000000, 1000+0 Hold'em No");
  EXPECT_EQ(headers[1].substr(0, 76),
            "PokerStars Hand #1900000000003: Tournament #1900000000002, 1000+0 Hold'em No");
  EXPECT_EQ(TableLine(text, 0), "Table '1900000000000 1' 3-max Seat #1 is the button");
  EXPECT_EQ(TableLine(text, 1), "Table '1900000000002 1' 3-max Seat #1 is the button");
  const std::string profileFile = ReadTestFile("Data/HandHistory/Hero.hands");
  EXPECT_EQ(profileFile, "next-hand 500\ntournament = 1900000000002\n");
  // The file keeps a number above every number handed out.
  long long next = 0;
  const std::string numbers = ReadTestFile("Data/HandHistory/numbers.ini");
  ASSERT_NE(numbers.find("next = "), std::string::npos) << numbers;
  ASSERT_EQ(std::sscanf(numbers.c_str() + numbers.find("next = "), "next = %lld", &next), 1);
  EXPECT_GT(next, 1900000000003);
}

// Runs of the game in one folder, as separate objects with their own memory: the numbers go on
// from the file, for every profile of the folder, also when the clock stands still; a continued
// game stays its tournament in the next run; the hands written before are never touched.
TEST(HandNumbersTest, NeverRepeatAcrossProfilesGamesAndRunsAndOldHandsKeepTheirs) {
  ScopedTempDir dir;
  const std::string folder = dir.Path() + "/history";
  std::filesystem::create_directories(folder);
  const std::string oldHands = "PokerStars Hand #7:  Hold'em Limit ($10/$20 USD) - 2026/07/04 9:00:00 ET\n\n\n";
  HandHistory probe;
  probe.SetFolder(folder);
  ASSERT_TRUE(WriteTestFile(probe.DayFilePath("Hero", July4th), oldHands));
  ASSERT_TRUE(WriteTestFile(folder + "/Hero.hands", "next-hand 8\n"));

  TableState table;
  table.stake = 10;
  for (int32_t seat : {2, 6}) {
    Player player;
    player.seat = seat;
    player.name = seat == 2 ? "Hero" : "Bob";
    player.money = player.moneyAtHandStart = 1000;
    table.players.push_back(player);
  }
  const GameParams params;
  auto play = [&](HandHistory& run, const char* profile, bool continued, int hands) {
    run.TableOpened(table, continued, profile);
    for (int k = 0; k < hands; ++k) {
      run.HandStarted(table, params);
      run.HandEnded(table);
    }
  };
  for (int runNumber = 0; runNumber < 2; ++runNumber) {
    HandHistory run;
    run.SetFolder(folder);
    run.SetWallClock(FixedTime);
    play(run, "Hero", runNumber == 1, 2);  // the second run continues Hero's game
    play(run, "Ann", false, 1);
  }

  const std::string hero = ReadTestFile(probe.DayFilePath("Hero", July4th));
  ASSERT_EQ(hero.substr(0, oldHands.size()), oldHands);
  const std::vector<ReadHand> heroHands = ReadHandHistory(hero.substr(oldHands.size()));
  const std::vector<ReadHand> annHands = ReadHandHistory(ReadTestFile(probe.DayFilePath("Ann", July4th)));
  ASSERT_EQ(heroHands.size(), 4u);
  ASSERT_EQ(annHands.size(), 2u);
  std::set<int64_t> numbers;
  for (const std::vector<ReadHand>* hands : {&heroHands, &annHands})
    for (const ReadHand& hand : *hands) {
      EXPECT_TRUE(numbers.insert(hand.number).second) << hand.number;
      EXPECT_GE(hand.number, July4th * 1000) << "the numbers start from the time";
    }
  for (const ReadHand& hand : heroHands) EXPECT_EQ(hand.tournament, heroHands[0].tournament) << "one game of Hero's";
  EXPECT_NE(annHands[0].tournament, annHands[1].tournament) << "two games of Ann's";
  for (int64_t tournament : {heroHands[0].tournament, annHands[0].tournament, annHands[1].tournament})
    EXPECT_TRUE(numbers.insert(tournament).second) << tournament;
  EXPECT_EQ(ReadTestFile(folder + "/Hero.hands").substr(0, 12), "next-hand 8\n");
}

// Two copies of the game running at the same moment, each with its own folder (two folders of one
// machine, or two machines): their clocks agree to the millisecond, yet no hand or tournament
// number is shared, so a tracker that imports both keeps every hand; the numbers keep to the
// thirteen to eighteen digits trackers store.
TEST(HandNumbersTest, CopiesRunningAtTheSameMomentShareNoNumber) {
  ScopedTempDir dir;
  TableState table;
  table.stake = 10;
  for (int32_t seat : {2, 5}) {
    Player player;
    player.seat = seat;
    player.name = seat == 2 ? "Hero" : "Bob";
    player.money = player.moneyAtHandStart = 1000;
    table.players.push_back(player);
  }
  const GameParams params;
  HandHistory copies[2];
  for (int k = 0; k < 2; ++k) {
    copies[k].SetFolder(dir.Path() + "/copy" + std::to_string(k));
    copies[k].SetWallClock(FixedTime);
  }
  // Two games each, the second after more hands than one reservation holds.
  for (int game = 0; game < 2; ++game) {
    for (HandHistory& copy : copies) copy.TableOpened(table, false, "Hero");
    for (int hand = 0; hand < 120; ++hand)
      for (HandHistory& copy : copies) {
        copy.HandStarted(table, params);
        copy.HandEnded(table);
      }
  }
  std::set<int64_t> numbers[2];
  for (int k = 0; k < 2; ++k) {
    const std::vector<ReadHand> hands = ReadHandHistory(ReadTestFile(copies[k].DayFilePath("Hero", July4th)));
    ASSERT_EQ(hands.size(), 240u);
    for (const ReadHand& hand : hands) {
      EXPECT_TRUE(numbers[k].insert(hand.number).second) << hand.number;
      numbers[k].insert(hand.tournament);
      EXPECT_GE(hand.number, 1000000000000) << "thirteen digits at least";
      EXPECT_LT(hand.number, 1000000000000000000) << "eighteen digits at most";
    }
  }
  std::vector<int64_t> shared;
  std::set_intersection(numbers[0].begin(), numbers[0].end(), numbers[1].begin(), numbers[1].end(),
                        std::back_inserter(shared));
  EXPECT_TRUE(shared.empty()) << shared.size() << " numbers shared, the first " << shared.front();
}

// Leaving for the help screen in the middle of a hand rebuilds the table from the saved game; the
// hand goes on and is written once, whole, as if nothing had happened.
TEST_F(HistoryFileTest, AHandGoesOnWhenTheTableIsRebuiltFromTheSavedGame) {
  NumberLikeAnEarlierVersion();
  Seat(WonByAFold);
  PlayHand([&] { return game->table.board.cards.size() == 3 && !game->table.bettingOpen; });
  ASSERT_TRUE(TheHandHistory().HandInProgress());
  game->Buttons.Press("Help");
  game->Update();
  screen = MakeTableScreen(WonByAFold.kind);
  game = static_cast<TheGame*>(screen.get());
  PlayHand();
  EXPECT_EQ(Written(), std::string(WonByAFold.expected) + "\n\n\n\n");
}

TEST_F(HistoryFileTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  std::filesystem::create_directories("Data");
  ASSERT_TRUE(WriteTestFile("Data/HandHistory", "a file where the folder should be"));
  Seat(WonByAFold);
  PlayHand();
  EXPECT_NE(ReadTestFile("file.log").find("Cannot append the hand to the hand history"), std::string::npos);
  EXPECT_TRUE(RunUntil([&] { return game->Buttons.Button("Deal").visible; }));
  Log::SetEnabledForTesting(POKER_LOG_ENABLED);
}

// A computer that loses and throws its cards away unseen: the file says it mucked and never names
// its cards. Whether it shows or mucks is the table's random choice, so a few deals are played.
TEST_F(HistoryFileTest, CardsThrownAwayUnseenAreNeverWritten) {
  const ScriptedHand hand = {"HeadsUpShowdown", HoldemKind, 0, {{6, "Bob", 1000, "7c 2d"}, {2, "Hero", 1000, "Ac Ad"}},
                             "Kh 8h 3c 4d 5s",
                             {{"Bob", "call"}, {"Hero", "check"}, {"Hero", "check"}, {"Bob", "check"}, {"Hero", "check"},
                              {"Bob", "check"}, {"Hero", "check"}, {"Bob", "check"}},
                             ""};
  bool mucked = false;
  for (uint32_t seed = 1; seed <= 8 && !mucked; ++seed) {
    TheHandHistory().SetFolder("deal" + std::to_string(seed));
    Seat(hand);
    SeedRandom(seed);
    PlayHand();
    const Player& bob = game->table.players[size_t(IndexOfSeat(6))];
    const std::string text = ReadTestFile(TheHandHistory().DayFilePath("Hero", July4th));
    const bool showed = text.find("Bob: shows [7c 2d] (a pair of Fives)") != std::string::npos;
    EXPECT_NE(showed, bob.mucked) << text;
    if (!bob.mucked) continue;
    mucked = true;
    EXPECT_NE(text.find("Bob: mucks hand\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Seat 2: Bob (button) mucked\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("7c"), std::string::npos) << text;
    EXPECT_EQ(text.find("2d"), std::string::npos) << text;
  }
  TheHandHistory().SetFolder("");
  EXPECT_TRUE(mucked);
}

TEST(HandHistoryTextTest, HandNamesInTheLayoutsWords) {
  const struct {
    const char* cards;
    const char* name;
  } cases[] = {
      {"Ah 9d 7c 4s 2h", "high card Ace"},
      {"Kh Kd 7c 4s 2h", "a pair of Kings"},
      {"Ah Ad 8c 8s 2h", "two pair, Aces and Eights"},
      {"7h 7d 7c 4s 2h", "three of a kind, Sevens"},
      {"9h Td Jc Qs Kh", "a straight, Nine to King"},
      {"Ah 2d 3c 4s 5h", "a straight, Ace to Five"},
      {"Ah 9h 7h 4h 2h", "a flush, Ace high"},
      {"Kh Kd Kc 4s 4h", "a full house, Kings full of Fours"},
      {"2h 2d 2c 2s Ah", "four of a kind, Deuces"},
      {"5h 6h 7h 8h 9h", "a straight flush, Five to Nine"},
      {"Th Jh Qh Kh Ah", "a Royal Flush"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnglishHandName(HandValueOf(Cards(c.cards), {}, false)), c.name) << c.cards;
    EXPECT_EQ(LayoutHandName(Cards(c.cards), {}, false), c.name) << "the reader agrees: " << c.cards;
  }
  EXPECT_EQ(EnglishHandName(0), "");
}

// The first number of a run is the file's when it is ahead of the time, else the time's; a damaged
// file is said in the log and the time goes on.
TEST(HandNumbersTest, TheFileOrTheTimeWhicheverIsAhead) {
  const struct {
    const char* file;  // nullptr: no file
    int64_t first;         // the first place of the sequence
    int64_t installation;  // -1: drawn afresh (never 0)
    bool warned;
  } cases[] = {
      {nullptr, July4th * 1000, -1, false},
      {"next = 1900000000000\n", 1900000000000, -1, false},
      {"next = 5\n", July4th * 1000, -1, false},
      {"next = banana\n", July4th * 1000, -1, true},
      {"next = 99999999999999999999\n", July4th * 1000, -1, true},
      {"next = 10000000000000\ninstallation = 7\n", July4th * 1000, 7, true},
      {"next = 1900000000000\ninstallation = 31337\n", 1900000000000, 31337, false},
      {"installation = 0\n", July4th * 1000, 0, false},
      {"installation = 100000\n", July4th * 1000, -1, true},
      {"installation = -3\n", July4th * 1000, -1, true},
  };
  for (const auto& c : cases) {
    ScopedTempDir dir;
    Log::SetEnabledForTesting(true);
    Log::ResetHeaderForTesting();
    if (c.file) {
      ASSERT_TRUE(WriteTestFile(dir.Path() + "/numbers.ini", c.file));
    }
    HandHistory run;
    run.SetFolder(dir.Path());
    run.SetWallClock(FixedTime);
    run.TableOpened(TableState{}, false, "Hero");
    KeyValueFile numbers;
    ASSERT_TRUE(numbers.Load(dir.Path() + "/numbers.ini"));
    const int64_t installation = std::stoll(numbers.Get("installation").value_or("-1"));
    EXPECT_GE(installation, c.installation >= 0 ? c.installation : 1) << (c.file ? c.file : "no file");
    EXPECT_LE(installation, c.installation >= 0 ? c.installation : 99999) << (c.file ? c.file : "no file");
    EXPECT_EQ(ReadTestFile(dir.Path() + "/Hero.hands"),
              "tournament = " + std::to_string(installation * 10000000000000 + c.first) + "\n")
        << (c.file ? c.file : "no file");
    EXPECT_EQ(ReadTestFile("file.log").find("hand numbers") != std::string::npos, c.warned)
        << (c.file ? c.file : "no file");
    Log::SetEnabledForTesting(POKER_LOG_ENABLED);
  }
}

// The kicker phrase of a hand shown after others, from the best one shown before it.
TEST(HandHistoryTextTest, KickersTellHandsOfTheSameNameApart) {
  const struct {
    const char* shown;
    const char* before;  // the best hand shown before it; "" for none
    const char* board;
    const char* phrase;
  } cases[] = {
      {"2h As", "5s 6d", "Kh 7d Jc 9h Kd", " - Ace kicker"},
      {"Ad Kd", "As Td", "8c 3s 2d 3h 4c", " - Ace+King kicker"},
      {"Jc 9c", "Js 2s", "Kd 7c Ad 4d 6d", " - King+Jack+Nine kicker"},
      {"Kh Qs", "As Kd", "3s Jd 3c 8c 2d", " - lower kicker"},
      {"Qc Ad", "Jh As", "Td 8c Ac 6h Tc", " - Queen kicker"},
      {"7d 8d", "9d As", "2h 2d Qd 5d 4d", " - lower cards"},
      {"Kc 2d", "Kd Jh", "As Ac Ts Jc Qh", ""},                 // straights have no kicker
      {"Ah Kd", "Qs Qd", "As Td 7c 2h 9s", ""},                 // a pair of Aces after Queens
      {"7d 9h", "Kh 3h", "2h Ts Th 2d As", ""},                 // a tie
      {"Ah Kd", "", "As Td 7c 2h 9s", ""},                      // the first hand shown
  };
  for (const auto& c : cases) {
    const HandValue before = *c.before ? HandValueOf(Cards(c.before), Cards(c.board), false) : 0;
    EXPECT_EQ(KickerText(HandValueOf(Cards(c.shown), Cards(c.board), false), before), c.phrase) << c.shown;
  }
}

TEST(HandHistoryTextTest, LevelsInRomanNumerals) {
  const struct {
    int level;
    const char* roman;
  } cases[] = {{1, "I"}, {4, "IV"}, {9, "IX"}, {12, "XII"}, {14, "XIV"}, {40, "XL"}, {0, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(RomanNumeral(c.level), c.roman) << c.level;
    EXPECT_EQ(RomanValue(c.roman), c.level) << "the reader agrees: " << c.roman;
  }
}

// The hands' times are US Eastern time, daylight saving by the US rules: from 2 a.m. on the second
// Sunday of March to 2 a.m. on the first Sunday of November.
TEST(HandHistoryTextTest, TimesAreEasternTimeWithDaylightSaving) {
  const struct {
    int64_t utc;
    const char* eastern;
  } cases[] = {
      {1772953199, "2026/03/08 1:59:59"},   // 06:59:59 UTC, the last second of standard time
      {1772953200, "2026/03/08 3:00:00"},   // 07:00:00 UTC
      {July4th, "2026/07/04 12:30:05"},
      {1793512799, "2026/11/01 1:59:59"},   // 05:59:59 UTC, the last second of daylight time
      {1793512800, "2026/11/01 1:00:00"},   // 06:00:00 UTC
      {1798772400, "2026/12/31 22:00:00"},  // 2027/01/01 03:00 UTC
  };
  for (const auto& c : cases) EXPECT_EQ(EasternTime(c.utc), c.eastern) << c.utc;
}

TEST(HandHistoryTextTest, GameNamesAndStakes) {
  const struct {
    GameKind kind;
    int32_t betType;
    const char* game;
    const char* stakes;
  } cases[] = {
      {HoldemKind, 0, "Hold'em Limit", "100/200"},        {HoldemKind, 1, "Hold'em No Limit", "50/100"},
      {OmahaKind, 0, "Omaha Limit", "100/200"},           {OmahaKind, 1, "Omaha No Limit", "50/100"},
      {StudKind, 0, "7 Card Stud Limit", "100/200"},      {StudKind, 1, "7 Card Stud No Limit", "100/200"},
  };
  for (const auto& c : cases) {
    GameParams params;
    params.kind = c.kind;
    params.betType = c.betType;
    EXPECT_EQ(GameName(params), c.game);
    EXPECT_EQ(StakesText(params, 100), c.stakes) << c.game;
  }
}

}  // namespace

namespace {

// A tournament number in the profile's file that the game never gives (too many digits for a
// number, or too few to be one of this folder's) starts a new tournament.
TEST(HandHistoryTournamentTest, ANumberOutOfItsRangeStartsANewTournament) {
  for (const char* stored : {"99999999999999999999999", "5", "-1783166400123", "12345678901234567890", "17831x"}) {
    ScopedTempDir dir;
    std::filesystem::create_directories("hh");
    ASSERT_TRUE(WriteTestFile("hh/Ann.hands", std::string("tournament = ") + stored + "\n"));
    HandHistory history;
    history.SetFolder("hh");
    history.TableOpened(TableState(), true, "Ann");
    EXPECT_GE(history.Tournament(), 1000000000000LL) << stored;
    EXPECT_LE(history.Tournament(), 999999999999999999LL) << stored;
  }
  ScopedTempDir dir;
  std::filesystem::create_directories("hh");
  ASSERT_TRUE(WriteTestFile("hh/Ann.hands", "tournament = 1783166400123\n"));
  HandHistory history;
  history.SetFolder("hh");
  history.TableOpened(TableState(), true, "Ann");
  EXPECT_EQ(history.Tournament(), 1783166400123LL) << "a number of its own goes on";
  ResetProfileStore();
}

}  // namespace
