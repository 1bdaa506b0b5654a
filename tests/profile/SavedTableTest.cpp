#include "profile/SavedTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "SampleTable.h"
#include "base/ByteStream.h"
#include "base/Clock.h"

namespace {

std::vector<uint8_t> Stored(const TableState& table) {
  ByteWriter out;
  WriteSavedTable(out, table);
  return out.Data();
}

class SavedTableTest : public ::testing::Test {
 protected:
  ManualClock clock;
  ScopedClock scoped{clock};
};

TEST_F(SavedTableTest, ReadBackRewritesTheSameBytes) {
  TableState saved = MakeSampleTable();
  std::vector<uint8_t> bytes = Stored(saved);

  // Item widths: counters 33, card lists 4 + 200 each, buttons 832, seats 120 + three lists,
  // side pots 13 + 4 per contributor.
  size_t seats = 0;
  for (const Player& p : saved.players)
    seats += 120 + 12 + 200 * (p.cards.size() + p.boardCards.size() + p.discards.size());
  size_t expected = 33 + (4 + 200 * 30) + (4 + 832 * 11) + (4 + seats) + (120 + 4 + 200 * 3) + 4 + (4 + 13 + 16 + 13);
  EXPECT_EQ(bytes.size(), expected);

  TableState back;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadSavedTable(in, back));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(Stored(back), bytes);

  EXPECT_EQ(back.current, 2);
  EXPECT_EQ(back.passes, 1);
  EXPECT_EQ(back.phase, 4);
  EXPECT_TRUE(back.bettingOpen);
  EXPECT_EQ(back.closer, 1);
  EXPECT_EQ(back.handsAtStake, 5);
  EXPECT_EQ(back.stake, 40);
  EXPECT_EQ(back.buttonsSnapshot.buttons, saved.buttonsSnapshot.buttons);
  EXPECT_EQ(back.buttonsSnapshot.hovered, "");
  EXPECT_EQ(back.buttonsSnapshot.pressed, "");
  ASSERT_EQ(back.players.size(), 3u);
  EXPECT_EQ(back.players[1].discards.size(), 0u);
  EXPECT_EQ(back.players[2].discards.size(), 2u);
  EXPECT_EQ(back.pot.sidePots, saved.pot.sidePots);
  EXPECT_EQ(back.pot.total, 300);
  const Card& moving = back.deck.cards[1];
  EXPECT_EQ(moving.animState, CardMoving);
  EXPECT_DOUBLE_EQ(moving.moveTimer.start, 990.25);
  EXPECT_TRUE(moving.turnAfterMove);
}

TEST_F(SavedTableTest, UnstoredFieldsKeepTheirConstructedValues) {
  TableState saved = MakeSampleTable();
  saved.players[0].thinking = true;
  saved.players[0].winEstimate = 0.5f;
  saved.players[0].actionTimer.start = 999;
  saved.pot.recentlyAdded = 40;
  saved.pot.awarding = true;
  std::vector<uint8_t> bytes = Stored(saved);

  TableState back;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadSavedTable(in, back));
  const Player fresh;
  for (const Player& p : back.players) {
    EXPECT_EQ(p.name, p.displayName);
    EXPECT_FALSE(p.thinking);
    EXPECT_EQ(p.winEstimate, 0.0f);
    EXPECT_DOUBLE_EQ(p.actionTimer.start, fresh.actionTimer.start);
    EXPECT_EQ(p.markerSprite.textureName, "Dealer");
  }
  EXPECT_EQ(back.players[0].name, "Seat 2");
  EXPECT_EQ(back.board.name, "Board");
  EXPECT_EQ(back.board.cards.size(), 3u);
  EXPECT_TRUE(back.board.boardCards.empty());
  EXPECT_TRUE(back.board.discards.empty());
  EXPECT_EQ(back.pot.recentlyAdded, 0);
  EXPECT_FALSE(back.pot.awarding);
}

TEST_F(SavedTableTest, EmptyListsStoreCountZero) {
  TableState saved = MakeSampleTable();
  saved.deck.cards.clear();
  saved.pot.sidePots = {SidePot{}};
  std::vector<uint8_t> bytes = Stored(saved);
  int32_t deckCount;
  std::memcpy(&deckCount, &bytes[33], 4);
  EXPECT_EQ(deckCount, 0);
  // The last side pot: count 0, cap, amount, closed.
  ASSERT_GE(bytes.size(), 13u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 13, bytes.end()), std::vector<uint8_t>(13, 0));

  TableState back;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadSavedTable(in, back));
  EXPECT_TRUE(back.deck.Empty());
  ASSERT_EQ(back.pot.sidePots.size(), 1u);
  EXPECT_TRUE(back.pot.sidePots[0].contributors.empty());
}

// Every fault leaves the caller's table as it was and reports false.
TEST_F(SavedTableTest, TablesThatDoNotFitAreRefused) {
  struct Case {
    const char* what;
    std::function<void(TableState&)> damage;
  } cases[] = {
      {"nine seats", [](TableState& t) { while (t.players.size() < 9) t.players.push_back(t.players[0]); }},
      {"53 cards in the deck", [](TableState& t) { while (t.deck.cards.size() < 53) t.deck.cards.push_back(t.deck.cards[0]); }},
      {"a blank card", [](TableState& t) { t.deck.cards[3].rank = 0; }},
      {"a suit of 4", [](TableState& t) { t.players[1].cards[0].suit = 4; }},
      {"a taken card on the board", [](TableState& t) { t.board.cards[0].rank = TakenRank; }},
      {"twelve buttons", [](TableState& t) { t.buttonsSnapshot.buttons["Extra"] = ScreenButton(); }},
      {"more side pots than a hand can make",
       [](TableState& t) { t.pot.sidePots.resize(size_t(MaxSavedSidePots) + 1); }},
      {"a contributor that is no seat", [](TableState& t) { t.pot.sidePots[0].contributors[1] = 10; }},
      {"a seat number of the board", [](TableState& t) { t.players[0].seat = BoardSeat; }},
      {"an action code of 7", [](TableState& t) { t.players[2].action = 7; }},
      {"a board on another seat", [](TableState& t) { t.board.seat = 2; }},
      {"a result of 3", [](TableState& t) { t.result = 3; }},
      {"a negative current", [](TableState& t) { t.current = -1; }},
      {"a negative pot", [](TableState& t) { t.pot.total = -5; }},
      // Fields against the table they belong to.
      {"no seats and a closing seat of 1",
       [](TableState& t) { t.players.clear(); t.current = 0; t.closer = 1; t.bettingOpen = false; t.result = GameLost; }},
      {"current two past the last seat", [](TableState& t) { t.current = 4; }},
      {"a closing seat past the last while betting", [](TableState& t) { t.closer = 3; }},
      {"two seats on seat 3", [](TableState& t) { t.players[2].seat = 3; }},
      {"no human in a running game", [](TableState& t) { t.players[0].seat = 5; }},
      {"a NaN seat position", [](TableState& t) { t.players[1].position.x = std::nanf(""); }},
      {"a seat a million units away", [](TableState& t) { t.players[0].position.y = 1e6f; }},
      {"an infinite card target", [](TableState& t) { t.deck.cards[0].toPosition.z = HUGE_VALF; }},
      {"a card scale of 20000", [](TableState& t) { t.board.cards[1].scale.x = 2e4f; }},
      {"a NaN rotation in the discards", [](TableState& t) { t.players[2].discards[0].rotation.y = std::nanf(""); }},
      {"maxCards 0", [](TableState& t) { t.players[2].maxCards = 0; }},
      {"a negative bet", [](TableState& t) { t.players[0].bet = -1; }},
      {"a stack beyond every chip", [](TableState& t) { t.players[1].money = MaxSavedChips + 1; }},
      {"more chips than eight stacks",
       [](TableState& t) { for (Player& p : t.players) p.money = MaxSavedChips / 3 + 1; }},
      {"a side pot cap beyond every chip", [](TableState& t) { t.pot.sidePots[0].cap = MaxSavedChips + 1; }},
      {"stake 0", [](TableState& t) { t.stake = 0; }},
      {"a stake that doubling would overflow", [](TableState& t) { t.stake = 1 << 30; }},
      {"handsAtStake 11", [](TableState& t) { t.handsAtStake = 11; }},
      {"passes near overflow", [](TableState& t) { t.passes = 0x7FFFFFFF; }},
  };
  for (const Case& c : cases) {
    TableState damaged = MakeSampleTable();
    c.damage(damaged);
    std::vector<uint8_t> bytes = Stored(damaged);
    TableState target;
    target.stake = 12345;
    ByteReader in(bytes);
    EXPECT_FALSE(ReadSavedTable(in, target)) << c.what;
    EXPECT_EQ(target.stake, 12345) << c.what;
    EXPECT_TRUE(target.players.empty()) << c.what;
  }
}

// The most side pots one hand can make: an uncapped pot from each of five Stud rounds and a capped
// pot from every all-in of eight seats and the bring-in.
TEST_F(SavedTableTest, TheMostSidePotsAHandCanMakeAreKept) {
  TableState saved = MakeSampleTable();
  while (saved.players.size() < 8) {
    Player seat = saved.players.back();
    seat.seat += 1;
    seat.cards.clear();
    seat.discards.clear();
    saved.players.push_back(seat);
  }
  saved.pot.sidePots.clear();
  for (int k = 0; k < 14; ++k) {
    SidePot pot;
    pot.cap = k < 9 ? 10 * (k + 1) : 0;
    pot.amount = 20;
    pot.closed = true;
    for (const Player& p : saved.players) pot.contributors.push_back(p.seat);
    saved.pot.sidePots.push_back(pot);
  }
  const std::vector<uint8_t> bytes = Stored(saved);
  TableState back;
  ByteReader in(bytes);
  ASSERT_TRUE(ReadSavedTable(in, back));
  EXPECT_EQ(back.pot.sidePots, saved.pot.sidePots);
}

// Animations a damaged file would leave running for ever end; nothing else changes.
TEST_F(SavedTableTest, AnimationsThatCouldNotEndAreEnded) {
  struct Case {
    const char* what;
    std::function<void(Card&)> damage;
  } cases[] = {
      {"animation state 7", [](Card& c) { c.animState = 7; }},
      {"animation state -1", [](Card& c) { c.animState = -1; }},
      {"a delay of 1e30 s", [](Card& c) { c.delayTimer.duration = 1e30; }},
      {"an infinite delay", [](Card& c) { c.delayTimer.duration = HUGE_VAL; }},
      {"a move paused at -1e12 s", [](Card& c) { c.delayTimer.duration = 0; c.moveTimer.paused = true; c.moveTimer.pausedElapsed = -1e12; }},
      {"a delay started at minus infinity", [](Card& c) { c.delayTimer.start = -HUGE_VAL; }},
      {"a paused delay", [](Card& c) { c.delayTimer.paused = true; c.delayTimer.pausedElapsed = 0.25; }},
  };
  for (const Case& c : cases) {
    // The first card of the deck flies with a pending turn-over (variant 1 of the sample).
    TableState saved = MakeSampleTable();
    ASSERT_EQ(saved.deck.cards[1].animState, CardMoving);
    c.damage(saved.deck.cards[1]);
    std::vector<uint8_t> bytes = Stored(saved);
    TableState back;
    ByteReader in(bytes);
    ASSERT_TRUE(ReadSavedTable(in, back)) << c.what;
    Card& card = back.deck.cards[1];
    for (int frame = 0; frame < 3 && card.Animating(); ++frame) {
      clock.Advance(0.6);
      card.UpdateAnimation();
    }
    EXPECT_FALSE(card.Animating()) << c.what;
    // Every other card as stored.
    back.deck.cards[1] = saved.deck.cards[1];
    EXPECT_EQ(Stored(back), Stored(saved)) << c.what;
  }
}

TEST_F(SavedTableTest, ThePhaseMustBeAStepOfTheVariant) {
  struct Case {
    GameKind kind;
    int32_t phase;
    int32_t result;
    bool fits;
  } cases[] = {
      {HoldemKind, 5, GameRunning, true}, {HoldemKind, 7, GameWon, true},  {HoldemKind, 7, GameRunning, false},
      {HoldemKind, 8, GameLost, false},   {OmahaKind, 8, GameLost, false}, {StudKind, 8, GameLost, true},
      {StudKind, 8, GameRunning, false},  {StudKind, 9, GameWon, false},
  };
  for (const Case& c : cases) {
    TableState table = MakeSampleTable();
    table.phase = c.phase;
    table.result = c.result;
    GameParams params;
    params.kind = c.kind;
    for (Player& seat : table.players) seat.maxCards = float(OwnCardCount(params));
    EXPECT_EQ(SavedTableFitsGame(table, params), c.fits) << c.kind << " " << c.phase << " " << c.result;
  }
}

// A damaged kind in the profile file is read as another variant: the saved table's seats then do
// not fit it, and the game is dropped rather than played by the wrong rules (two cards on the
// Omaha table).
TEST_F(SavedTableTest, TheSeatsMustBeSeatsOfTheVariant) {
  struct Case {
    const char* what;
    GameKind savedAs;
    GameKind readAs;
    size_t extraCards;
    bool fits;
  } cases[] = {
      {"Hold'em as Hold'em", HoldemKind, HoldemKind, 0, true},   {"Hold'em read as Omaha", HoldemKind, OmahaKind, 0, false},
      {"Omaha read as Hold'em", OmahaKind, HoldemKind, 0, false}, {"Stud read as Omaha", StudKind, OmahaKind, 0, false},
      {"Stud as Stud", StudKind, StudKind, 0, true},              {"Hold'em seat of three cards", HoldemKind, HoldemKind, 1, false},
  };
  for (const Case& c : cases) {
    TableState table = MakeSampleTable();
    table.phase = 3;
    GameParams saved, read;
    saved.kind = c.savedAs;
    read.kind = c.readAs;
    for (Player& seat : table.players) {
      seat.maxCards = float(OwnCardCount(saved));
      seat.cards.resize(std::min(seat.cards.size(), size_t(OwnCardCount(saved))));
    }
    for (size_t i = 0; i < c.extraCards; ++i) table.players[0].cards.push_back(table.deck.cards[i]);
    EXPECT_EQ(SavedTableFitsGame(table, read), c.fits) << c.what;
  }
}

TEST_F(SavedTableTest, TheFirstStoredDifferenceIsNamed) {
  struct Case {
    const char* what;
    std::function<void(TableState&)> change;
    const char* difference;
  } cases[] = {
      {"nothing", [](TableState&) {}, ""},
      {"the raise count", [](TableState& t) { ++t.raises; }, "counters"},
      {"a deck card's delay", [](TableState& t) { t.deck.cards[4].delayTimer.start += 1; }, "deck card 4"},
      {"a deck card less", [](TableState& t) { t.deck.cards.pop_back(); }, "deck count"},
      {"a button's caption", [](TableState& t) { t.buttonsSnapshot.buttons["Call"].caption = "x"; }, "button Call"},
      {"a seat's bet", [](TableState& t) { ++t.players[1].bet; }, "seat 1"},
      {"a seat's discard", [](TableState& t) { t.players[2].discards[1].dimmed ^= true; }, "seat 2 discards card 1"},
      {"a board card's pose", [](TableState& t) { t.board.cards[0].rotation.z = 7; }, "board card 0"},
      {"a side pot's contributors", [](TableState& t) { t.pot.sidePots[1].contributors.push_back(3); }, "side pot 1"},
      // Fields that are not stored.
      {"a seat's thinking", [](TableState& t) { t.players[0].thinking = true; }, ""},
      {"a seat's full name", [](TableState& t) { t.players[0].name = "Somebody"; }, ""},
      {"the board's discards", [](TableState& t) { t.board.discards.clear(); }, ""},
      {"the pot's award", [](TableState& t) { t.pot.awarding = true; }, ""},
  };
  const TableState original = MakeSampleTable();
  for (const Case& c : cases) {
    TableState changed = original;
    c.change(changed);
    EXPECT_EQ(FirstStoredDifference(original, changed), c.difference) << c.what;
    EXPECT_EQ(FirstStoredDifference(changed, original), c.difference) << c.what;
  }
}

TEST_F(SavedTableTest, DamagedBytesAreRefused) {
  const std::vector<uint8_t> good = Stored(MakeSampleTable());
  const size_t firstButton = 33 + 4 + 200 * 30 + 4;
  struct Case {
    const char* what;
    size_t offset;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a key length of 16", firstButton + 20, {16, 0, 0, 0}},
      {"a key length beyond the key's text", firstButton + 20, {6, 0, 0, 0}},  // "Allin" is the first key
      {"a key without its terminator", firstButton + 4 + 5, {'x'}},
      {"a negative deck count", 33, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"a button name without terminator", firstButton + 28, std::vector<uint8_t>(255, 'x')},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + long(c.offset));
    TableState target;
    ByteReader in(bytes);
    EXPECT_FALSE(ReadSavedTable(in, target)) << c.what;
  }
  // "Allin" has five letters: the stored key length says so.
  EXPECT_EQ(good[firstButton + 20], 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&good[firstButton + 4])), "Allin");
  EXPECT_EQ(good[firstButton + 24], 15);
}

TEST_F(SavedTableTest, ASectionCutShortIsRefusedWhereverItEnds) {
  const std::vector<uint8_t> good = Stored(MakeSampleTable());
  for (size_t cut = 0; cut < good.size(); cut += 61) {
    TableState target;
    ByteReader in(good.data(), cut);
    EXPECT_FALSE(ReadSavedTable(in, target)) << "cut at " << cut;
  }
}

}  // namespace
