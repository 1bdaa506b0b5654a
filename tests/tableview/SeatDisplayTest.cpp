#include "base/Clock.h"
#include "gfx/TextDrawing.h"
#include "support/ScopedSpeed.h"
#include "support/SoundLog.h"
#include "cards/BestFive.h"
#include "cards/HandTestSupport.h"
#include "gfx/BitmapFont.h"
#include "support/TempDir.h"
#include "tableview/ChipStacks.h"
#include "tableview/SeatDisplay.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SeatDisplayTest : public ::testing::Test {
 protected:
  SeatDisplayTest() {
    TheTextTable().Insert("PlayerBet", 18, "Bet:");
    TheTextTable().Insert("Allin", 30, "ALL-IN");
    seat.seat = 5;
    seat.name = "Vera Lind";
    seat.money = 800;
    seat.moneyAtHandStart = 800;
  }
  const SeatItem* FindText(const SeatView& view, const std::string& text) {
    for (const SeatItem& item : view.beforeCards)
      if (item.kind == SeatItem::Text && item.text == text) return &item;
    return nullptr;
  }
  const SeatItem* FindPicture(const SeatView& view, const std::string& name) {
    for (const SeatItem& item : view.beforeCards)
      if (item.kind == SeatItem::Picture && item.text == name) return &item;
    return nullptr;
  }

  ManualClock clock;
  ScopedClock scoped{clock};
  SoundLog sounds;
  Player seat;
};

TEST_F(SeatDisplayTest, AFoldedSeatIsTranslucentAndPlaysFoldOnce) {
  seat.folded = true;
  seat.action = ActionFold;
  for (int frame = 0; frame < 5; ++frame) {
    SeatView view = LayoutSeat(seat, HoldemKind);
    const SeatItem* window = FindPicture(view, "CompWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AlphaOf(window->color), 100);
  }
  EXPECT_EQ(sounds.Count("fold.wav"), 1);
  seat.endSoundPlayed = false;  // a new hand
  LayoutSeat(seat, HoldemKind);
  EXPECT_EQ(sounds.Count("fold.wav"), 2);
}

// The gain counts up quickly, most of it within the first half of the count, at every speed.
TEST_F(SeatDisplayTest, TheWinnersFigureCountsUpWithinTheCountAtEverySpeed) {
  for (GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest}) {
    ScopedSpeed pace(speed);
    const double length = WinCountSeconds * TimeScale(speed);
    seat.winner = true;
    seat.endSoundPlayed = false;
    seat.money = 1100;
    LayoutSeat(seat, HoldemKind);  // starts the count
    clock.Advance(length / 2);
    SeatView view = LayoutSeat(seat, HoldemKind);
    EXPECT_NE(FindText(view, "+$225"), nullptr) << GameSpeedName(speed) << ": three quarters at half time";
    EXPECT_NE(FindText(view, "$1100"), nullptr);
    EXPECT_NE(FindPicture(view, "Winer"), nullptr);
    clock.Advance(length / 2 + 0.001);
    view = LayoutSeat(seat, HoldemKind);
    EXPECT_NE(FindText(view, "+$300"), nullptr) << GameSpeedName(speed) << ": the whole gain at the end";
    clock.Advance(5);
    view = LayoutSeat(seat, HoldemKind);
    EXPECT_NE(FindText(view, "+$300"), nullptr) << "limited to the gain";
  }
  EXPECT_EQ(sounds.Count("getmoney.wav"), 3) << "once per hand";
}

// The stack and the gain stand side by side with a gap, however long the figures are.
TEST_F(SeatDisplayTest, TheGainNeverRunsIntoTheStack) {
  for (int32_t seatNumber : {HumanSeat, 5}) {
    for (int gain : {9, 210, 99999}) {
      seat.seat = seatNumber;
      seat.winner = true;
      seat.endSoundPlayed = false;
      seat.moneyAtHandStart = 1000;
      seat.money = 1000 + gain;
      LayoutSeat(seat, HoldemKind);
      clock.Advance(5);
      SeatView view = LayoutSeat(seat, HoldemKind);
      const SeatItem* stack = FindText(view, "$" + std::to_string(seat.money));
      const SeatItem* figure = FindText(view, "+$" + std::to_string(gain));
      ASSERT_NE(stack, nullptr);
      ASSERT_NE(figure, nullptr);
      EXPECT_EQ(stack->align, AlignLeft);
      EXPECT_EQ(figure->align, AlignLeft);
      const float stackRight = stack->x + MeasureText(stack->text, stack->size);
      EXPECT_GE(figure->x - stackRight, 6) << "a gap between " << stack->text << " and " << figure->text;
      // The pair is centred on the seat's text line.
      const float right = figure->x + MeasureText(figure->text, figure->size);
      EXPECT_NEAR((stack->x + right) / 2, float(view.cx), 1.0f);
    }
  }
}

TEST_F(SeatDisplayTest, AWinnerWhoLostMoneyShowsTheLossInRedWithoutBanner) {
  seat.winner = true;
  seat.money = 600;
  LayoutSeat(seat, HoldemKind);
  clock.Advance(3);
  SeatView view = LayoutSeat(seat, HoldemKind);
  const SeatItem* loss = FindText(view, "-$200");
  ASSERT_NE(loss, nullptr);
  EXPECT_EQ(loss->color, MakeColor(255, 55, 30));
  EXPECT_EQ(FindPicture(view, "Winer"), nullptr);
}

// A winner paid 300 chips of which 100 were his own: his money line stays at the stack before the
// payout until the chips have slid over, then counts up to the new stack while the gain counts to
// the hand's result, both in step, at every pace.
TEST_F(SeatDisplayTest, ThePayoutCountsAfterTheChipsHaveSlidOver) {
  for (GameSpeed speed : {GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest}) {
    ScopedSpeed pace(speed);
    const double slide = ChipSlideSeconds * TimeScale(speed), count = WinCountSeconds * TimeScale(speed);
    seat.moneyAtHandStart = 800;
    seat.money = 1000;  // 700 left after his 100 in, then paid 300
    seat.awarded = 300;
    seat.winner = true;
    seat.endSoundPlayed = false;
    EXPECT_NE(FindText(LayoutSeat(seat, HoldemKind, SeatMoment{false, false}), "$700"), nullptr)
        << GameSpeedName(speed) << ": nothing before the showdown is revealed";
    SeatView view = LayoutSeat(seat, HoldemKind);  // the win is shown: the chips set off
    EXPECT_NE(FindText(view, "$700"), nullptr);
    EXPECT_NE(FindText(view, "+$0"), nullptr);
    clock.Advance(slide * 0.9);
    EXPECT_EQ(PaidSoFar(seat), 0) << GameSpeedName(speed) << ": the chips are still on their way";
    clock.Advance(slide * 0.1 + count / 2);
    view = LayoutSeat(seat, HoldemKind);
    EXPECT_EQ(PaidSoFar(seat), 225) << GameSpeedName(speed) << ": three quarters at half the count";
    EXPECT_NE(FindText(view, "$925"), nullptr);
    EXPECT_NE(FindText(view, "+$150"), nullptr);
    clock.Advance(count);
    view = LayoutSeat(seat, HoldemKind);
    EXPECT_NE(FindText(view, "$1000"), nullptr);
    EXPECT_NE(FindText(view, "+$200"), nullptr);
    EXPECT_EQ(ShownMoney(seat), seat.money);
  }
}

// The player's turn lights his window; nothing else waits on him.
TEST_F(SeatDisplayTest, ThePlayersWindowIsLitOnHisTurn) {
  seat.seat = HumanSeat;
  for (bool toAct : {false, true}) {
    SeatView view = LayoutSeat(seat, HoldemKind, SeatMoment{true, toAct});
    const SeatItem* light = FindPicture(view, "PlayerGlowEffect");
    EXPECT_EQ(light != nullptr, toAct);
    if (!light) continue;
    EXPECT_LT(light->x, view.left);
    EXPECT_GT(light->x + light->width, view.left + view.width) << "around his window";
    const SeatItem* window = FindPicture(view, "PlayerWindow");
    EXPECT_LT(light - view.beforeCards.data(), window - view.beforeCards.data()) << "under the window";
  }
  seat.seat = 5;
  EXPECT_EQ(FindPicture(LayoutSeat(seat, HoldemKind, SeatMoment{true, true}), "PlayerGlowEffect"), nullptr)
      << "a computer's window is lit only while it thinks";
}

TEST_F(SeatDisplayTest, AnAllInComputerShowsTheAllInWordInRed) {
  seat.action = ActionAllIn;
  SeatView view = LayoutSeat(seat, HoldemKind);
  const SeatItem* line = FindText(view, "ALL-IN");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(FindText(view, "$800"), nullptr);
  // The shadow first, then the red line.
  auto red = std::find_if(view.beforeCards.begin(), view.beforeCards.end(),
                          [](const SeatItem& i) { return i.text == "ALL-IN" && i.color == MakeColor(255, 0, 0); });
  EXPECT_NE(red, view.beforeCards.end());
  seat.cardsShown = true;
  view = LayoutSeat(seat, HoldemKind);
  EXPECT_NE(FindText(view, "$800"), nullptr) << "once the cards are shown the money is back";
}

TEST_F(SeatDisplayTest, BetLineOnlyForABet) {
  SeatView view = LayoutSeat(seat, HoldemKind);
  for (const SeatItem& item : view.beforeCards) EXPECT_EQ(item.text.find("Bet:"), std::string::npos);
  seat.bet = 40;
  view = LayoutSeat(seat, HoldemKind);
  const SeatItem* bet = FindText(view, "Bet: $40");
  ASSERT_NE(bet, nullptr);
  EXPECT_FLOAT_EQ(bet->size, 18);
}

TEST_F(SeatDisplayTest, TheBoardShowsOnlyItsCardsAndSeatZeroNothing) {
  seat.seat = BoardSeat;
  SeatView view = LayoutSeat(seat, HoldemKind);
  EXPECT_TRUE(view.visible);
  EXPECT_TRUE(view.cardsOnly);
  EXPECT_TRUE(view.beforeCards.empty());
  seat.seat = 0;
  EXPECT_FALSE(LayoutSeat(seat, HoldemKind).visible);
}

TEST_F(SeatDisplayTest, MarkerFrameFollowsTheSeatsRole) {
  struct Case {
    bool dealer, small, big;
    unsigned frame;
  } cases[] = {{true, true, false, 0}, {false, true, true, 1}, {false, false, true, 2}, {false, false, false, 100}};
  for (const Case& c : cases) {
    seat.dealer = c.dealer;
    seat.smallBlind = c.small;
    seat.bigBlind = c.big;
    SeatView view = LayoutSeat(seat, HoldemKind);
    EXPECT_EQ(seat.markerSprite.frame, c.frame);
    bool marker = std::any_of(view.beforeCards.begin(), view.beforeCards.end(),
                              [](const SeatItem& i) { return i.kind == SeatItem::Marker; });
    EXPECT_EQ(marker, c.frame != 100);
  }
}

}  // namespace

namespace {

Card FaceUpCard(int32_t rank, int32_t suit) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  card.faceUp = true;
  return card;
}

// A Seven Card Stud winner whose seventh card turns last: the crown and the amount come only once
// that card lies face up, and so do the lit cards of his hand.
TEST_F(SeatDisplayTest, TheWinnersCrownWaitsUntilEveryShownCardIsUp) {
  seat.winner = true;
  seat.money = 1100;
  seat.cardsShown = true;
  for (int rank : {14, 13, 12, 11, 9, 4, 10}) seat.cards.push_back(FaceUpCard(rank, 1));
  Card& seventh = seat.cards.back();
  seventh.faceUp = false;
  seventh.animState = CardTurning;
  seat.showdownTimer.Start(0.5);
  seat.cardsTimer.Start(0.5);
  clock.Advance(1.0);  // the showdown's wait is over; the seventh card has not turned yet

  SeatView view = LayoutSeat(seat, StudKind);
  EXPECT_EQ(FindPicture(view, "Winer"), nullptr);
  // The winner's line: the stack with the gain beside it ("+$...").
  auto winnersAmount = [&](const SeatView& v) -> const SeatItem* {
    for (const SeatItem& item : v.beforeCards)
      if (item.kind == SeatItem::Text && item.text.rfind("+$", 0) == 0) return &item;
    return nullptr;
  };
  EXPECT_EQ(winnersAmount(view), nullptr) << "no winner's amount yet";
  EXPECT_EQ(view.litCards.bits, 0u);
  EXPECT_EQ(sounds.Count("getmoney.wav"), 0);

  seventh.faceUp = true;
  seventh.animState = CardIdle;
  view = LayoutSeat(seat, StudKind);
  EXPECT_NE(FindPicture(view, "Winer"), nullptr);
  EXPECT_NE(winnersAmount(view), nullptr);
  EXPECT_EQ(sounds.Count("getmoney.wav"), 1);
  // The royal flush of hearts, without the nine and the four.
  EXPECT_EQ(view.litCards.count, 5);
  for (const Card& card : seat.cards) EXPECT_EQ(InMask(view.litCards, card), card.rank >= 10) << int(card.rank);
}

}  // namespace

// With the game's fonts and texts: the longest hand names, in both languages, stay within the
// window of a computer seat, on two lines after the comma where one line is too wide.
TEST(HandNameLineTest, EveryLineOfAShownHandsNameFitsTheWindow) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  ASSERT_TRUE(LoadFonts());
  ManualClock clock;
  ScopedClock scoped{clock};
  struct Hand {
    const char* own;
    const char* board;
  } hands[] = {
      {"Qs Qh", "Qd 7s 7h Kd 2c"},  // full house, queens full of sevens
      {"8s 8h", "8d 4s 4h Kd 2c"},  // full house, eights full of fours
      {"Qs Js", "Ts 9s 8s 2d 3c"},  // straight flush, queen high
      {"Ks Kh", "8d 8s 4h Qd 2c"},  // two pair, kings and eights
      {"7s 7h", "7d Ks 4h Qd 2c"},  // three of a kind, sevens
  };
  for (const char* language : {"ENG", "RUS"}) {
    TheTextTable().Clear();
    TheTextTable().Load(std::string("Data/Text/") + language + "/text.dat");
    for (const Hand& hand : hands) {
      Player seat;
      seat.seat = 5;
      seat.cardsShown = true;
      seat.cards = cardtest::ParseCards(hand.own);
      seat.boardCards = cardtest::ParseCards(hand.board);
      for (Card& card : seat.cards) card.faceUp = true;
      SeatView view = LayoutSeat(seat, HoldemKind);
      const SeatItem* name = nullptr;
      for (const SeatItem& item : view.beforeCards)
        if (item.kind == SeatItem::Text && item.y > view.top + view.height && item.size == 14) name = &item;
      ASSERT_NE(name, nullptr) << language << " " << hand.own;
      for (size_t start = 0; start <= name->text.size();) {
        const size_t end = std::min(name->text.find('\n', start), name->text.size());
        const std::string line = name->text.substr(start, end - start);
        EXPECT_LE(MeasureText(line, 14), view.width) << language << ": \"" << line << "\"";
        start = end + 1;
      }
    }
  }
  TheTextTable().Clear();
}

