#include "gfx/BitmapFont.h"
#include "gfx/TextDrawing.h"
#include "support/TempDir.h"
#include "base/Clock.h"
#include "tableview/PotDisplay.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

class PotDisplayTest : public ::testing::Test {
 protected:
  bool HasText(const PotView& view, const std::string& text) {
    for (const PotText& t : view.texts)
      if (t.text == text) return true;
    return false;
  }
  ManualClock clock;
  ScopedClock scoped{clock};
  Pot pot;
};

TEST_F(PotDisplayTest, BlindsOfTheFlopGamesAndTheStudAnte) {
  PotView holdem = LayoutPot(pot, 25, HoldemKind);
  EXPECT_TRUE(HasText(holdem, "- $12"));
  EXPECT_TRUE(HasText(holdem, "- $25"));
  EXPECT_TRUE(holdem.blindMarkers);
  TheTextTable().Insert("ANTE", 20, "Ante");
  PotView stud = LayoutPot(pot, 100, StudKind);
  EXPECT_TRUE(HasText(stud, "Ante - $100"));
  EXPECT_FALSE(stud.blindMarkers);
}

TEST_F(PotDisplayTest, TheAwardRunsTheFigureDownInTwoAndAHalfSeconds) {
  pot.total = 1000;
  pot.awarding = true;
  pot.awardTimer.Start(1.0);
  EXPECT_EQ(LayoutPot(pot, 10, HoldemKind).shownAmount, 1000);
  clock.Advance(1.25);
  EXPECT_EQ(LayoutPot(pot, 10, HoldemKind).shownAmount, 500);
  clock.Advance(2.0);
  EXPECT_EQ(LayoutPot(pot, 10, HoldemKind).shownAmount, 0) << "never below 0";
  pot.awardTimer.Start(1.0);  // the next side pot is taken
  EXPECT_EQ(LayoutPot(pot, 10, HoldemKind).shownAmount, 1000);
}

TEST_F(PotDisplayTest, ThePlusLabelHopsForOneSecond) {
  pot.total = 300;
  pot.recentlyAdded = 120;
  pot.addTimer.Start(1.0);
  clock.Advance(0.5);
  PotView view = LayoutPot(pot, 10, HoldemKind);
  ASSERT_TRUE(HasText(view, "+$120"));
  for (const PotText& t : view.texts)
    if (t.text == "+$120") {
      EXPECT_NEAR(t.y, 540 - 5, 0.01) << "highest at half a second";
      EXPECT_NEAR(t.size, 25, 0.01);
    }
  clock.Advance(0.6);
  view = LayoutPot(pot, 10, HoldemKind);
  EXPECT_FALSE(HasText(view, "+$120"));
  EXPECT_EQ(pot.recentlyAdded, 0) << "cleared once the label has run out";
}

}  // namespace

// With the game's fonts: the label stays on the screen however many digits the amount has.
TEST(PotLabelTest, ThePlusLabelNeverRunsOffTheScreen) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  ASSERT_TRUE(LoadFonts());
  ManualClock clock;
  ScopedClock scoped{clock};
  for (int added : {5, 130, 999, 2850, 12850, 250000}) {
    Pot pot;
    pot.total = 300000;
    pot.recentlyAdded = added;
    pot.addTimer.Start(1.0);
    const std::string label = "+$" + std::to_string(added);
    float firstX = -1;
    for (double step : {0.1, 0.4, 0.4}) {  // through the hop: 0.1, 0.5 (the largest), 0.9 s
      clock.Advance(step);
      const PotView view = LayoutPot(pot, 10, HoldemKind);
      bool found = false;
      for (const PotText& t : view.texts) {
        if (t.text != label) continue;
        found = true;
        const float width = TextWidth(t.text, t.size);
        const float left = t.align == AlignLeft ? t.x : t.x - width;
        EXPECT_LE(left + width, 1024) << label << " runs off the screen";
        EXPECT_TRUE(left >= 944 || t.y < 540 - 20) << label << " would run into the pot's figure";
        if (firstX < 0) firstX = t.x;
        EXPECT_EQ(t.x, firstX) << label << " jumps during its hop";
      }
      EXPECT_TRUE(found) << label;
    }
  }
}
