#include "gfx/NullRenderBackend.h"
#include "platform/AppWindow.h"
#include "platform/Cursor.h"
#include "support/SoundLog.h"
#include "ui/ButtonPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t Yellow = 0xFF00FFFFu;
constexpr uint32_t Translucent = 0x64FFFFFFu;

class ButtonPanelTest : public ::testing::Test {
 protected:
  ButtonPanelTest() {
    // Two buttons of 100 by 40 at x 100 and 300; "B" overlaps "A" from x 180 to 200.
    panel.AddButton("A", 100, 100, 100, 40, 0, 0, "Alpha", 20, Yellow, Yellow, "");
    panel.AddButton("B", 180, 100, 100, 40, 0, 0, "Beta", 20, Yellow, Yellow, "");
    SetHoverCursor(false);
  }
  void MouseAt(int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
  }
  ButtonPanel panel;
  SoundLog sounds;
};

TEST_F(ButtonPanelTest, HitBoxBoundsAreInclusive) {
  struct Case {
    int x, y;
    const char* hovered;
  } cases[] = {
      {100, 100, "A"}, {150, 140, "A"},  // left and bottom edges
      {99, 120, ""},   {150, 141, ""},
      {280, 120, "B"},                  // right edge x + hitWidth counts as inside
      {281, 120, ""},
      {190, 120, "B"},                  // overlap: the last in name order wins
  };
  for (const Case& c : cases) {
    MouseAt(c.x, c.y);
    panel.UpdateHover(false);
    EXPECT_EQ(panel.Hovered(), c.hovered) << c.x << "," << c.y;
  }
}

TEST_F(ButtonPanelTest, ClickPressesPlaysTheClickAndSwitchesTheCursor) {
  MouseAt(120, 110);
  panel.UpdateHover(true);
  EXPECT_TRUE(IsHoverCursorShown());
  EXPECT_EQ(sounds.Count("click.wav"), 1);
  EXPECT_EQ(panel.TakePressed(), "A");
  EXPECT_EQ(panel.TakePressed(), "") << "a press is taken once";
  MouseAt(10, 10);
  panel.UpdateHover(false);
  EXPECT_FALSE(IsHoverCursorShown());
}

// Real mice send motion right after a click, often before the screen's next Update.
TEST_F(ButtonPanelTest, MovesAfterAClickKeepTheClick) {
  struct Move {
    int x, y;
  };
  const std::vector<Move> cases[] = {
      {{125, 112}},             // a jitter on the button
      {{10, 10}},               // off every button
      {{250, 120}, {10, 10}},   // across the other button and off
  };
  for (const std::vector<Move>& moves : cases) {
    MouseAt(120, 110);
    panel.UpdateHover(true);
    for (const Move& move : moves) {
      MouseAt(move.x, move.y);
      panel.UpdateHover(false);
    }
    EXPECT_EQ(panel.TakePressed(), "A") << moves.size() << " moves, last to " << moves.back().x;
  }
}

TEST_F(ButtonPanelTest, DisabledButtonsAreNeitherHoveredNorPressed) {
  panel.SetEnabled("A", false);
  MouseAt(120, 110);
  panel.UpdateHover(true);
  EXPECT_EQ(panel.Hovered(), "");
  EXPECT_EQ(panel.TakePressed(), "");
  EXPECT_FALSE(IsHoverCursorShown());
  panel.Press("A");
  EXPECT_EQ(panel.TakePressed(), "");
  EXPECT_EQ(sounds.Count("click.wav"), 0);
}

TEST_F(ButtonPanelTest, HiddenButtonsStillTakeClicks) {
  panel.SetVisible("A", false);
  MouseAt(120, 110);
  panel.UpdateHover(true);
  EXPECT_EQ(panel.TakePressed(), "A");
}

TEST_F(ButtonPanelTest, DisablingTheHoveredButtonClearsTheHover) {
  MouseAt(120, 110);
  panel.UpdateHover(false);
  ASSERT_EQ(panel.Hovered(), "A");
  panel.SetEnabled("A", false);
  EXPECT_EQ(panel.Hovered(), "");
}

TEST_F(ButtonPanelTest, PressingAnUnknownNameMakesAnEnabledButton) {
  panel.Press("Deal");
  EXPECT_EQ(panel.TakePressed(), "Deal");
  ASSERT_EQ(panel.buttons.count("Deal"), 1u);
  EXPECT_TRUE(panel.IsEnabled("Deal"));
  EXPECT_TRUE(panel.buttons["Deal"].visible);
  EXPECT_EQ(panel.buttons["Deal"].name, "Deal");
}

TEST_F(ButtonPanelTest, HitBoxOfItsOwnOrThePictureSize) {
  panel.AddButton("C", 10, 20, 256, 64, 200, 0, "", 0, Yellow, Yellow, "Button");
  EXPECT_EQ(panel.buttons["C"].hitWidth, 256) << "both hit sizes must be given";
  panel.AddButton("C", 10, 20, 256, 64, 200, 50, "", 0, Yellow, Yellow, "Button");
  EXPECT_EQ(panel.buttons["C"].hitWidth, 200);
  EXPECT_EQ(panel.buttons["C"].hitHeight, 50);
  EXPECT_EQ(panel.buttons["C"].right, 266);
  EXPECT_EQ(panel.buttons["C"].bottom, 84);
}

class ButtonDrawTest : public ::testing::Test {
 protected:
  ButtonDrawTest() {
    backend.SetRecording(true);
    SetRenderer(&backend);
  }
  ~ButtonDrawTest() override { SetRenderer(nullptr); }
  int BlackColorCalls() const {
    int n = 0;
    for (const RenderCall& c : backend.Calls())
      if (c.op == RenderOp::Color && c.args[0] == 0 && c.args[1] == 0 && c.args[2] == 0 && c.args[3] == 1) ++n;
    return n;
  }
  std::vector<float> TexCoordS() const {
    std::vector<float> s;
    for (const RenderCall& c : backend.Calls())
      if (c.op == RenderOp::TexCoord) s.push_back(c.args[0]);
    return s;
  }
  NullRenderBackend backend;
  ButtonPanel panel;
};

TEST_F(ButtonDrawTest, OnlyOpaqueCaptionsGetTheBlackShadow) {
  panel.AddButton("A", 0, 0, 100, 40, 0, 0, "Alpha", 20, Yellow, Yellow, "");
  panel.Draw();
  EXPECT_EQ(BlackColorCalls(), 1);
  backend.ClearCalls();
  panel.SetColors("A", Translucent, Translucent);
  panel.Draw();
  EXPECT_EQ(BlackColorCalls(), 0);
}

TEST_F(ButtonDrawTest, TheHoveredButtonShowsTheRightHalfOfItsPicture) {
  panel.AddButton("A", 0, 0, 100, 40, 0, 0, "", 20, Yellow, Yellow, "Button");
  panel.Draw();
  std::vector<float> normal = TexCoordS();
  ASSERT_EQ(normal.size(), 4u);
  EXPECT_FLOAT_EQ(*std::min_element(normal.begin(), normal.end()), 0.0f);
  backend.ClearCalls();
  panel.hovered = "A";
  panel.Draw();
  std::vector<float> hovered = TexCoordS();
  ASSERT_EQ(hovered.size(), 4u);
  EXPECT_FLOAT_EQ(*std::min_element(hovered.begin(), hovered.end()), 0.5f);
  EXPECT_FLOAT_EQ(*std::max_element(hovered.begin(), hovered.end()), 1.0f);
}

}  // namespace
