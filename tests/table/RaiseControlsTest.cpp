// The no-limit raise controls beside the buttons: the slider, the typed field and the wheel, and
// the question before a fold that checking would have made free.
#include "TableFixture.h"

#include "platform/AppWindow.h"
#include "settings/PlayerSettings.h"

namespace {

class RaiseControlsTest : public TableTest {
 protected:
  // The human to act, facing `highest` with `bet` in, `pot` in the middle, `money` behind.
  void HumanFaces(int32_t highest, int32_t bet, int32_t pot = 0, int32_t money = 1000, int betType = 1) {
    MakeTable(HoldemKind, 3, betType);
    TableState& t = game->table;
    t.stake = 10;
    t.current = IndexOfSeat(HumanSeat);
    for (Player& seat : t.players) seat.bet = 0;
    Human().bet = bet;
    Human().money = money;
    t.players[size_t((t.current + 1) % int(t.players.size()))].bet = highest;
    t.pot.total = pot;
    game->raiseAmount = 0;
    game->lastCommand.clear();
    ASSERT_TRUE(game->HumanTurn(highest));
  }
  void Message(uint32_t message, MessageParam wParam = 0, MessageLong lParam = 0) {
    game->HandleMessage(message, wParam, lParam);
  }
  void Type(const std::string& text) {
    for (char c : text) Message(Msg::Char, MessageParam(uint8_t(c)), 1);
  }
  void MouseAt(int x, int y) {
    MouseX = int16_t(x);
    MouseY = int16_t(y);
  }
  // One frame of the human's turn with the button pressed (if any).
  void Turn(const char* command) {
    game->lastCommand = command;
    game->HumanTurn(game->HighestBet());
  }
  void TearDown() override {
    MouseX = MouseY = 0;
    SetCurrentSettings(PlayerSettings{});
  }
};

TEST_F(RaiseControlsTest, TheRangeIsTwiceTheHighestBetToTheStack) {
  struct Case {
    int betType;
    int32_t highest, bet, money;
    int32_t minimum, maximum;
  } cases[] = {
      {1, 20, 10, 990, 40, 1000},  // no limit: the whole stack is the most
      {1, 0, 0, 1000, 10, 1000},   // nothing bet: one stake at least
      {1, 300, 0, 250, 250, 250},  // short of the smallest raise: all-in only
      {0, 20, 10, 990, 40, 40},    // limit: the one fixed raise
      {0, 0, 0, 1000, 10, 10},
  };
  for (const Case& c : cases) {
    HumanFaces(c.highest, c.bet, 0, c.money, c.betType);
    const TheGame::RaiseRange range = game->LegalRaiseTotals();
    EXPECT_EQ(range.minimum, c.minimum) << c.highest << " " << c.betType;
    EXPECT_EQ(range.maximum, c.maximum) << c.highest << " " << c.betType;
    EXPECT_EQ(game->raiseAmount, c.minimum) << "the turn starts at the smallest total";
  }
}

TEST_F(RaiseControlsTest, TheRaiseKeysWaitForThePlayersTurn) {
  HumanFaces(20, 0, 0, 1000);
  game->raiseAmount = 0;
  // A computer seat to act: its stack is no measure of the player's raise.
  game->table.current = (game->table.current + 1) % int32_t(game->table.players.size());
  for (uint32_t key : {VKey::Shift, VKey::Up, VKey::Right}) {
    Message(Msg::KeyDown, key, 1);
    Message(Msg::KeyUp, key, 1);
  }
  Type("250");
  EXPECT_EQ(game->raiseAmount, 0);
  EXPECT_EQ(game->TypedRaise(), "");
}

TEST_F(RaiseControlsTest, PotPresetsAreSharesOfThePotAfterCalling) {
  // Facing 40 with 10 in and 100 in the middle: the bets are 50, the call 30, so the pot after
  // calling is 180.
  struct Case {
    const char* preset;
    int32_t money;
    int32_t total;
  } cases[] = {
      {"RaiseHalfPot", 990, 130},
      {"RaiseThreeQuartersPot", 990, 175},
      {"RaisePot", 990, 220},
      {"RaisePot", 150, 160},  // beyond the stack: all-in
      {"RaiseMin", 990, 80},
      {"Allin", 990, 1000},
  };
  for (const Case& c : cases) {
    HumanFaces(40, 10, 100, c.money);
    EXPECT_EQ(game->PotAfterCall(), 180);
    Turn(c.preset);
    EXPECT_EQ(game->raiseAmount, c.total) << c.preset;
  }
}

TEST_F(RaiseControlsTest, TheSliderRunsFromTheSmallestTotalToAllInOnWholeStakes) {
  HumanFaces(20, 0, 0, 1000);
  const int left = TheGame::SliderX, right = TheGame::SliderX + TheGame::SliderWidth - 1;
  const int y = TheGame::SliderY + TheGame::SliderHeight / 2;
  MouseAt(left, y);
  Message(Msg::LeftButtonDown, 1, PackMousePosition(left, y));
  EXPECT_EQ(game->raiseAmount, 40) << "the left end";
  EXPECT_TRUE(game->lastCommand.empty()) << "the slider is no button";
  EXPECT_FALSE(game->hurry) << "nor a click on the bare table";
  MouseAt(right, y);
  Message(Msg::MouseMove, 0, PackMousePosition(right, y));
  EXPECT_EQ(game->raiseAmount, 1000) << "dragged to the right end: all-in";
  MouseAt((left + right) / 2, y);
  Message(Msg::MouseMove, 0, PackMousePosition(MouseX, MouseY));
  EXPECT_GT(game->raiseAmount, 400);
  EXPECT_LT(game->raiseAmount, 640);
  EXPECT_EQ(game->raiseAmount % 10, 0) << "between the ends, whole stakes";
  Message(Msg::LeftButtonUp, 0, PackMousePosition(MouseX, MouseY));
  const int32_t released = game->raiseAmount;
  MouseAt(right, y);
  Message(Msg::MouseMove, 0, PackMousePosition(right, y));
  EXPECT_EQ(game->raiseAmount, released) << "a move after the release leaves the total";
}

TEST_F(RaiseControlsTest, TheWheelStepsOverTheSliderAndTheFieldOnly) {
  HumanFaces(20, 0, 0, 1000);
  const int y = TheGame::SliderY + 5;
  struct Case {
    int x;
    int notches;
    int32_t total;
  } cases[] = {
      {TheGame::SliderX + 50, 3, 70},   // 40 and three stakes
      {TheGame::FieldX + 5, -1, 60},    // over the field too
      {TheGame::FieldX + 5, -10, 40},   // never below the smallest raise
      {300, 5, 40},                     // elsewhere the wheel does nothing
  };
  for (const Case& c : cases) {
    MouseAt(c.x, y);
    Message(Msg::MouseWheel, PackWheelDistance(c.notches * WheelNotch), PackMousePosition(c.x, y));
    EXPECT_EQ(game->raiseAmount, c.total) << c.x << " " << c.notches;
  }
}

TEST_F(RaiseControlsTest, ATypedAmountIsHeldInsideTheRangeAndShownSo) {
  struct Case {
    const char* typed;
    int backspaces;
    int32_t total;
    const char* shownTyped;
  } cases[] = {
      {"250", 0, 250, "250"},
      {"5", 0, 40, "5"},           // below the smallest raise: held at it
      {"99999", 0, 1000, "99999"},  // beyond the stack: all-in
      {"2507", 1, 250, "250"},      // Backspace takes the last digit back
      {"7", 1, 40, ""},             // and everything typed: the smallest total again
  };
  for (const Case& c : cases) {
    HumanFaces(20, 0, 0, 1000);
    Type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) Message(Msg::Char, VKey::Back, 1);
    EXPECT_EQ(game->raiseAmount, c.total) << c.typed;
    EXPECT_EQ(game->TypedRaise(), c.shownTyped) << c.typed;
  }
  // Return raises with the typed amount; the caption already named it.
  HumanFaces(20, 0, 0, 1000);
  Type("130");
  Turn("");
  EXPECT_EQ(game->Buttons.Button("Raise").caption.substr(game->Buttons.Button("Raise").caption.rfind('$')), "$130");
  Message(Msg::KeyDown, VKey::Return, 1);
  Turn(game->Buttons.TakePressed().c_str());
  EXPECT_EQ(Human().bet, 130);
  EXPECT_EQ(Human().action, ActionRaise);
}

TEST_F(RaiseControlsTest, AFoldWhenCheckingIsFreeAsksFirst) {
  struct Case {
    const char* what;
    int32_t highest, bet;
    bool ask;                              // the player's setting
    std::vector<std::string> commands;     // pressed in turn, a frame each
    bool folded;
    bool questionOpen;
  } cases[] = {
      {"the question opens", 20, 20, true, {"Fold"}, false, true},
      {"yes folds", 20, 20, true, {"Fold", "FoldYes"}, true, false},
      {"no goes back to the turn", 20, 20, true, {"Fold", "FoldNo"}, false, false},
      {"the action buttons wait for the answer", 20, 20, true, {"Fold", "Call", "Raise"}, false, true},
      {"nothing bet: checking is free too", 0, 0, true, {"Fold"}, false, true},
      {"facing a bet a fold needs no question", 40, 20, true, {"Fold"}, true, false},
      {"the question turned off", 20, 20, false, {"Fold"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSettings settings;
    settings.askBeforeFreeFold = c.ask;
    SetCurrentSettings(settings);
    HumanFaces(c.highest, c.bet);
    for (const std::string& command : c.commands) {
      // A button hidden behind the question cannot be pressed.
      if (!game->Buttons.IsEnabled(command)) continue;
      Turn(command.c_str());
    }
    EXPECT_EQ(Human().folded, c.folded);
    EXPECT_EQ(game->FoldQuestionOpen(), c.questionOpen);
    EXPECT_EQ(game->Buttons.Button("FoldYes").visible, c.questionOpen);
  }
}

TEST_F(RaiseControlsTest, ReturnAndEscapeAnswerTheQuestion) {
  for (uint32_t key : {VKey::Return, VKey::Escape}) {
    HumanFaces(20, 20);
    Turn("Fold");
    ASSERT_TRUE(game->FoldQuestionOpen());
    Message(Msg::KeyDown, key, 1);
    Turn(game->Buttons.TakePressed().c_str());
    EXPECT_FALSE(game->FoldQuestionOpen());
    EXPECT_EQ(Human().folded, key == VKey::Return);
  }
}

}  // namespace
