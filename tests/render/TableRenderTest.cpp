// A table of eight seats in a known state, drawn with the game's own pictures and fonts: every
// seat's cards where they belong, the pot figure, the dealer marker, and the player's dimmed
// Stud cards.
#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/Projection.h"
#include "profile/ProfileStore.h"
#include "tableview/SeatDisplay.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "TableSceneFixture.h"

namespace {

class TableRenderTest : public TableSceneTest {
 protected:
  // Lays `count` cards on every seat at once, as if they had landed; the player's dimmed if asked.
  void LayCards(TheGame& game, int count, bool humanDimmed) {
    TableSceneTest::LayCards(game, count);
    for (Player& seat : game.table.players)
      for (Card& card : seat.cards) card.dimmed = humanDimmed && seat.IsHuman();
  }
  // Mean of the red, green and blue channels over the middle of a card's picture on screen.
  double MeanOverCard(const Card& card) {
    const Box box = ScreenBoxOf(card);
    double sum = 0;
    int n = 0;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x, ++n) {
        uint32_t c = window.Pixel(x, y);
        sum += (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255);
      }
    return n ? sum / (3.0 * n) : 0;
  }
};

TEST_F(TableRenderTest, EightSeatsCardsPotAndDealerMarker) {
  TheGame& game = MakeTable(HoldemKind);
  ASSERT_EQ(game.table.players.size(), 8u);
  LayCards(game, 2, false);
  std::vector<std::vector<Card>> hands;
  for (Player& seat : game.table.players) {
    hands.push_back(seat.cards);
    seat.cards.clear();
  }
  Render(game);  // the bare table first
  std::vector<double> bare;
  for (const auto& hand : hands)
    for (const Card& card : hand) bare.push_back(MeanOverCard(card));

  for (size_t i = 0; i < hands.size(); ++i) game.table.players[i].cards = hands[i];
  game.table.pot.total = 1234;
  Player& dealer = game.table.players[3];
  dealer.dealer = true;
  Render(game);

  // Card paper is far lighter than the felt and the seat windows under it.
  size_t k = 0;
  for (const Player& seat : game.table.players)
    for (const Card& card : seat.cards) {
      double withCard = MeanOverCard(card);
      EXPECT_GT(withCard, bare[k] + 40) << "seat " << seat.seat << ": " << bare[k] << " -> " << withCard;
      ++k;
    }
  // The pot figure "$1234" is white, right-aligned at x 934 on the line y 540 to 570.
  int white = 0;
  for (int y = 540; y < 570; ++y)
    for (int x = 850; x < 934; ++x)
      if (ColorNear(window.Pixel(x, y), 0xffffffff, 30)) ++white;
  EXPECT_GT(white, 40) << "the pot figure";
  // The dealer marker (a white puck) sits at the top-left corner of the dealer's window.
  SeatView view = LayoutSeat(dealer, HoldemKind);
  int mx = int(view.left - 14) + 16, my = int(view.top - 16) + 16;
  uint32_t marker = window.Pixel(mx, my);
  EXPECT_GT((marker & 255) + ((marker >> 8) & 255) + ((marker >> 16) & 255), 3 * 150u)
      << "the dealer marker at " << mx << "," << my << ": " << ColorText(marker);
}

TEST_F(TableRenderTest, ThePlayersDimmedStudCardsAreGreyer) {
  TheGame& game = MakeTable(StudKind);
  LayCards(game, 3, false);
  Player* human = nullptr;
  for (Player& seat : game.table.players)
    if (seat.IsHuman()) human = &seat;
  ASSERT_NE(human, nullptr);
  Render(game);
  double bright = MeanOverCard(human->cards[0]);
  for (Card& card : human->cards) card.dimmed = true;
  Render(game);
  double dim = MeanOverCard(human->cards[0]);
  EXPECT_NEAR(dim / bright, 215.0 / 255.0, 0.04) << bright << " -> " << dim;
}


// The raise controls of a no-limit game lie apart from each other and from the action buttons,
// on the screen; the captions of the halving and doubling buttons are drawn in their boxes, and the
// slider's knob stands at the track's left end for the smallest total and at its right for all-in.
TEST_F(TableRenderTest, TheRaiseControlsLieApartAndTheKnobFollowsTheTotal) {
  ResetProfileStore();
  TheProfileStore().params.betType = 1;
  TheProfileStore().params.kind = HoldemKind;
  SeedRandom(11);
  screen = MakeTableScreen(HoldemKind);
  TheGame& game = *static_cast<TheGame*>(screen.get());
  for (size_t i = 0; i < game.table.players.size(); ++i)
    if (game.table.players[i].IsHuman()) game.table.current = int32_t(i);
  game.ShowActionButtons(20, 10, 10);

  struct Box {
    std::string name;
    float left, top, right, bottom;
  };
  auto boxOf = [&](const char* name) {
    const ScreenButton& b = game.Buttons.Button(name);
    float width = float(std::abs(b.right - b.x));
    return Box{name, float(b.x), float(b.y), float(b.x) + width, float(b.bottom)};
  };
  auto overlap = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  std::vector<Box> boxes;
  for (const char* name : {"RaiseMin", "RaiseHalfPot", "RaiseThreeQuartersPot", "RaisePot", "Allin", "RaisePlus",
                           "RaiseMinus", "RaisePlus2", "RaiseMinus2", "Raise", "Call", "Fold"})
    boxes.push_back(boxOf(name));
  boxes.push_back(Box{"slider", float(TheGame::SliderX), float(TheGame::SliderY),
                      float(TheGame::SliderX + TheGame::SliderWidth), float(TheGame::SliderY + TheGame::SliderHeight)});
  boxes.push_back(Box{"field", float(TheGame::FieldX), float(TheGame::FieldY),
                      float(TheGame::FieldX + TheGame::FieldWidth), float(TheGame::FieldY + TheGame::FieldHeight)});
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(boxes[i].left >= 0 && boxes[i].right <= 1024 && boxes[i].bottom <= 768) << boxes[i].name;
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlap(boxes[i], boxes[j])) << boxes[i].name << " covers " << boxes[j].name;
  }

  const uint32_t captionColor = 0xff37ff00;  // the controls' caption colour (0, 255, 55)
  auto pixelsNear = [&](const Box& box, uint32_t color) {
    int n = 0;
    for (int y = int(box.top); y < int(box.bottom); ++y)
      for (int x = int(box.left); x < int(box.right); ++x)
        if (ColorNear(window.Pixel(x, y), color, 40)) ++n;
    return n;
  };
  game.raiseAmount = game.LegalRaiseTotals().minimum;
  Render(game);
  for (const char* name : {"RaisePlus2", "RaiseMinus2"})
    EXPECT_GT(pixelsNear(boxOf(name), captionColor), 0) << "the caption of " << name;
  const float middle = float(TheGame::SliderX + TheGame::SliderWidth / 2);
  const Box left{"left", float(TheGame::SliderX), float(TheGame::SliderY), middle,
                 float(TheGame::SliderY + TheGame::SliderHeight)};
  const Box right{"right", middle, left.top, float(TheGame::SliderX + TheGame::SliderWidth), left.bottom};
  const uint32_t knobColor = 0xff68f4d1;  // the caption colour (209, 244, 104) of the table's buttons
  EXPECT_GT(pixelsNear(left, knobColor), 50) << "the knob at the smallest total";
  EXPECT_EQ(pixelsNear(right, knobColor), 0);
  game.RaiseAllIn();
  Render(game);
  EXPECT_EQ(pixelsNear(left, knobColor), 0);
  EXPECT_GT(pixelsNear(right, knobColor), 50) << "the knob at all-in";
}

// A fold with checking free: the question stands over the middle of the table, its line written
// and both answers drawn, and the action buttons are gone until it is answered.
TEST_F(TableRenderTest, TheQuestionBeforeAFreeFoldIsDrawn) {
  TheGame& game = MakeTable(HoldemKind);
  for (size_t i = 0; i < game.table.players.size(); ++i)
    if (game.table.players[i].IsHuman()) game.table.current = int32_t(i);
  for (Player& seat : game.table.players) seat.bet = 0;
  game.lastCommand = "Fold";
  ASSERT_TRUE(game.HumanTurn(0));
  ASSERT_TRUE(game.FoldQuestionOpen());
  Render(game);
  auto bright = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += ColorNear(window.Pixel(x, y), 0xffffffff, 40);
    return n;
  };
  EXPECT_GT(bright(230, 294, 794, 330), 200) << "the question's line";
  for (const char* answer : {"FoldYes", "FoldNo"}) {
    const ScreenButton& b = game.Buttons.Button(answer);
    EXPECT_TRUE(b.visible && !b.disabled) << answer;
    EXPECT_FALSE(b.caption.empty()) << answer;
  }
  EXPECT_FALSE(game.Buttons.Button("Fold").visible);
  EXPECT_FALSE(game.Buttons.Button("Call").visible);
}

}  // namespace
