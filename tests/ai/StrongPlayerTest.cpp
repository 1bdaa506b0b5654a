// The strong computer player: its equity against ranges read from the seats' actions, the notes
// it keeps of them, and the choices it makes from both.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ai/PlayerAct.h"
#include "ai/RangeEstimate.h"
#include "ai/StrongDecision.h"
#include "ai/TableOpponents.h"
#include "ai/TrialDeal.h"
#include "base/Random.h"

namespace {

Card C(const char* text) {
  static const std::string Ranks = "23456789TJQKA";
  static const std::string Suits = "cdhs";
  Card card;
  card.rank = int32_t(Ranks.find(text[0])) + 2;
  card.suit = int32_t(Suits.find(text[1]));
  return card;
}

std::vector<Card> Cards(std::initializer_list<const char*> texts) {
  std::vector<Card> cards;
  for (const char* text : texts) cards.push_back(C(text));
  return cards;
}

float Equity(const std::vector<Card>& own, const std::vector<Card>& board, std::vector<OpponentRange> opponents,
             GameKind kind = HoldemKind, int32_t trials = 4000) {
  EquityQuery query;
  query.own = &own;
  query.board = &board;
  query.opponents = std::move(opponents);
  query.kind = kind;
  query.trials = trials;
  TableOpponents notes;
  notes.Seed(99);
  return EstimateEquity(query, notes);
}

OpponentRange Keeping(float first, float flop = 1) {
  OpponentRange range;
  range.keep = {first, flop, 1, 1, 1};
  return range;
}

TEST(StrongEquityTest, HeadsUpFiguresAgainstAnyHand) {
  struct Case {
    std::vector<Card> own;
    float low, high;
  };
  // Known all-in figures against one random hand: aces 85%, seven-deuce offsuit 35%.
  for (const Case& c : {Case{Cards({"Ac", "Ad"}), 0.82f, 0.88f}, Case{Cards({"7c", "2d"}), 0.31f, 0.38f},
                        Case{Cards({"Kh", "Qh"}), 0.60f, 0.70f}}) {
    const float equity = Equity(c.own, {}, {Keeping(1)});
    EXPECT_GE(equity, c.low) << c.own[0].rank;
    EXPECT_LE(equity, c.high) << c.own[0].rank;
  }
}

TEST(StrongEquityTest, ARaisersRangeIsWorthLessAgainstThanACallersOrAnyHand) {
  for (const std::vector<Card>& own :
       {Cards({"Kc", "Qd"}), Cards({"9s", "8s"}), Cards({"5c", "5d"}), Cards({"Ah", "Jc"})}) {
    const float any = Equity(own, {}, {Keeping(1)});
    const float caller = Equity(own, {}, {Keeping(0.4f)});
    const float raiser = Equity(own, {}, {Keeping(0.06f)});
    EXPECT_LT(caller, any) << own[0].rank;
    EXPECT_LT(raiser, caller - 0.05f) << own[0].rank;
  }
}

TEST(StrongEquityTest, ABetOnTheFlopShowsAHandThatHitsIt) {
  // Ace high on a board of kings and nines: far behind a seat that bet into it and kept only the
  // top fifth of its hands there.
  const std::vector<Card> own = Cards({"Ac", "4d"});
  const std::vector<Card> board = Cards({"Kh", "9s", "9c"});
  const float checked = Equity(own, board, {Keeping(1, 1)});
  const float bet = Equity(own, board, {Keeping(1, 0.2f)});
  EXPECT_LT(bet, checked - 0.15f);
}

TEST(StrongEquityTest, StudUpCardsCount) {
  // Eights in the hole against a seat showing a pair of aces, and against one showing 7-2.
  Player aces;
  aces.cards = Cards({"2c", "3c", "Ah", "As"});
  Player rags;
  rags.cards = Cards({"2c", "3c", "7h", "2s"});
  const std::vector<Card> own = Cards({"8c", "8d", "Js", "4h"});
  OpponentRange versus;
  versus.seat = &aces;
  const float againstAces = Equity(own, {}, {versus}, StudKind);
  versus.seat = &rags;
  const float againstRags = Equity(own, {}, {versus}, StudKind);
  EXPECT_LT(againstAces, againstRags - 0.2f);
}

TEST(StrongEquityTest, EightStudSeatsOnSixthStreetShareTheCardsThatAreShort) {
  // 48 cards are out; the eight seventh cards cannot all come from the deck.
  static const char* const Ranks = "23456789TJQK";
  std::vector<Player> seats(7);
  std::vector<OpponentRange> ranges;
  std::vector<Card> own;
  int next = 0;
  auto take = [&] {
    const int n = next++;
    return C((std::string(1, Ranks[n % 12]) + "cdhs"[n / 12]).c_str());
  };
  for (int k = 0; k < 6; ++k) own.push_back(take());
  for (Player& seat : seats) {
    for (int k = 0; k < 6; ++k) seat.cards.push_back(take());
    OpponentRange range;
    range.seat = &seat;
    range.keep[0] = 0.3f;
    ranges.push_back(range);
  }
  const float equity = Equity(own, {}, ranges, StudKind, 300);
  EXPECT_GE(equity, 0.0f);
  EXPECT_LE(equity, 1.0f);
}

TEST(StrongEquityTest, OmahaPlaysTwoOwnCardsWithTheBoard) {
  // Four nines in hand are only a pair of them: two own cards play, with the whole board.
  const std::vector<Card> board = Cards({"Kc", "Qd", "5s", "2h"});
  EXPECT_LT(Equity(Cards({"9c", "9d", "9h", "9s"}), board, {Keeping(1)}, OmahaKind), 0.7f);
  // The board plays whole: one own ace of hearts with its four hearts is a royal flush.
  EXPECT_GT(Equity(Cards({"Ah", "2c", "7d", "8s"}), Cards({"Kh", "Qh", "Jh", "Th"}), {Keeping(1)}, OmahaKind),
            0.99f);
}

TEST(StrongEquityTest, DrawsNeverComeFromTheGamesGenerator) {
  SeedRandom(1234);
  const uint32_t before = RandomState();
  Equity(Cards({"Ac", "Kd"}), Cards({"2h", "7s", "9c"}), {Keeping(0.2f, 0.3f), Keeping(1)});
  Equity(Cards({"Ac", "Kd", "Qh", "Js"}), {}, {Keeping(0.2f)}, OmahaKind);
  EXPECT_EQ(RandomState(), before);
}

TEST(StrongEquityTest, StartingHandsInTheirOrder) {
  const float aces = HoldemStartingShare(C("Ac"), C("Ad"));
  const float kings = HoldemStartingShare(C("Kc"), C("Kd"));
  const float bigSuited = HoldemStartingShare(C("Ac"), C("Kc"));
  const float worst = HoldemStartingShare(C("7c"), C("2d"));
  EXPECT_LT(aces, 0.01f);
  EXPECT_LT(aces, kings);
  EXPECT_LT(kings, bigSuited);
  EXPECT_GT(worst, 0.9f);
  EXPECT_FLOAT_EQ(HoldemStartingShare(C("2d"), C("7c")), worst) << "the order of the cards does not matter";
  EXPECT_LT(OmahaStartingShare(Cards({"Ac", "Ad", "Kc", "Kd"})), 0.02f);
  EXPECT_GT(OmahaStartingShare(Cards({"2c", "2d", "2h", "7s"})), 0.8f);
}

// The ranges a strong seat reads in Omaha look each hand's share up in a table worked out once;
// it must give every hand, in any order of its cards, the share worked out afresh.
TEST(StrongEquityTest, TheOmahaShareTableAgreesWithTheShareWorkedOutAfresh) {
  uint32_t state = 12345;
  for (int n = 0; n < 3000; ++n) {
    uint64_t used = 0;
    int four[4];
    std::vector<Card> cards;
    for (int& card : four) {
      do {
        state = state * 1664525u + 1013904223u;
        card = int(state >> 8) % 52;
      } while (used & (1ull << card));
      used |= 1ull << card;
      Card c;
      c.rank = trialdeal::RankOf(card);
      c.suit = trialdeal::SuitOf(card);
      cards.push_back(c);
    }
    ASSERT_FLOAT_EQ(trialdeal::OmahaShareOf(four), OmahaStartingShare(cards)) << n;
  }
}

// A first-round Omaha range is dealt as a run from the start of every set of four in order of
// share: the run must hold exactly the sets whose share is within the range.
TEST(StrongEquityTest, TheOmahaRunOfARangeHoldsExactlyTheHandsWithinIt) {
  const uint32_t* hands = trialdeal::OmahaHandsByShare();
  constexpr size_t AllSets = 270725;
  float last = 0;
  for (size_t n = 0; n < AllSets; ++n) {
    int four[4];
    trialdeal::UnpackFour(hands[n], four);
    ASSERT_TRUE(four[0] < four[1] && four[1] < four[2] && four[2] < four[3] && four[3] < 52) << n;
    const float share = trialdeal::OmahaShareOf(four);
    ASSERT_GE(share, last) << n;
    last = share;
  }
  for (float keep : {0.03f, 0.12f, 0.35f, 0.9f}) {
    const size_t within = trialdeal::OmahaHandsWithin(keep);
    ASSERT_GT(within, 0u);
    ASSERT_LT(within, AllSets);
    int four[4];
    trialdeal::UnpackFour(hands[within - 1], four);
    EXPECT_LE(trialdeal::OmahaShareOf(four), keep);
    trialdeal::UnpackFour(hands[within], four);
    EXPECT_GT(trialdeal::OmahaShareOf(four), keep);
    EXPECT_NEAR(double(within) / AllSets, keep, 0.02) << keep;
  }
}

// The estimate stops early only once its answer is clear: far from every line the decision turns
// on, or as precise as asked.
TEST(StrongEquityTest, AnEstimateStopsOnlyWhenItsAnswerIsClear) {
  struct Case {
    std::vector<float> lines;
    float enough;
    int stopsAfter;   // trials; 1000 when it never stops
  };
  // One trial won in ten: a mean of 0.1, a standard error of 0.3 / sqrt(trials).
  const Case cases[] = {
      {{}, 0.0f, 1000},             // no lines: every trial
      {{0.5f}, 0.0f, 200},          // far from the only line: at the first look
      {{0.5f, 0.12f}, 0.0f, 1000},  // one line too close to tell
      {{0.14f}, 0.0f, 500},         // clear once 2.5 errors and a little fit in 0.04
      {{0.12f}, 0.02f, 300},        // the error is within 0.02 from 225 trials on
  };
  for (const Case& c : cases) {
    EquityQuery query;
    query.trials = 1000;
    query.lines = c.lines;
    query.enough = c.enough;
    trialdeal::TrialStop stop(query);
    int done = 0;
    while (done < 1000 && !stop.Add(done % 10 == 0 ? 1.0f : 0.0f)) ++done;
    if (done < 1000) ++done;
    EXPECT_EQ(done, c.stopsAfter) << c.lines.size() << " " << c.enough;
    EXPECT_NEAR(stop.Mean(), 0.1f, 0.002f);
  }
  // The equity of an estimate that stopped is the mean of the trials it played.
  const std::vector<Card> aces = Cards({"Ac", "Ad"});
  const std::vector<Card> noBoard;
  EquityQuery query;
  query.own = &aces;
  query.board = &noBoard;
  query.opponents = {Keeping(1)};
  query.trials = 4000;
  query.lines = {0.3f};
  TableOpponents notes;
  notes.Seed(99);
  EXPECT_NEAR(EstimateEquity(query, notes), 0.85f, 0.05f);
}

TEST(StrongEquityTest, Draws) {
  struct Case {
    std::vector<Card> own, board;
    GameKind kind;
    bool draw;
  };
  const Case cases[] = {
      {Cards({"Ah", "5h"}), Cards({"Kh", "9h", "2c"}), HoldemKind, true},         // four to a flush
      {Cards({"9c", "8d"}), Cards({"7h", "6s", "2c"}), HoldemKind, true},         // four to a straight
      {Cards({"Ac", "5d"}), Cards({"2h", "3s", "Kc"}), HoldemKind, true},         // four to the wheel
      {Cards({"Ac", "7d"}), Cards({"2h", "3s", "Kc"}), HoldemKind, false},        // three to it
      {Cards({"Ah", "5h"}), Cards({"Kh", "9h", "2h"}), HoldemKind, false},        // the flush is made
      {Cards({"Ah", "5h"}), Cards({"Kh", "9h", "2c", "3d", "Qc"}), HoldemKind, false},  // nothing to come
      {Cards({"2c", "3c"}), Cards({"Kh", "Qh", "Jh", "Th"}), HoldemKind, false},  // the board's own draw
      {Cards({"Ah", "5h", "Kc", "2d"}), Cards({"Kh", "9h", "2c"}), OmahaKind, true},
      {Cards({"Ac", "Kc", "Qd", "2s"}), Cards({"Kh", "9h", "2h"}), OmahaKind, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HoldsDraw(c.own, c.board, c.kind), c.draw) << c.own[0].rank << c.board.size();
}

TEST(TableOpponentsTest, NotesTheStrongestActionOfEachRound) {
  TableOpponents notes;
  // Seat 3 raises over the big blind (an opening raise), seat 4 raises again, seat 5 calls, seat 6
  // checks its option, seat 7 folds.
  notes.Note(3, 0, ActionRaise, 10, true);
  notes.Note(4, 0, ActionRaise, 30, true);
  notes.Note(5, 0, ActionCall, 90, false);
  notes.Note(6, 0, ActionCheck, 0, false);
  notes.Note(7, 0, ActionFold, 90, false);
  // A call that puts a seat all-in is a call; an all-in above the highest bet a raise.
  notes.Note(8, 1, ActionAllIn, 40, false);
  notes.Note(9, 1, ActionAllIn, 0, true);
  const std::pair<int32_t, RoundAction> expected[] = {{3, RoundAction::Bet},      {4, RoundAction::Reraised},
                                                      {5, RoundAction::Called},   {6, RoundAction::Checked},
                                                      {7, RoundAction::None}};
  for (auto [seat, action] : expected) EXPECT_EQ(notes.Record(seat).rounds[0].action, action) << seat;
  EXPECT_EQ(notes.Record(8).rounds[1].action, RoundAction::Called);
  EXPECT_EQ(notes.Record(9).rounds[1].action, RoundAction::Bet);

  // Per game: a hand counts once however often the seat acts in it.
  notes.Note(3, 0, ActionCall, 60, false);
  EXPECT_EQ(notes.Record(3).hands, 1);
  EXPECT_EQ(notes.Record(3).played, 1);
  EXPECT_EQ(notes.Record(3).raisedHands, 1);
  EXPECT_EQ(notes.Record(6).played, 0);
  // Facing a raise in the first round: seat 3 faced one when it called the re-raise.
  const std::array<int32_t, 3> facedRaises[] = {{3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {7, 1, 1}};
  for (auto [seat, faced, folded] : facedRaises) {
    EXPECT_EQ(notes.Record(seat).facedRaises, faced) << seat;
    EXPECT_EQ(notes.Record(seat).foldsToRaises, folded) << seat;
  }
  notes.Note(5, 1, ActionFold, 40, false);
  EXPECT_EQ(notes.Record(5).facedBets, 1);
  EXPECT_EQ(notes.Record(5).foldsToBets, 1);

  notes.NewHand();
  EXPECT_EQ(notes.Record(3).rounds[0].action, RoundAction::None);
  EXPECT_EQ(notes.Record(3).hands, 1) << "the game's counts stay";
}

TableState SeatedTable(int seats) {
  TableState table;
  for (int k = 0; k < seats; ++k) {
    Player seat;
    seat.seat = k == 0 ? HumanSeat : k + 2;
    seat.money = 1000;
    table.players.push_back(seat);
  }
  return table;
}

TEST(TableOpponentsTest, DealsTheMixToTheComputerSeatsOnly) {
  const TableState table = SeatedTable(8);
  TableOpponents notes;
  SeedRandom(5);
  const uint32_t before = RandomState();
  for (OpponentMix mix : {OpponentMix::Classic, OpponentMix::Strong, OpponentMix::Mixed}) {
    notes.Deal(table, mix, 17);
    int strong = 0;
    for (const Player& seat : table.players) strong += notes.IsStrong(seat.seat);
    EXPECT_FALSE(notes.IsStrong(HumanSeat));
    EXPECT_EQ(strong, mix == OpponentMix::Classic ? 0 : mix == OpponentMix::Strong ? 7 : 4);
    EXPECT_EQ(notes.Mix(), mix);
  }
  EXPECT_EQ(RandomState(), before) << "dealing draws nothing from the game's generator";
  // Styles differ from table to table.
  std::vector<int> styles;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    notes.Deal(table, OpponentMix::Strong, seed);
    int code = 0;
    for (int32_t seat = 3; seat <= 9; ++seat) code = code * StrongStyleCount + int(notes.Record(seat).style);
    styles.push_back(code);
  }
  std::sort(styles.begin(), styles.end());
  EXPECT_GT(std::unique(styles.begin(), styles.end()) - styles.begin(), 3);
}

// A Hold'em table of eight for the decision: the strong seat at `index` holds `own`, the others
// hold cards that are not asked for.
struct DecisionTable {
  TableState table = SeatedTable(8);
  GameParams params;
  TableOpponents& notes = TheTableOpponents();
  DecisionTable(int32_t betType, std::vector<Card> own, int32_t index) {
    params.kind = HoldemKind;
    params.betType = betType;
    notes.Clear();
    static const char* const Others[] = {"2c", "3d", "4h", "5s", "6c", "7d", "8h", "9s", "Tc", "Jd", "Qh",
                                         "Ks", "2d", "3h", "4s", "5c"};
    int next = 0;
    for (size_t k = 0; k < table.players.size(); ++k)
      table.players[k].cards = int32_t(k) == index ? own : Cards({Others[next++], Others[next++]});
    notes.SetSeat(table.players[size_t(index)].seat, true, StrongStyle::Solid);
  }
  ~DecisionTable() { notes.Clear(); }
  StrongChoice Decide(int32_t index, int32_t highest, int32_t stake, int32_t pot, bool capped = false) {
    return DecideStrongAction(table.players[size_t(index)], highest, stake, pot, capped, table, index, params);
  }
};

TEST(StrongDecisionTest, AcesOpenWithARaiseAndSevenDeuceFolds) {
  for (int run = 0; run < 10; ++run) {
    DecisionTable aces(1, Cards({"Ac", "Ad"}), 2);
    aces.notes.Seed(uint32_t(run));
    aces.table.players[0].bet = 5;
    aces.table.players[1].bet = 10;
    const StrongChoice raise = aces.Decide(2, 10, 10, 15);
    EXPECT_EQ(raise.action, ActionRaise);
    EXPECT_GE(raise.total, 20);
    DecisionTable rags(1, Cards({"7c", "2d"}), 2);
    rags.notes.Seed(uint32_t(run));
    rags.table.players[0].bet = 5;
    rags.table.players[1].bet = 10;
    EXPECT_EQ(rags.Decide(2, 10, 10, 15).action, ActionFold);
  }
}

// Facing an all-in, ace-jack calls a seat that has raised every hand and folds to one that has
// hardly ever raised: the same cards and price, another range.
TEST(StrongDecisionTest, AnAllInIsCalledByTheRangeOfTheSeatThatMadeIt) {
  for (bool maniac : {true, false}) {
    DecisionTable t(1, Cards({"Ah", "Jc"}), 1);
    for (int hand = 0; hand < 30; ++hand) {
      t.notes.NewHand();
      t.notes.Note(HumanSeat, 0, maniac || hand == 0 ? ActionRaise : ActionFold, 10, maniac || hand == 0);
    }
    t.notes.NewHand();
    t.notes.Note(HumanSeat, 0, ActionAllIn, 10, true);
    for (size_t k = 2; k < t.table.players.size(); ++k) t.table.players[k].folded = true;
    t.table.players[0].bet = 1000;
    t.table.players[0].money = 0;
    t.table.players[0].action = ActionAllIn;
    t.table.players[1].bet = 10;
    t.table.players[1].money = 990;
    const StrongChoice choice = t.Decide(1, 1000, 10, 1015);
    EXPECT_EQ(choice.action, maniac ? ActionCall : ActionFold) << (maniac ? "against any hand" : "against a few");
  }
}

// Heads-up in no-limit a seat that has raised every hand is read as raising any hand after two,
// and its all-in is called by what the hand is worth against that: with deep stacks only a hand
// well ahead is played for the game (a folded one costs a small blind), once the blinds are a
// fifth of the stacks anything ahead of the price is.
TEST(StrongDecisionTest, HeadsUpAnAllInEveryHandIsCalledByTheDepthOfTheStacks) {
  struct Case {
    std::vector<Card> own;
    int32_t stake;
    int32_t action;
  };
  const Case cases[] = {
      {Cards({"Kc", "8d"}), 10, ActionFold},   // about 0.57 against any hand: not enough at 100 blinds
      {Cards({"Kc", "8d"}), 200, ActionCall},  // enough at 5
      {Cards({"Ac", "Ad"}), 10, ActionCall},
      {Cards({"7c", "2d"}), 200, ActionFold},
      {Cards({"Jc", "9d"}), 50, ActionFold},   // about 0.535: short of what twenty blinds deep ask
      {Cards({"Kc", "Td"}), 50, ActionCall},   // about 0.60
  };
  for (const Case& c : cases) {
    DecisionTable t(NoLimitBetting, c.own, 1);
    t.table.players.resize(2);
    for (int hand = 0; hand < 2; ++hand) {
      t.notes.NewHand();
      t.notes.Note(HumanSeat, 0, ActionRaise, 10, true);
    }
    t.notes.NewHand();
    t.notes.Note(HumanSeat, 0, ActionAllIn, c.stake, true);
    t.table.players[0].bet = 1000;
    t.table.players[0].money = 0;
    t.table.players[0].action = ActionAllIn;
    t.table.players[1].bet = c.stake;
    t.table.players[1].money = 1000 - c.stake;
    for (int run = 0; run < 5; ++run) {
      t.notes.Seed(uint32_t(run));
      const Player before = t.table.players[1];
      EXPECT_EQ(t.Decide(1, 1000, c.stake, 1000 + c.stake).action, c.action) << c.own[0].rank << " at " << c.stake;
      t.table.players[1] = before;
    }
  }
  // Read by the same notes, a raise at a table of eight still counts as a narrower range.
  TableOpponents notes;
  notes.Note(HumanSeat, 0, ActionRaise, 10, true);
  const Player seat;
  EXPECT_GT(RangeOf(seat, notes.Record(HumanSeat), 0, true, false, true).keep[0],
            RangeOf(seat, notes.Record(HumanSeat), 0, true, false, false).keep[0] + 0.2f);
}

// Early in a heads-up game the other seat may be one that raises with anything, and a hand played
// for the whole stack is judged as against one: a thousand blinds deep, ace-six does not call an
// all-in from a seat seen raising once (it is about even against what a raise shows), aces do;
// ten blinds deep, the first raise of the game is all-in or nothing, never a raise that would
// leave too little behind to fold to a re-raise.
TEST(StrongDecisionTest, EarlyInAHeadsUpGameTheStackIsPlayedAllInOrNotAtAll) {
  struct Call {
    std::vector<Card> own;
    int32_t action;
  };
  for (const Call& c : {Call{Cards({"Ac", "6d"}), ActionFold}, Call{Cards({"Ac", "Ad"}), ActionCall}}) {
    DecisionTable t(NoLimitBetting, c.own, 1);
    t.table.players.resize(2);
    t.notes.NewHand();
    t.notes.Note(HumanSeat, 0, ActionRaise, 10, true);
    t.notes.NewHand();
    t.notes.Note(HumanSeat, 0, ActionAllIn, 10, true);
    t.table.players[0].bet = 10000;
    t.table.players[0].money = 0;
    t.table.players[0].action = ActionAllIn;
    t.table.players[1].bet = 10;
    t.table.players[1].money = 9990;
    for (int run = 0; run < 5; ++run) {
      t.notes.Seed(uint32_t(run));
      const Player before = t.table.players[1];
      EXPECT_EQ(t.Decide(1, 10000, 10, 10010).action, c.action) << c.own[1].rank;
      t.table.players[1] = before;
    }
  }
  struct Open {
    std::vector<Card> own;
    int32_t action;
    int32_t total;
  };
  for (const Open& o : {Open{Cards({"Ac", "Kd"}), ActionRaise, 1000}, Open{Cards({"7c", "2d"}), ActionFold, 0}}) {
    DecisionTable t(NoLimitBetting, o.own, 1);
    t.table.players.resize(2);
    t.notes.NewHand();
    t.table.players[0].bet = 100;   // the big blind
    t.table.players[0].money = 900;
    t.table.players[1].money = 1000;
    for (int run = 0; run < 5; ++run) {
      t.notes.Seed(uint32_t(run));
      const Player before = t.table.players[1];
      const StrongChoice choice = t.Decide(1, 100, 100, 100);
      EXPECT_EQ(choice.action, o.action) << o.own[1].rank;
      EXPECT_EQ(choice.total, o.total) << o.own[1].rank;
      t.table.players[1] = before;
    }
  }
}

TEST(StrongDecisionTest, BetSizes) {
  struct Case {
    int32_t betType;
    int32_t highest;
    bool capped;
  };
  for (Case c : {Case{0, 0, false}, Case{0, 40, false}, Case{1, 0, false}, Case{1, 40, false}, Case{0, 40, true},
                 Case{1, 40, true}}) {
    for (int run = 0; run < 20; ++run) {
      DecisionTable t(c.betType, Cards({"Ac", "Ad"}), 1);
      t.notes.Seed(uint32_t(run));
      t.table.board.cards = Cards({"As", "7d", "2c"});
      t.table.players[1].boardCards = t.table.board.cards;
      for (size_t k = 2; k < t.table.players.size(); ++k) t.table.players[k].folded = true;
      t.table.players[0].bet = c.highest;
      const StrongChoice choice = t.Decide(1, c.highest, 20, 300 + c.highest, c.capped);
      SCOPED_TRACE(testing::Message() << c.betType << " " << c.highest << " " << c.capped << " run " << run);
      if (c.capped) {
        EXPECT_NE(choice.action, ActionRaise);
        continue;
      }
      if (choice.action != ActionBet && choice.action != ActionRaise) continue;
      EXPECT_EQ(choice.action, c.highest > 0 ? ActionRaise : ActionBet);
      if (c.betType == 0) {
        EXPECT_EQ(choice.total, c.highest > 0 ? 2 * c.highest : 20) << "limit bets double";
      } else {
        EXPECT_GE(choice.total, c.highest > 0 ? 2 * c.highest : 20);
        EXPECT_LE(choice.total, 1000);
      }
    }
  }
}

// Heads-up on the flop, checked to the strong seat, against a human whose notes show thirty
// hands: one seat called every bet it faced, the other folded to half of them.
struct CheckedToOnTheFlop : DecisionTable {
  CheckedToOnTheFlop(std::vector<Card> own, bool neverFolds, uint32_t seed)
      : DecisionTable(0, std::move(own), 1) {
    notes.Seed(seed);
    for (int hand = 0; hand < 30; ++hand) {
      notes.NewHand();
      notes.Note(HumanSeat, 0, ActionCall, 10, false);
      notes.Note(HumanSeat, 1, neverFolds || hand % 2 ? ActionCall : ActionFold, 20, false);
    }
    notes.NewHand();
    notes.Note(HumanSeat, 0, ActionCall, 10, false);
    notes.Note(table.players[1].seat, 0, ActionCheck, 0, false);
    notes.Note(HumanSeat, 1, ActionCheck, 0, false);
    for (size_t k = 2; k < table.players.size(); ++k) table.players[k].folded = true;
    table.board.cards = Cards({"Ts", "6h", "2c"});
    table.players[1].boardCards = table.board.cards;
  }
};

TEST(StrongDecisionTest, AgainstASeatThatNeverFoldsNoBluffsAndThinnerValueBets) {
  struct Case {
    std::vector<Card> own;
    bool neverFolds;
    int lowBets, highBets;  // of 40 turns
  };
  const Case cases[] = {
      {Cards({"7c", "3d"}), false, 1, 39},   // nothing: a bluff now and then at a seat that folds
      {Cards({"7c", "3d"}), true, 0, 0},     // never at one that does not
      {Cards({"2d", "5c"}), false, 0, 20},   // bottom pair: too thin to bet into a seat that folds
      {Cards({"2d", "5c"}), true, 32, 40},   // worth a bet when any hand calls it
  };
  for (const Case& c : cases) {
    int bets = 0;
    float equity = 0;
    for (uint32_t run = 0; run < 40; ++run) {
      CheckedToOnTheFlop t(c.own, c.neverFolds, run);
      bets += t.Decide(1, 0, 20, 40).action == ActionBet;
      equity = t.table.players[1].winEstimate;
    }
    SCOPED_TRACE(testing::Message() << c.own[0].rank << (c.neverFolds ? " against a calling seat" : " against a folding seat")
                                    << " equity " << equity);
    EXPECT_GE(bets, c.lowBets);
    EXPECT_LE(bets, c.highBets);
  }
}

TEST(StrongDecisionTest, AStrongTurnLeavesTheGamesGeneratorAlone) {
  DecisionTable t(1, Cards({"Kc", "Qd"}), 1);
  SeedRandom(77);
  const uint32_t before = RandomState();
  const int32_t action = PlayerAct(t.table.players[1], 10, 10, 15, false, 0, 8, false, t.table, 1, t.params);
  EXPECT_NE(action, ActionNone);
  EXPECT_EQ(RandomState(), before);
}

// A classic seat decides as it always did, whatever the other seats are.
TEST(StrongDecisionTest, AClassicSeatBesideStrongOnesPlaysAsBefore) {
  int32_t actions[2];
  uint32_t states[2];
  for (int withStrong = 0; withStrong < 2; ++withStrong) {
    DecisionTable t(1, Cards({"Kc", "Qd"}), 3);
    if (!withStrong) t.notes.Clear();
    SeedRandom(4242);
    actions[withStrong] = PlayerAct(t.table.players[1], 10, 10, 15, false, 0, 8, false, t.table, 1, t.params);
    states[withStrong] = RandomState();
  }
  EXPECT_EQ(actions[0], actions[1]);
  EXPECT_EQ(states[0], states[1]);
}

}  // namespace
