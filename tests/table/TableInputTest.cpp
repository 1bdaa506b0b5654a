#include "TableFixture.h"

#include "platform/AppWindow.h"
#include "text/TextTable.h"

namespace {

class TableInputTest : public TableTest {
 protected:
  TableInputTest() {
    TextTable& t = TheTextTable();
    t.Insert("CallButton", 30, "Call");
    t.Insert("RaiseButton", 30, "Raise");
    t.Insert("MakeBetButton", 30, "Bet");
    t.Insert("CheckButton", 30, "Check");
    t.Insert("AllinButton", 30, "All-in");
    t.Insert("RaiseToButton", 30, "Raise to");
  }
  std::string Caption(const char* name) { return game->Buttons.Button(name).caption; }
  // Makes it the human's turn at the start of a round, facing `highest` with `bet` in.
  void HumanFaces(int32_t highest, int32_t bet) {
    TableState& t = game->table;
    t.current = IndexOfSeat(HumanSeat);
    for (Player& seat : t.players) seat.bet = seat.IsHuman() ? bet : 0;
    t.players[size_t((t.current + 1) % int(t.players.size()))].bet = highest;
    for (Player& seat : t.players) seat.money -= seat.bet;
  }
  // A tap: the key goes down and comes up again.
  void Key(uint32_t key, bool right = false) {
    game->HandleMessage(Msg::KeyDown, key, right ? ExtendedKeyBit | 1 : 1);
    game->HandleMessage(Msg::KeyUp, key, right ? ExtendedKeyBit | 1 : 1);
  }
};

TEST_F(TableInputTest, ActionCaptionsCarryTheAmounts) {
  struct Case {
    int betType;
    int32_t highest, bet, raiseAmount, stake;
    const char* call;
    const char* raise;
  } cases[] = {
      {0, 20, 10, 40, 10, "Call $10", "Raise to $40"},  // limit: a raise to twice the highest
      {0, 0, 0, 0, 50, "Check", "Bet $50"},            // nobody has bet: the stake is the bet
      {0, 20, 20, 40, 10, "Check", "Raise to $40"},    // matched already: a check
      {1, 20, 10, 70, 10, "Call $10", "Raise to $70"},  // no limit: the chosen total
      {1, 0, 0, 30, 10, "Check", "Bet $30"},
  };
  for (const Case& c : cases) {
    MakeTable(HoldemKind, 3, c.betType);
    HumanFaces(c.highest, c.bet);
    game->raiseAmount = c.raiseAmount;
    game->ShowActionButtons(c.highest, c.bet, c.stake);
    EXPECT_EQ(Caption("Call"), c.call);
    EXPECT_EQ(Caption("Raise"), c.raise);
    EXPECT_TRUE(game->Buttons.IsEnabled("Raise"));
  }
}

TEST_F(TableInputTest, DoublingTheRaisePastTheStackStopsAtAllIn) {
  MakeTable(HoldemKind, 3, 1);
  HumanFaces(20, 0);
  Player& human = Human();
  game->raiseAmount = 40;
  for (int i = 0; i < 10; ++i) {
    game->Buttons.Press("RaisePlus2");
    game->RaiseDouble();
  }
  EXPECT_EQ(game->raiseAmount, human.money + human.bet);
  game->ShowActionButtons(20, 0, 10);
  EXPECT_EQ(Caption("Raise"), "All-in $" + std::to_string(human.money));
}

TEST_F(TableInputTest, LimitRaisesStopAfterFourBetsAndRaises) {
  MakeTable(HoldemKind, 3, 0);
  HumanFaces(80, 40);
  game->table.raises = 4;
  game->raiseAmount = 160;
  game->ShowActionButtons(80, 40, 10);
  EXPECT_FALSE(game->Buttons.IsEnabled("Raise"));
  EXPECT_EQ(game->Buttons.Button("Raise").textColor, game->DisabledColor);
}

TEST_F(TableInputTest, KeysPressTheActionButtons) {
  MakeTable(HoldemKind, 3, 0);
  HumanFaces(20, 10);
  game->raiseAmount = 40;
  game->ShowActionButtons(20, 10, 10);
  struct Case {
    uint32_t key;
    bool right;
    const char* pressed;
  } cases[] = {{VKey::Control, true, "Raise"}, {VKey::Control, false, "Fold"}, {VKey::Space, false, "Call"}};
  for (const Case& c : cases) {
    Key(c.key, c.right);
    EXPECT_EQ(game->Buttons.TakePressed(), c.pressed);
  }
  game->HideActionButtons();
  game->Buttons.SetEnabled("Deal", true);
  Key(VKey::Space);
  EXPECT_EQ(game->Buttons.TakePressed(), "Deal") << "between hands Space deals";
  Key(VKey::Control, true);
  EXPECT_EQ(game->Buttons.TakePressed(), "") << "a hidden, disabled action button is not pressed";
}

// Key messages one after the other, a frame between each, and the buttons they pressed in order.
// Left Control folds only when it went down and up on its own; right Control raises; the raise
// keys together with Control never fold, in whatever order the keyboard sends them.
TEST_F(TableInputTest, OnlyALoneLeftControlFolds) {
  struct Event {
    bool down;
    uint32_t key;
    bool right = false;
    bool repeat = false;
  };
  const Event shiftDown{true, VKey::Shift}, shiftUp{false, VKey::Shift};
  const Event leftDown{true, VKey::Control}, leftUp{false, VKey::Control};
  const Event rightDown{true, VKey::Control, true}, rightUp{false, VKey::Control, true};
  const Event leftRepeat{true, VKey::Control, false, true}, rightRepeat{true, VKey::Control, true, true};
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<std::string> pressed;
  } cases[] = {
      {"left Control alone", {leftDown, leftUp}, {"Fold"}},
      {"left Control held with the keyboard's repeats", {leftDown, leftRepeat, leftRepeat, leftUp}, {"Fold"}},
      {"right Control", {rightDown, rightUp}, {"Raise"}},
      {"right Control held: one raise", {rightDown, rightRepeat, rightRepeat, rightUp}, {"Raise"}},
      // Some keyboards and input helpers send a left Control ahead of the right one.
      {"right Control after a left one", {leftDown, rightDown, leftUp, rightUp}, {"Raise"}},
      {"Shift, then right Control", {shiftDown, shiftUp, rightDown, rightUp}, {"Raise"}},
      {"Shift held, right Control", {shiftDown, rightDown, rightUp, shiftUp}, {"Raise"}},
      {"Shift held, right Control after a left one",
       {shiftDown, leftDown, rightDown, rightUp, leftUp, shiftUp},
       {"Raise"}},
      {"Shift held, left Control", {shiftDown, leftDown, leftUp, shiftUp}, {}},
      {"left Control held, Shift", {leftDown, shiftDown, shiftUp, leftUp}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTable(HoldemKind, 3, 1);
    HumanFaces(20, 10);
    game->ShowActionButtons(20, 10, 10);
    std::vector<std::string> pressed;
    for (const Event& e : c.events) {
      MessageLong lParam = 1 | (e.right ? ExtendedKeyBit : 0) | (e.repeat ? RepeatKeyBit : 0);
      game->HandleMessage(e.down ? Msg::KeyDown : Msg::KeyUp, e.key, lParam);
      std::string name = game->Buttons.TakePressed();
      if (!name.empty()) pressed.push_back(name);
    }
    EXPECT_EQ(pressed, c.pressed);
  }
}

TEST_F(TableInputTest, ArrowKeysChangeTheRaiseOnlyInNoLimit) {
  MakeTable(HoldemKind, 3, 1);
  HumanFaces(20, 0);
  game->raiseAmount = 40;
  Key(VKey::Up);
  EXPECT_EQ(game->raiseAmount, 50) << "up adds the initial stake";
  Key(VKey::Right);
  EXPECT_EQ(game->raiseAmount, 100);
  Key(VKey::Left);
  EXPECT_EQ(game->raiseAmount, 50);
  Key(VKey::Down);
  EXPECT_EQ(game->raiseAmount, 40) << "never below twice the highest bet";
  MakeTable(HoldemKind, 3, 0);
  HumanFaces(20, 0);
  game->raiseAmount = 40;
  Key(VKey::Up);
  EXPECT_EQ(game->raiseAmount, 40) << "limit games ignore the raise keys";
}

TEST_F(TableInputTest, MovesBetweenAClickAndTheNextFrameKeepTheClick) {
  MakeTable(HoldemKind, 3, 0);
  ASSERT_TRUE(RunUntil([&] { return game->Buttons.Button("Deal").visible; }));
  const ScreenButton& deal = game->Buttons.Button("Deal");
  const int x = deal.x + deal.hitWidth / 2, y = deal.y + deal.hitHeight / 2;
  MouseX = int16_t(x);
  MouseY = int16_t(y);
  game->HandleMessage(Msg::LeftButtonDown, 1, PackMousePosition(x, y));
  for (int step = 1; step <= 3; ++step) {
    MouseX = int16_t(x + 60 * step);
    MouseY = int16_t(y - 40 * step);
    game->HandleMessage(Msg::MouseMove, 0, PackMousePosition(MouseX, MouseY));
  }
  clock.Advance(0.01);
  game->Update();
  EXPECT_EQ(game->lastCommand, "Deal");
  EXPECT_FALSE(game->Buttons.Button("Deal").visible) << "the hand has started";
  MouseX = MouseY = 0;
}

TEST_F(TableInputTest, AClickOnTheBareTableEndsAThinkingPause) {
  MakeTable(HoldemKind, 3, 0);
  Player& seat = game->table.players[0];
  seat.thinking = true;
  seat.thinkTimer.Start(1.0);
  MouseX = 512;
  MouseY = 300;
  game->HandleMessage(Msg::LeftButtonDown, 1, PackMousePosition(512, 300));
  EXPECT_TRUE(game->hurry);
  EXPECT_TRUE(game->lastCommand.empty());
  clock.Advance(0.01);
  game->Update();
  EXPECT_FALSE(game->table.players[0].thinking) << "the pause ended at once, not after a second";
  MouseX = MouseY = 0;
}

}  // namespace
