// The chips on the felt and the lit hands of the showdown, drawn with the game's own pictures and
// fonts: bets and the pot as stacks in their values' colours, chips sliding from a bet into the pot
// and redrawn only along their way, and the five cards of each shown hand lifted in a gold light
// with the rest dimmed. The showdown is also written as pictures at 1024 by 768 and in a 1920 by 1080 window.
#include <algorithm>
#include <functional>

#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/GLRenderBackend.h"
#include "gfx/Projection.h"
#include "gfx/RetainedFrameBackend.h"
#include "platform/PictureFit.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "tableview/ChipStacks.h"
#include "tableview/WinningCards.h"
#include "text/TextTable.h"
#include "GfxRenderFixture.h"
#include "support/GlTestWindow.h"
#include "support/TempDir.h"

namespace {

int R(uint32_t c) { return int(c & 255); }
int G(uint32_t c) { return int((c >> 8) & 255); }
int B(uint32_t c) { return int((c >> 16) & 255); }

// The colour families of the chips' faces, told apart from the green felt and the white texts.
using ColourTest = std::function<bool(uint32_t)>;
const ColourTest IsChipRed = [](uint32_t c) { return R(c) > 140 && R(c) > G(c) + 70 && R(c) > B(c) + 60; };
const ColourTest IsChipYellow = [](uint32_t c) { return R(c) > 170 && G(c) > 110 && B(c) < 90 && R(c) > G(c); };
const ColourTest IsChipPurple = [](uint32_t c) { return B(c) > 90 && R(c) > 60 && G(c) < R(c) - 25 && G(c) < B(c) - 40; };
const ColourTest IsChipBlue = [](uint32_t c) { return B(c) > 160 && G(c) > 100 && R(c) < 120; };
const ColourTest IsChipWhite = [](uint32_t c) { return R(c) > 200 && G(c) > 200 && B(c) > 190; };

// A table of eight seats with the game's data, cards laid where they land.
class ChipsRenderTest : public GfxRenderTest {
 protected:
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    ASSERT_TRUE(LoadFonts());
    for (const char* file : {"text.dat", "names.dat"}) TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    SetupCardSetSprite();
    PlatformSetPacing(false);
  }
  void TearDown() override {
    SetRenderer(nullptr);
    PlatformSetPacing(true);
    GfxRenderTest::TearDown();
    screen.reset();
    ResetProfileStore();
    TheTextTable().Clear();
  }
  TheGame& MakeTable() {
    clock.Set(1000);
    ResetProfileStore();
    TheProfileStore().params.kind = HoldemKind;
    TheProfileStore().params.playersIndex = 6;
    SeedRandom(11);
    screen = MakeTableScreen(HoldemKind);
    TheGame& game = *static_cast<TheGame*>(screen.get());
    game.table.pot.Reset();
    return game;
  }
  void Render(TheGame& game) {
    ClearFrame();
    game.Draw();
    ASSERT_TRUE(window.Capture());
  }
  // Pixels of a box (logical units, which are pixels here) that pass the test.
  int Count(float x0, float y0, float x1, float y1, const ColourTest& test) {
    int n = 0;
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = int(x0); x < int(x1); ++x) n += test(window.Pixel(x, y)) ? 1 : 0;
    return n;
  }
  // The box a pile of `amount` stands in, a little wider than its front row.
  int CountInPile(const ChipPile& pile, const ColourTest& test) {
    return Count(pile.x - 45, pile.y - 55, pile.x + 45, pile.y + 2, test);
  }
  Player& SeatNumbered(TheGame& game, int32_t number) {
    for (Player& seat : game.table.players)
      if (seat.seat == number) return seat;
    return game.table.players[0];
  }
  std::unique_ptr<Screen> screen;
};

TEST_F(ChipsRenderTest, BetsAndThePotLieAsStacksInTheirValuesColours) {
  TheGame& game = MakeTable();
  struct Bet {
    int32_t seat;
    int32_t amount;
    const ColourTest* colour;
  } bets[] = {{2, 10, &IsChipRed}, {4, 1000, &IsChipYellow}, {6, 500, &IsChipPurple},
              {8, 25000, &IsChipBlue}, {9, 3, &IsChipWhite}};
  Render(game);  // the bare table
  std::vector<int> bare;
  for (const Bet& bet : bets) bare.push_back(CountInPile(BetPile(SeatNumbered(game, bet.seat), bet.amount), *bet.colour));
  const int bareYellowAtPot = CountInPile(PotPile(1000), IsChipYellow);

  for (const Bet& bet : bets) SeatNumbered(game, bet.seat).bet = bet.amount;
  game.table.pot.Add(3, 2000);
  game.table.pot.CloseAll();
  Render(game);  // the bets leave the seats
  clock.Advance(ChipBetSeconds + 0.05);
  Render(game);
  for (size_t i = 0; i < std::size(bets); ++i) {
    const Bet& bet = bets[i];
    const ChipPile pile = BetPile(SeatNumbered(game, bet.seat), bet.amount);
    EXPECT_GT(CountInPile(pile, *bet.colour), bare[i] + 40)
        << "seat " << bet.seat << ": a stack of " << bet.amount << " at " << pile.x << "," << pile.y;
  }
  EXPECT_GT(CountInPile(PotPile(2000), IsChipYellow), bareYellowAtPot + 60) << "two yellow chips in the pot";
}

TEST_F(ChipsRenderTest, CollectedBetsSlideIntoThePot) {
  TheGame& game = MakeTable();
  Player& human = SeatNumbered(game, HumanSeat);
  human.bet = 1000;
  const ChipPile start = BetPile(human, 1000), end = PotPile(1000);
  Render(game);
  ASSERT_GT(CountInPile(start, IsChipYellow), 60) << "the bet lies at its place";
  const int potBefore = CountInPile(end, IsChipYellow);

  game.CollectBets();
  clock.Advance(ChipSlideSeconds * 0.5);
  Render(game);
  ChipView view = game.chips.Layout(game.table);
  ASSERT_EQ(view.moving.size(), 1u);
  const ChipPile& mid = view.moving[0];
  EXPECT_GT(mid.x, start.x + 30) << "on the way";
  EXPECT_LT(mid.x, end.x - 30) << "on the way";
  const int onTheWay = CountInPile(mid, IsChipYellow);
  EXPECT_GT(onTheWay, 60) << "the pile is drawn on its way at " << mid.x << "," << mid.y;
  EXPECT_LT(CountInPile(start, IsChipYellow), 10) << "it has left its place";

  clock.Advance(ChipSlideSeconds);
  Render(game);
  EXPECT_GT(CountInPile(end, IsChipYellow), potBefore + 60) << "it has arrived in the pot";
  EXPECT_LT(CountInPile(mid, IsChipYellow), onTheWay - 50) << "and is no longer on the way";
}

// The OpenGL backend on a drawable that is never swapped, so what was drawn stays: frames can be
// redrawn only where they changed, as on a software renderer under X.
class KeepingBackend : public GLRenderBackend {
 public:
  bool KeepsFrame() override { return true; }
  bool PresentRegions(const std::vector<RegionBox>&) override { return true; }
  void SwapBuffers() override {}
};

TEST_F(ChipsRenderTest, MovingChipsAreRedrawnOnlyAlongTheirWay) {
  KeepingBackend target;
  target.SyncWithContext();
  RetainedFrameBackend retained(target);
  SetRenderer(&retained);
  TheGame& game = MakeTable();
  Player& human = SeatNumbered(game, HumanSeat);
  human.bet = 130;
  const ChipPile start = BetPile(human, 130), end = PotPile(130);
  for (int frame = 0; frame < 3; ++frame) {  // loads the pictures, then stands still
    game.Draw();
    EndFrame();
  }
  game.CollectBets();
  // The pot's figure and its hopping "+$" label change too: the panel's corner of the table.
  const float panel[4] = {730, 500, 1024, 610};
  // Screen boxes have y upwards; the logical ones y downwards.
  auto inside = [&](const RegionBox& b, float x0, float y0, float x1, float y1) {
    const float top = 768.0f - float(b.y + b.height), bottom = 768.0f - float(b.y);
    return float(b.x) >= x0 && float(b.x + b.width) <= x1 && top >= y0 && bottom <= y1;
  };
  // The damage is found in cells of 32 units: the way's box reaches to the cells its piles touch.
  const float way[4] = {std::min(start.x, end.x) - 60, std::min(start.y, end.y) - 80, std::max(start.x, end.x) + 60,
                        std::max(start.y, end.y) + 32};
  int checked = 0;
  for (int frame = 0; frame < 30; ++frame) {
    clock.Advance(1.0 / 60);
    const uint64_t before = retained.FramesPresentedInPart();
    game.Draw();
    EndFrame();
    if (frame < 2 || retained.FramesPresentedInPart() == before) continue;
    ++checked;
    long area = 0;
    for (const RegionBox& b : retained.LastDamage()) {
      area += long(b.width) * b.height;
      EXPECT_TRUE(inside(b, way[0], way[1], way[2], way[3]) || inside(b, panel[0], panel[1], panel[2], panel[3]))
          << "frame " << frame << ": box " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    }
    EXPECT_LT(area, 1024 * 768 / 6) << "frame " << frame;
  }
  EXPECT_GT(checked, 10) << "the moving frames are redrawn in part";
}

// While a winner's figure counts up, the texts measured for its place change every frame; they are
// measured far above the screen and must not make the frame keeper redraw the whole table.
TEST_F(ChipsRenderTest, AWinnersCountingFigureIsRedrawnInPart) {
  KeepingBackend target;
  target.SyncWithContext();
  RetainedFrameBackend retained(target);
  SetRenderer(&retained);
  TheGame& game = MakeTable();
  for (int frame = 0; frame < 3; ++frame) {
    game.Draw();
    EndFrame();
  }
  for (Player* seat : {&SeatNumbered(game, HumanSeat), &SeatNumbered(game, 7)}) {
    seat->winner = true;
    seat->money += 900;
    seat->showdownTimer.Expire();
  }
  game.Draw();  // the winners' lines appear and their counts start
  EndFrame();
  for (int frame = 0; frame < 20; ++frame) {
    clock.Advance(1.0 / 60);
    const uint64_t presented = retained.FramesPresented(), inPart = retained.FramesPresentedInPart();
    game.Draw();
    EndFrame();
    EXPECT_EQ(retained.FramesPresented(), presented + 1) << "frame " << frame << ": the figure changed";
    EXPECT_EQ(retained.FramesPresentedInPart(), inPart + 1) << "frame " << frame << " was redrawn whole";
  }
}

Card Laid(const Card& from, int32_t rank, int32_t suit) {
  Card card = from;
  card.rank = rank;
  card.suit = suit;
  card.position = card.toPosition;
  card.scale = card.toScale;
  card.animState = CardIdle;
  card.faceUp = true;
  card.rotation = Float3{};
  return card;
}

// The showdown of a hand of Texas Hold'em: the player wins with aces and kings over the board
// Ah Kd 7c 4s 2h, a computer seat shows 8c 3d (ace high: its three does not play), and the pot's
// chips wait to go to the winner until his win shows.
void SetUpShowdown(TheGame& game) {
  TableState& table = game.table;
  table.deck.Build();
  struct Hand {
    int32_t seat;
    int rank[2], suit[2];
  };
  const Hand hands[] = {{HumanSeat, {14, 13}, {0, 0}}, {5, {8, 3}, {3, 2}}};
  const int boardRank[5] = {14, 13, 7, 4, 2}, boardSuit[5] = {1, 2, 3, 0, 1};
  for (int i = 0; i < 5; ++i) table.board.AddCard(table.deck.TakeTop(), true, 0);
  for (int i = 0; i < 5; ++i) table.board.cards[size_t(i)] = Laid(table.board.cards[size_t(i)], boardRank[i], boardSuit[i]);
  for (Player& seat : table.players) {
    seat.ResetForHand();
    const Hand* hand = nullptr;
    for (const Hand& h : hands)
      if (h.seat == seat.seat) hand = &h;
    if (!hand) {
      seat.folded = true;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      seat.AddCard(table.deck.TakeTop(), true, 0);
      seat.cards.back() = Laid(seat.cards.back(), hand->rank[i], hand->suit[i]);
    }
    seat.boardCards = table.board.cards;
    table.pot.Add(seat.seat, 1000);
  }
  table.pot.Add(8, 850);  // a seat that folded on the river
  table.pot.CloseAll();
  game.AwardPots();
  for (Player& seat : table.players) {
    if (seat.folded) continue;
    seat.cardsShown = true;
    seat.cardsTimer.Start(0.5);
    seat.showdownTimer.Start(0.5);
  }
}

// Only the winner's hand is lit: the loser's shown cards are dimmed whole, those that make his hand
// too.
TEST_F(ChipsRenderTest, TheWinnersCardsAreLitAndTheOthersDimmed) {
  TheGame& game = MakeTable();
  SetUpShowdown(game);
  Render(game);  // before the showdown's wait is over: nothing lit yet
  auto mean = [&](const Card& card, float lift) {
    // The middle of the card's face, in the scene's units around its centre.
    double x0, y0, x1, y1;
    ProjectToScreen(int(card.position.x - 30 * card.scale.x), int(card.position.y + lift + 30 * card.scale.y), 0, x0, y0);
    ProjectToScreen(int(card.position.x + 30 * card.scale.x), int(card.position.y + lift - 30 * card.scale.y), 0, x1, y1);
    double sum = 0;
    int n = 0;
    for (int y = int(768 - y0); y < int(768 - y1); ++y)
      for (int x = int(std::min(x0, x1)); x < int(std::max(x0, x1)); ++x, ++n) {
        uint32_t c = window.Pixel(x, y);
        sum += R(c) + G(c) + B(c);
      }
    return n ? sum / (3.0 * n) : 0;
  };
  struct Look {
    const Card* card;
    bool lit;
    double plain;
  };
  Player& human = SeatNumbered(game, HumanSeat);
  Player& shown = SeatNumbered(game, 5);
  std::vector<Look> looks;
  for (const Card& card : human.cards) looks.push_back({&card, true, mean(card, 0)});
  looks.push_back({&shown.cards[0], false, mean(shown.cards[0], 0)});
  looks.push_back({&shown.cards[1], false, mean(shown.cards[1], 0)});
  for (size_t i = 0; i < 5; ++i) looks.push_back({&game.table.board.cards[i], i < 3, mean(game.table.board.cards[i], 0)});
  // Where a lifted card's top edge now reaches: above its place on the felt.
  auto topStrip = [&](const Card& card) {
    double x, y;
    ProjectToScreen(int(card.position.x), int(card.position.y + 64 * card.scale.y + 8 * card.scale.y), 0, x, y);
    int light = 0;
    for (int dx = -10; dx <= 10; ++dx) light += IsChipWhite(window.Pixel(int(x) + dx, int(768 - y))) ? 1 : 0;
    return light;
  };
  std::vector<int> stripBefore;
  for (const Look& look : looks) stripBefore.push_back(topStrip(*look.card));
  // The felt just outside the board's first card (lit) and its last (dimmed): a gold light
  // surrounds the lit one.
  auto warmthBeside = [&](const Card& card, int side) {
    double x0, y0, x1, y1;
    ProjectToScreen(int(card.position.x - 44), int(card.position.y), 0, x0, y0);
    ProjectToScreen(int(card.position.x + 44), int(card.position.y), 0, x1, y1);
    const int x = side < 0 ? int(std::min(x0, x1)) - 5 : int(std::max(x0, x1)) + 5;
    int warmth = 0;
    for (int dy = -20; dy <= 20; ++dy) {
      uint32_t c = window.Pixel(x, int(768 - y0) + dy);
      warmth += R(c) + G(c) - 2 * B(c);
    }
    return warmth / 41;
  };
  const Card& firstOnBoard = game.table.board.cards[0];
  const Card& lastOnBoard = game.table.board.cards[4];
  const int warmLitBefore = warmthBeside(firstOnBoard, -1), warmDimBefore = warmthBeside(lastOnBoard, 1);

  clock.Advance(0.6);
  Render(game);
  EXPECT_GT(warmthBeside(firstOnBoard, -1), warmLitBefore + 60) << "the lit card's glow";
  EXPECT_NEAR(warmthBeside(lastOnBoard, 1), warmDimBefore, 8) << "no glow beside a dimmed card";
  for (size_t i = 0; i < looks.size(); ++i) {
    const Look& look = looks[i];
    SCOPED_TRACE(testing::Message() << "card " << int(look.card->rank) << "/" << int(look.card->suit));
    const float lift = look.lit ? LitCardLift * look.card->scale.y : 0;
    const double now = mean(*look.card, lift);
    if (look.lit) {
      EXPECT_NEAR(now, look.plain, look.plain * 0.08) << "a lit card keeps its full light";
      EXPECT_GT(topStrip(*look.card), stripBefore[i] + 8) << "and is lifted";
    } else {
      EXPECT_NEAR(now / look.plain, 140.0 / 255.0, 0.06) << "the others are dimmed";
      EXPECT_LE(topStrip(*look.card), stripBefore[i] + 2);
    }
  }
}

// The showdown above at the moment the player's win shows, as the pictures of the note: at the
// game's own size and in a 1920 by 1080 window, where the table is scaled between black bars. The
// pot's chips stand in the pot, about to leave for the winner, and the lit cards are brighter than
// the dimmed ones.
TEST(ShowdownPictures, ALitShowdownWithChipsInThePotAtTwoWindowSizes) {
  struct Size {
    const char* name;
    int width, height;
  } sizes[] = {{"1024x768", 1024, 768}, {"1920x1080", 1920, 1080}};
  ManualClock clock;
  ScopedClock clockScope(clock);
  ScopedTempDir dir;
  dir.LinkBuildData();
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.name);
    GlTestWindow window(size.width, size.height);
    ASSERT_TRUE(window.Ok()) << "no offscreen GL context";
    SetProjectionMode(0);
    TheTextureManager() = TextureManager{};
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"text.dat", "names.dat"}) TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    SetupCardSetSprite();
    clock.Set(1000);
    ResetProfileStore();
    TheProfileStore().params.kind = HoldemKind;
    TheProfileStore().params.playersIndex = 6;
    SeedRandom(11);
    std::unique_ptr<Screen> screen = MakeTableScreen(HoldemKind);
    TheGame& game = *static_cast<TheGame*>(screen.get());
    game.table.pot.Reset();
    SetUpShowdown(game);
    clock.Advance(0.6);
    SetClearColor(0, 0, 0, 0);
    ClearFrame();
    game.Draw();
    ASSERT_TRUE(window.Capture());
    std::printf("picture written to %s\n", window.SavePng(std::string("ShowdownPictures.") + size.name).c_str());

    const PictureRect fit = FitPicture(size.width, size.height, 1024, 768);
    const double scale = fit.width / 1024.0;
    auto count = [&](float x0, float y0, float x1, float y1, const ColourTest& test) {
      int n = 0;
      for (int y = int(fit.y + y0 * scale); y < int(fit.y + y1 * scale); ++y)
        for (int x = int(fit.x + x0 * scale); x < int(fit.x + x1 * scale); ++x) n += test(window.Pixel(x, y)) ? 1 : 0;
      return n;
    };
    const ChipPile pot = PotPile(2850);
    EXPECT_GT(count(pot.x - 45, pot.y - 55, pot.x + 45, pot.y + 2, IsChipYellow), int(60 * scale * scale))
        << "the pot's chips";
    ChipView view = game.chips.Layout(game.table);
    ASSERT_EQ(view.moving.size(), 1u) << "the pot leaves for the winner";
    EXPECT_EQ(view.moving[0].seat, HumanSeat);
    // The board's lit ace against its dimmed four, on their white paper.
    auto paper = [&](const Card& card) {
      double x, y;
      ProjectToScreen(int(card.position.x), int(card.position.y), 0, x, y);
      const float cx = float(x), cy = float(768 - y);
      return count(cx - 20, cy - 20, cx + 20, cy + 20, IsChipWhite);
    };
    EXPECT_GT(paper(game.table.board.cards[0]), 4 * paper(game.table.board.cards[3]) + 20);
    screen.reset();
  }
  ResetProfileStore();
  TheTextTable().Clear();
}

}  // namespace
