// The table's layout at a glance, drawn with the game's own pictures and fonts: the winner's gain
// stands clear of his stack, "Deal" leaves the deck in view, the player's four Omaha cards lie side
// by side, and his own hidden Stud cards stand out from his up cards.
#include "TableSceneFixture.h"
#include "tableview/SeatDisplay.h"

namespace {

using TableLayoutRenderTest = TableSceneTest;

int Brightness(uint32_t c) { return int(c & 255) + int((c >> 8) & 255) + int((c >> 16) & 255); }
// Card paper: light in every channel (the brass and the rail's shine under the player's cards are
// bright too, but yellow).
bool IsPaper(uint32_t c) { return std::min({c & 255, (c >> 8) & 255, (c >> 16) & 255}) > 160; }

bool IsGold(uint32_t c) {  // the gain's colour (228, 188, 0)
  return ColorNear(c, 0xff00bce4, 60);
}
bool IsMoneyGreen(uint32_t c) {  // the stack's colour (0, 255, 30)
  return ColorNear(c, 0xff1eff00, 60);
}

TEST_F(TableLayoutRenderTest, TheWinnersGainStandsClearOfHisStack) {
  TheGame& game = MakeTable(HoldemKind);
  struct Case {
    size_t seatIndex;
    int gain;
  };
  const Case cases[] = {{0, 210}, {1, 9}, {2, 4530}, {3, 999}};
  for (const Case& c : cases) {
    Player& seat = game.table.players[c.seatIndex];
    seat.winner = true;
    seat.moneyAtHandStart = 1000;
    seat.money = 1000 + c.gain;
  }
  Render(game);  // the counts start
  clock.Advance(5);
  Render(game);
  for (const Case& c : cases) {
    Player& seat = game.table.players[c.seatIndex];
    SCOPED_TRACE("seat " + std::to_string(seat.seat) + " gain " + std::to_string(c.gain));
    SeatView view = LayoutSeat(seat, HoldemKind);
    // In the money line's band: the last column of the stack's green and the first of the gold.
    int greenRight = -1, goldLeft = 1 << 20;
    for (int y = int(view.top) + 32; y < int(view.top) + 58; ++y)
      for (int x = int(view.left) + 8; x < int(view.left + view.width) - 8; ++x) {
        const uint32_t p = window.Pixel(x, y);
        if (IsMoneyGreen(p)) greenRight = std::max(greenRight, x);
        if (IsGold(p)) goldLeft = std::min(goldLeft, x);
      }
    ASSERT_GE(greenRight, 0) << "the stack is drawn";
    ASSERT_LT(goldLeft, 1 << 20) << "the gain is drawn";
    EXPECT_GE(goldLeft - greenRight, 4) << "a gap between the stack and the gain";
  }
}

TEST_F(TableLayoutRenderTest, TheDealButtonLeavesTheDeckInView) {
  TheGame& game = MakeTable(HoldemKind);
  game.table.deck.Build();
  game.Buttons.SetVisible("Deal", true);
  game.Buttons.SetEnabled("Deal", true);
  Render(game);
  const Box deck = ScreenBoxOf(game.table.deck.cards.back());
  const ScreenButton& deal = game.Buttons.Button("Deal");
  const bool apart = deal.x >= deck.right || deal.x + deal.hitWidth <= deck.left || deal.y >= deck.bottom ||
                     deal.y + deal.hitHeight <= deck.top;
  EXPECT_TRUE(apart) << "Deal at " << deal.x << "," << deal.y << "; deck " << deck.left << "," << deck.top << " to "
                     << deck.right << "," << deck.bottom;
  // The back of the top card is seen where the deck lies: the same pixels with and without "Deal".
  std::vector<uint32_t> withDeal;
  for (int y = deck.top + 4; y < deck.bottom - 4; y += 3)
    for (int x = deck.left + 4; x < deck.right - 4; x += 3) withDeal.push_back(window.Pixel(x, y));
  game.Buttons.SetVisible("Deal", false);
  Render(game);
  size_t k = 0, differing = 0;
  for (int y = deck.top + 4; y < deck.bottom - 4; y += 3)
    for (int x = deck.left + 4; x < deck.right - 4; x += 3) differing += window.Pixel(x, y) != withDeal[k++];
  EXPECT_EQ(differing, 0u) << "the button covers part of the deck";
  if (HasFailure()) Save("deal-over-deck");
}

TEST_F(TableLayoutRenderTest, ThePlayersFourOmahaCardsLieSideBySide) {
  TheGame& game = MakeTable(OmahaKind);
  LayCards(game, 4);
  Player& human = Human(game);
  Render(game);
  std::vector<Card> cards = human.cards;
  std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.position.x < b.position.x; });
  for (size_t i = 0; i + 1 < cards.size(); ++i) {
    SCOPED_TRACE("cards " + std::to_string(i) + " and " + std::to_string(i + 1));
    int x0 = 0, x1 = 0, y = 0;
    ScreenOf(cards[i].position, x0, y);
    ScreenOf(cards[i + 1].position, x1, y);
    if (x0 > x1) std::swap(x0, x1);  // the scene's x runs right to left on screen
    // Between the two centres some column is free of card paper from top to bottom of the row:
    // no card covers the next one.
    bool gap = false;
    for (int x = x0; x <= x1 && !gap; ++x) {
      bool paper = false;
      for (int dy = -40; dy <= 40 && !paper; ++dy) paper = IsPaper(window.Pixel(x, y + dy));
      gap = !paper;
    }
    EXPECT_TRUE(gap);

  }
  if (HasFailure()) Save("omaha-cards");
}

TEST_F(TableLayoutRenderTest, ThePlayersHiddenStudCardsStandAboveHisUpCards) {
  TheGame& game = MakeTable(StudKind, 3);
  LayCards(game, 7);
  Player& human = Human(game);
  for (size_t k : {0u, 1u, 6u}) human.cards[k].dimmed = true;
  Render(game);
  // The top edge of the card paper, in a column through the part of each card that shows.
  auto topOf = [&](const Card& card) {
    const Box box = ScreenBoxOf(card);
    int x = 0, y = 0;
    ScreenOf(card.position, x, y);
    for (int row = box.top - 40; row < y; ++row)
      if (Brightness(window.Pixel(x, row)) > 500) return row;
    return y;
  };
  // The last card dealt lies on top of the row, so its middle column shows; the others are
  // compared against the nearest up card drawn over them the same way.
  const int hidden = topOf(human.cards[6]);
  const int up = topOf(human.cards[5]);
  EXPECT_LE(hidden, up - 12) << "the hidden seventh card stands above the up cards";
  // Once shown, the cards line up again.
  human.cardsShown = true;
  Render(game);
  EXPECT_NEAR(topOf(human.cards[6]), topOf(human.cards[5]), 2);
  if (HasFailure()) Save("stud-hidden-cards");
}

}  // namespace

namespace {

// The player's win chance in light blue beside the "Odds" button, only while it is switched on
// and he is in a hand.
TEST_F(TableLayoutRenderTest, TheOddsShowBesideThePlayersSeatOnRequest) {
  TheGame& game = MakeTable(HoldemKind);
  LayCards(game, 2);
  game.table.phase = 3;
  const ScreenButton& button = game.Buttons.Button("Odds");
  // The figure stands under the button.
  auto figurePixels = [&]() {
    int n = 0;
    for (int y = TheGame::OddsFigureTop; y < TheGame::OddsFigureTop + 56; ++y)
      for (int x = TheGame::OddsFigureX - 48; x < TheGame::OddsFigureX + 48; ++x)
        n += ColorNear(window.Pixel(x, y), 0xffffdc78, 50);  // (120, 220, 255)
    return n;
  };
  Render(game);
  EXPECT_EQ(figurePixels(), 0) << "off at first";
  EXPECT_TRUE(button.visible);
  game.ToggleOdds();
  // The count of a spot is spread over a few frames.
  for (int frame = 0; frame < 100 && (frame == 0 || game.odds.Counting()); ++frame) Render(game);
  EXPECT_GT(figurePixels(), 60) << "the label and the figure";
  const std::optional<float> chance = game.ShownOdds();
  ASSERT_TRUE(chance);
  EXPECT_GT(*chance, 0.0f);
  EXPECT_LT(*chance, 1.0f);
  Save("odds-shown");
  game.table.phase = 0;  // between hands
  Render(game);
  EXPECT_EQ(figurePixels(), 0) << "nothing between hands";
  game.ToggleOdds();
}

}  // namespace
