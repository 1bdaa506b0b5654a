// The list of recent hands drawn with the game's own fonts, texts and pictures from a fixed set of
// hands: each row's date, game, card pictures and result (green a win, red a loss), the selected
// row lit, the page number; the second page; an empty list's line; the help page in the list's
// place.
#include <cstdlib>
#include <memory>

#include "gfx/BitmapFont.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "menus/HandListMenu.h"
#include "platform/AppWindow.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "GfxRenderFixture.h"

namespace {

Card C(const char* text) {
  Card card;
  card.rank = int32_t(std::string("23456789TJQKA").find(text[0])) + LowestRank;
  card.suit = int32_t(std::string("cdhs").find(text[1]));
  return card;
}

RecentHand Entry(int64_t number, const char* when, int kind, int betType, std::vector<Card> cards, int64_t result) {
  RecentHand entry;
  entry.hand.number = number;
  entry.hand.kind = kind;
  entry.hand.betType = betType;
  entry.when = when;
  entry.cards = std::move(cards);
  entry.result = result;
  return entry;
}

// Twelve hands: a page of ten and two more. Row 0 won, row 1 lost, row 2 broke even; a Stud hand
// with seven cards and an Omaha hand with four.
std::vector<RecentHand> TwelveHands() {
  std::vector<RecentHand> hands = {
      Entry(112, "2026-12-21 14:05", HoldemKind, 1, {C("As"), C("Kh")}, 1250),
      Entry(111, "2026-12-21 14:03", HoldemKind, 1, {C("7c"), C("2d")}, -40),
      Entry(110, "2026-12-21 14:01", HoldemKind, 1, {C("Qd"), C("Qc")}, 0),
      Entry(109, "2026-12-20 22:47", StudKind, 0, {C("9s"), C("9h"), C("4c"), C("Kd"), C("3s"), C("Jh"), C("9d")}, 360),
      Entry(108, "2026-12-20 22:40", OmahaKind, 0, {C("Ah"), C("Jh"), C("Td"), C("9c")}, -180),
  };
  for (int64_t n = 107; n >= 101; --n)
    hands.push_back(Entry(n, "2026-12-19 09:15", HoldemKind, 0, {C("5s"), C("6s")}, n % 2 ? 80 : -20));
  return hands;
}

int Red(uint32_t c) { return int(c & 255); }
int Green(uint32_t c) { return int((c >> 8) & 255); }
int Blue(uint32_t c) { return int((c >> 16) & 255); }
int Brightness(uint32_t c) { return Red(c) + Green(c) + Blue(c); }

bool IsText(uint32_t c) { return Brightness(c) > 3 * 200; }
bool IsWonText(uint32_t c) { return Green(c) > 180 && Red(c) < 170 && Blue(c) < 170; }
bool IsLostText(uint32_t c) { return Red(c) > 200 && Green(c) < 130; }
// The gold light over the selected row: more red and green than blue, well above the dark frame.
bool IsLit(uint32_t c) { return Red(c) > Blue(c) + 40 && Green(c) > Blue(c) + 20; }

class HandListRenderTest : public GfxRenderTest {
 protected:
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    ResetProfileStore();
    // The main menu registers the pictures its panels draw; the list loads the card set itself.
    TheTextureManager().Load(textures, "Background", "Data/Graphics/Backgrounds/menubackground.bmp");
    TheTextureManager().Load(textures, "ShortButton", "Data/Graphics/Interface/Buttons/shortbutton.bmp");
    MouseX = MouseY = 0;
    panel = std::make_unique<HandListMenu>();
    panel->Reload();  // no profile: an empty list, and the card set registered
  }
  void TearDown() override {
    // POKER_SAVE_FRAMES keeps the last frame of every test, to look at.
    if (std::getenv("POKER_SAVE_FRAMES"))
      window.SavePng(std::string("HandListRenderTest.") +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
    GfxRenderTest::TearDown();
    panel.reset();
    TheTextTable().Clear();
  }

  void DrawPanel() {
    ClearFrame();
    SetProjectionMode(1);
    SetColor(OpaqueWhite);
    DrawImage(0, 0, 1024, 1024, "Background");
    panel->Draw();
    ASSERT_TRUE(window.Capture());
  }

  template <typename Test>
  int Count(float left, float top, float right, float bottom, Test is) {
    int n = 0;
    for (int y = int(top); y < int(bottom); ++y)
      for (int x = int(left); x < int(right); ++x)
        if (is(window.Pixel(x, y))) ++n;
    return n;
  }
  static float RowTop(int row) { return HandListMenu::RowsTop + HandListMenu::RowHeight * float(row); }
  // The result column of a row: right of the cards, left of the frame's edge.
  int ResultPixels(int row, bool (*is)(uint32_t)) {
    return Count(580, RowTop(row) + 6, 652, RowTop(row) + HandListMenu::RowHeight - 6, is);
  }
  // Pixels of card pictures in a row between two x positions: the faces are mostly white.
  int CardPixels(int row, float left, float right) {
    return Count(left, RowTop(row) + 2, right, RowTop(row) + HandListMenu::RowHeight - 2,
                 [](uint32_t c) { return Brightness(c) > 3 * 225; });
  }

  TextureList textures;
  std::unique_ptr<HandListMenu> panel;
};

TEST_F(HandListRenderTest, RowsShowTheirHandsWithTheResultsInColourAndTheSelectionLit) {
  panel->Show(TwelveHands());
  DrawPanel();
  // The results: green for the win, red for the loss, neither for the hand that broke even.
  EXPECT_GT(ResultPixels(0, IsWonText), 15) << "+1250";
  EXPECT_EQ(ResultPixels(0, IsLostText), 0);
  EXPECT_GT(ResultPixels(1, IsLostText), 8) << "-40";
  EXPECT_EQ(ResultPixels(1, IsWonText), 0);
  EXPECT_GT(ResultPixels(2, IsText), 5) << "0";
  EXPECT_EQ(ResultPixels(2, IsWonText) + ResultPixels(2, IsLostText), 0);
  // Dates and games in white on every row of the page.
  for (int row = 0; row < HandListMenu::RowsPerPage; ++row) {
    EXPECT_GT(Count(92, RowTop(row) + 8, 230, RowTop(row) + 34, IsText), 40) << "the date of row " << row;
    EXPECT_GT(Count(242, RowTop(row) + 8, 380, RowTop(row) + 34, IsText), 30) << "the game of row " << row;
  }
  // Cards: two in Hold'em, seven in Stud reaching far right, four in Omaha.
  EXPECT_GT(CardPixels(0, 392, 440), 150);
  EXPECT_EQ(CardPixels(0, 470, 575), 0) << "only two cards";
  EXPECT_GT(CardPixels(3, 520, 575), 150) << "the seventh Stud card";
  EXPECT_GT(CardPixels(4, 465, 500), 100) << "the fourth Omaha card";
  EXPECT_EQ(CardPixels(4, 520, 575), 0);
  // The selected row (the first) is lit and the others are not.
  EXPECT_GT(Count(360, RowTop(0) + 3, 390, RowTop(0) + 38, IsLit), 400);
  EXPECT_EQ(Count(360, RowTop(1) + 3, 390, RowTop(1) + 38, IsLit), 0);
  // The page number between the page switches.
  EXPECT_GT(Count(320, HandListMenu::RowsTop + 430, 420, HandListMenu::RowsTop + 452, IsText), 20) << "Page 1 / 2";
}

TEST_F(HandListRenderTest, TheSecondPageHoldsTheLastTwoHands) {
  panel->Show(TwelveHands());
  panel->HandleMessage(Msg::KeyDown, VKey::PageDown, 0);
  ASSERT_EQ(panel->Selected(), 10);
  DrawPanel();
  for (int row = 0; row < 2; ++row) {
    EXPECT_GT(Count(92, RowTop(row) + 8, 230, RowTop(row) + 34, IsText), 40) << "row " << row;
    EXPECT_GT(CardPixels(row, 392, 440), 150) << "row " << row;
  }
  EXPECT_GT(ResultPixels(0, IsLostText), 8) << "hand 102 lost 20";
  EXPECT_GT(ResultPixels(1, IsWonText), 8) << "hand 101 won 80";
  for (int row = 2; row < HandListMenu::RowsPerPage; ++row) {
    EXPECT_EQ(Count(92, RowTop(row) + 8, 652, RowTop(row) + 34, IsText), 0) << "row " << row << " is empty";
  }
  EXPECT_GT(Count(360, RowTop(0) + 3, 390, RowTop(0) + 38, IsLit), 400) << "the selection kept its row";
}

TEST_F(HandListRenderTest, AnEmptyListSaysSoAndTheHelpPageTakesTheListsPlace) {
  DrawPanel();
  const float width = MeasureText(TheTextTable().GetText("HandListEmpty"), 22);
  EXPECT_GT(Count(370 - width / 2, 330, 370 + width / 2, 352, IsText), 30) << "the no-hands line";
  EXPECT_EQ(Count(92, RowTop(0), 652, RowTop(2), IsText), 0) << "no headings or rows";

  panel->Show(TwelveHands());
  panel->HandleMessage(Msg::KeyDown, 'H', 0);
  panel->Update();
  ASSERT_TRUE(panel->HelpShown());
  DrawPanel();
  int lit = 0;
  for (int y = 115; y < 560; y += 2) lit += Count(95, float(y), 645, float(y + 1), IsText) > 0;
  EXPECT_GT(lit, 80) << "rows of help text down the page";
  EXPECT_EQ(Count(92, 112, 652, 134, IsLit), 0) << "no headings of the list under the help page";
  EXPECT_EQ(Count(300, RowTop(0), 440, RowTop(1), IsLit), 0) << "no selected row";
}

}  // namespace
