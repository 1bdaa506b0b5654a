// The real program at a real table under the virtual X server: the player deals, calls, raises
// with the raise controls and the keys, by mouse clicks and key presses at logical positions.
#include "app/ScreenFactory.h"
#include "base/Random.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "ai/PlayerAct.h"
#include "profile/ProfilePaths.h"
#include "support/HistoryFolder.h"
#include "support/TempDir.h"
#include "table/TableActions.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

GameParams TableParams;

// Computer seats that always stay in (call or check), so a hand reliably reaches its last street.
int32_t ComputersStayIn(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                        int32_t activeCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  if (!isHuman) {
    player.thinking = true;
    player.thinkTimer.Start(hurried ? 0.2 : 1.0);
    return PlayerAct(player, highest, stake, 0, true, ActionCall, 0, false, table, index, params);
  }
  return PlayerAct(player, highest, stake, potTotal, isHuman, code, activeCount, hurried, table, index, params);
}

// The raises of a round beyond its forced bets (a Stud bring-in counts as one).
int32_t RaisesBeyondForcedBets(const TableState& table, const GameParams& params) {
  return table.raises - (params.kind == StudKind && table.phase <= 3 ? 1 : 0);
}

// Computer seats that raise the forced bets once and otherwise stay in, except against the
// player's all-in, which they leave to him: the player keeps his stack hand after hand however
// often he goes all-in, and meets bets, raises and free checks.
int32_t ComputersLeaveAnAllIn(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman,
                              int32_t code, int32_t activeCount, bool hurried, TableState& table, int32_t index,
                              const GameParams& params) {
  if (!isHuman) {
    bool humanAllIn = false;
    for (const Player& seat : table.players) humanAllIn = humanAllIn || (seat.IsHuman() && seat.action == ActionAllIn);
    const bool raiseTheForcedBets = highest > 0 && RaisesBeyondForcedBets(table, params) <= 0;
    const int32_t choice = humanAllIn && highest > player.bet ? ActionFold
                           : raiseTheForcedBets               ? ActionRaise
                                                              : ActionCall;
    // Played as the player's buttons would: a raise names its total, twice the highest bet.
    const int32_t total = choice == ActionRaise ? 2 * highest : highest;
    return PlayerAct(player, total, stake, 0, true, choice, 0, false, table, index, params);
  }
  return PlayerAct(player, highest, stake, potTotal, isHuman, code, activeCount, hurried, table, index, params);
}

std::unique_ptr<Screen> MakeChosenTable() {
  if (TheProfileStore().profiles.empty()) CreateProfile("Tester");
  TheProfileStore().params = TableParams;
  return MakeTableScreen(TableParams.kind);
}

class TableEndToEndTest : public ::testing::Test {
 protected:
  void StartTable(GameKind kind, int betType, int playersIndex) {
    // The fastest pace: the hands of these tests are many.
    ASSERT_TRUE(WriteTestFile("settings.ini", "speed = fastest\n"));
    TableParams = GameParams{};
    TableParams.kind = kind;
    TableParams.betType = betType;
    TableParams.playersIndex = playersIndex;
    Screens().mainMenu = MakeChosenTable;
    ASSERT_EQ(game.Start(), 0);
    SeedRandom(20261220);
    game.Frames(1);
    ASSERT_NE(Table(), nullptr);
    startTotal = ChipsOnTable();
  }
  void TearDown() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (Table()) game.CaptureFrame().SavePng(::testing::TempDir() + info->name() + ".png");
    RequestStop(true);
    game.Finish();
    Screens() = DefaultScreenFactory();
  }

  TheGame* Table() { return dynamic_cast<TheGame*>(CurrentScreen.get()); }
  Player& Human() {
    for (Player& seat : Table()->table.players)
      if (seat.IsHuman()) return seat;
    return Table()->table.players.front();
  }
  int ChipsOnTable() {
    const TableState& t = Table()->table;
    int sum = t.pot.Unawarded();
    for (const Player& seat : t.players) sum += seat.money + seat.bet;
    return sum;
  }
  bool Shown(const std::string& button) {
    ScreenButton& b = Table()->Buttons.Button(button);
    return b.visible && !b.disabled;
  }
  // Runs frames until the condition holds; false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames && Table(); ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return Table() && done();
  }
  void ClickButton(const std::string& name) {
    const ScreenButton& b = Table()->Buttons.Button(name);
    game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
    game.Frames(1);
  }
  void Deal() {
    ASSERT_TRUE(RunUntil([&] { return Shown("Deal"); }));
    ClickButton("Deal");
    ASSERT_EQ(Table()->table.phase, 1);
  }

  GameDriver game;
  int startTotal = 0;
};

TEST_F(TableEndToEndTest, HoldemHandPlayedToTheShowdownWithCall) {
  StartTable(HoldemKind, 0, 2);
  Deal();
  // The player calls (or checks) whenever it is his turn, until the hand is over.
  bool handOver = RunUntil([&] {
    if (Shown("Call")) ClickButton("Call");
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(ChipsOnTable(), startTotal) << "no chip created or lost";
  for (const Player& seat : Table()->table.players) {
    EXPECT_GE(seat.money, 0);
    EXPECT_EQ(seat.bet, 0);
  }
  bool someWinner = false;
  for (const Player& seat : Table()->table.players) someWinner = someWinner || seat.winner;
  EXPECT_TRUE(someWinner) << "the pot went to a seat";
}

TEST_F(TableEndToEndTest, NoLimitRaiseWithTheRaiseControls) {
  StartTable(HoldemKind, 1, 0);
  Deal();
  ASSERT_TRUE(RunUntil([&] { return Shown("Raise"); }));
  const int stake = Table()->table.stake;
  const int before = Table()->raiseAmount;
  ClickButton("RaisePlus2");
  EXPECT_EQ(Table()->raiseAmount, before * 2) << "x2 doubles the chosen raise";
  ClickButton("RaisePlus");
  EXPECT_EQ(Table()->raiseAmount, before * 2 + stake) << "+ adds one initial stake";
  const int chosen = Table()->raiseAmount;
  const int moneyBefore = Human().money + Human().bet;
  ClickButton("Raise");
  EXPECT_EQ(Human().bet, chosen) << "the raise puts the chosen total in";
  EXPECT_EQ(Human().money, moneyBefore - chosen);
  bool handOver = RunUntil([&] {
    if (Shown("Call")) ClickButton("Call");
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

TEST_F(TableEndToEndTest, StudHandToSeventhStreetWithTheKeyboard) {
  ScopedTableAction staying(ComputersStayIn);
  StartTable(StudKind, 0, 1);
  ASSERT_TRUE(RunUntil([&] { return Shown("Deal"); }));
  game.PressKey(SDLK_SPACE);  // Space deals between hands
  game.Frames(1);
  ASSERT_EQ(Table()->table.phase, 1);
  size_t mostCards = 0;
  bool handOver = RunUntil([&] {
    if (Shown("Call")) {
      game.PressKey(SDLK_SPACE);  // and calls during the player's turn
      game.Frames(1);
    }
    mostCards = std::max(mostCards, Human().cards.size());
    return Table()->table.phase == 0 && Shown("Deal");
  });
  ASSERT_TRUE(handOver);
  EXPECT_EQ(mostCards, 7u) << "the player stayed in to seventh street";
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

// The player's first bet or raise in a hand of the history: the total he put in on that street
// (-1 for a hand without one) and whether it was all-in; and whether he folded in the hand.
struct HeroHand {
  int64_t total = -1;
  bool allIn = false;
  bool folded = false;
};

// Every hand of the history, which must read back without a problem.
std::vector<HeroHand> HeroHands() {
  std::vector<HeroHand> hands;
  for (const ReadHand& hand : ReadHistoryFolder(HandHistoryDirectory())) {
    EXPECT_TRUE(hand.problems.empty()) << hand.problems.front();
    HeroHand hero;
    for (const HandStep& step : hand.steps) {
      if (step.seat != hand.heroIndex) continue;
      if (step.kind == StepKind::Fold) hero.folded = true;
      if (hero.total >= 0 || (step.kind != StepKind::Raise && step.kind != StepKind::Bet)) continue;
      hero.total = step.kind == StepKind::Raise ? step.to : step.chips;
      hero.allIn = step.allIn;
    }
    hands.push_back(hero);
  }
  return hands;
}

// One hand for each way of choosing the total: the slider, the typed field, the presets, the wheel;
// every total is on the Raise button before the click and in the hand history after the hand.
TEST_F(TableEndToEndTest, EveryRaiseControlPutsItsTotalInTheHandHistory) {
  ScopedTableAction staying(ComputersStayIn);
  StartTable(HoldemKind, 1, 1);
  const int sliderY = TheGame::SliderY + TheGame::SliderHeight / 2;
  // The pot after the player calls, from the table as it stands.
  auto potAfterCall = [&] {
    int64_t pot = Table()->table.pot.total;
    for (const Player& seat : Table()->table.players) pot += seat.bet;
    return pot + Table()->HighestBet() - Human().bet;
  };
  auto within = [&](int64_t total) {
    const int64_t least = 2 * int64_t(Table()->HighestBet());
    return std::clamp<int64_t>(total, least, int64_t(Human().money) + Human().bet);
  };
  struct Way {
    const char* name;
    std::function<int64_t()> choose;  // uses the controls, returns the total the player should raise to
  } ways[] = {
      {"slider",
       [&] {
         game.MouseDown(TheGame::SliderX + 20, sliderY);
         game.Frames(1);
         game.DragTo(TheGame::SliderX + TheGame::SliderWidth / 3, sliderY);
         game.Frames(1);
         game.MouseUp(TheGame::SliderX + TheGame::SliderWidth / 3, sliderY);
         game.Frames(1);
         const int64_t total = Table()->raiseAmount;
         EXPECT_GT(total, 2 * Table()->HighestBet()) << "a third along is above the smallest raise";
         EXPECT_LT(total, Human().money + Human().bet) << "and below all-in";
         EXPECT_EQ(total % 10, 0) << "on whole stakes";
         return total;
       }},
      {"typed field",
       [&] {
         for (const char* digit : {"1", "3", "0", "7"}) game.Type(digit);
         game.PressKey(SDLK_BACKSPACE);
         game.Frames(1);
         return int64_t(130);
       }},
      {"Min", [&] { ClickButton("RaiseMin"); return within(2 * int64_t(Table()->HighestBet())); }},
      {"1/2 Pot", [&] { ClickButton("RaiseHalfPot"); return within(Table()->HighestBet() + potAfterCall() / 2); }},
      {"3/4 Pot",
       [&] { ClickButton("RaiseThreeQuartersPot"); return within(Table()->HighestBet() + potAfterCall() * 3 / 4); }},
      {"Pot", [&] { ClickButton("RaisePot"); return within(Table()->HighestBet() + potAfterCall()); }},
      {"wheel",
       [&] {
         game.Wheel(TheGame::SliderX + 40, sliderY, 3);
         game.Frames(1);
         return within(2 * int64_t(Table()->HighestBet()) + 3 * 10);
       }},
  };
  std::vector<int64_t> expected;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Deal();
    ASSERT_TRUE(RunUntil([&] { return Shown("Raise"); }));
    const int64_t total = way.choose();
    EXPECT_EQ(Table()->raiseAmount, total);
    const std::string caption = Table()->Buttons.Button("Raise").caption;
    EXPECT_NE(caption.find("$" + std::to_string(total)), std::string::npos) << caption;
    if (way.name == std::string("typed field")) {
      game.PressKey(SDLK_RETURN);  // Return raises
      game.Frames(1);
    } else {
      ClickButton("Raise");
    }
    EXPECT_EQ(Human().bet, total);
    expected.push_back(total);
    ASSERT_TRUE(RunUntil([&] {
      if (Shown("Call")) ClickButton("Call");
      return Table()->table.phase == 0 && Shown("Deal");
    }));
  }
  std::vector<int64_t> written;
  for (const HeroHand& hand : HeroHands()) {
    written.push_back(hand.total);
    EXPECT_FALSE(hand.folded);
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

// Real key events from the X server (sent with xdotool through the XTest extension, as a keyboard
// would send them): Shift then right Control, tapped one after the other or with Shift held, go
// all-in and never fold, in every game, with checking free, facing a bet and facing a raise.
class RaiseKeysEndToEndTest : public TableEndToEndTest, public ::testing::WithParamInterface<GameKind> {
 protected:
  static bool Xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
  }
  // No key stays held on the server for the next test, whatever this one left.
  void TearDown() override {
    Xdotool("keyup Shift_L Control_L Control_R");
    TableEndToEndTest::TearDown();
  }
  // The keys, a few frames between each, as a player's fingers would leave them.
  void Send(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      ASSERT_TRUE(Xdotool(step)) << step;
      game.Frames(3);
    }
  }
};

TEST_P(RaiseKeysEndToEndTest, ShiftThenRightControlGoesAllInAndNeverFolds) {
  if (!Xdotool("version")) GTEST_SKIP() << "xdotool is not installed";
  ScopedTableAction leaving(ComputersLeaveAnAllIn);
  StartTable(GetParam(), 1, 1);
  // The pointer over the window gives it the keyboard on a server without a window manager.
  ASSERT_TRUE(Xdotool("mousemove --sync 640 512"));
  game.Frames(5);
  const std::vector<std::string> tapped = {"keydown Shift_L", "keyup Shift_L", "keydown Control_R", "keyup Control_R"};
  const std::vector<std::string> held = {"keydown Shift_L", "keydown Control_R", "keyup Control_R", "keyup Shift_L"};
  // xdotool, like some keyboards, sends a left Control with the right one; here the left one
  // arrives a frame ahead of it, as it may from a real keyboard.
  const std::vector<std::string> split = {"keydown Shift_L",   "keyup Shift_L",   "keydown Control_L",
                                          "keydown Control_R", "keyup Control_R", "keyup Control_L"};
  enum Situation { Free, FacingABet, FacingARaise };
  const char* const situationNames[] = {"checking free", "facing a bet", "facing a raise"};
  struct Need {
    Situation situation;
    const std::vector<std::string>* keys;
    bool done = false;
  };
  std::vector<Need> needs;
  for (Situation situation : {Free, FacingABet, FacingARaise})
    for (const auto* keys : {&tapped, &held, &split}) needs.push_back({situation, keys});
  int hands = 0;
  auto allDone = [&] {
    for (const Need& need : needs)
      if (!need.done) return false;
    return true;
  };
  for (; hands < 30 && !allDone(); ++hands) {
    Deal();
    bool sent = false;
    ASSERT_TRUE(RunUntil([&] {
      if (Shown("Call") && !sent) {
        const Situation situation = Table()->HighestBet() <= Human().bet ? Free
                                    : RaisesBeyondForcedBets(Table()->table, Table()->Params()) > 0 ? FacingARaise
                                                                                                   : FacingABet;
        Need* need = nullptr;
        for (Need& n : needs)
          if (!n.done && n.situation == situation && !need) need = &n;
        if (need) {
          Send(*need->keys);
          EXPECT_FALSE(Human().folded) << situationNames[situation];
          EXPECT_EQ(Human().action, ActionAllIn) << situationNames[situation];
          need->done = sent = true;
        } else {
          ClickButton("Call");
        }
      } else if (Shown("Call")) {
        ClickButton("Call");
      }
      return Table()->table.phase == 0 && Shown("Deal");
    }));
  }
  for (const Need& need : needs)
    EXPECT_TRUE(need.done) << situationNames[need.situation] << " did not come up for every sequence in " << hands
                           << " hands";
  int allIns = 0;
  for (const HeroHand& hand : HeroHands()) {
    EXPECT_FALSE(hand.folded) << "the hand history has the player fold";
    allIns += hand.allIn;
  }
  EXPECT_EQ(allIns, int(needs.size())) << "each sequence went all-in in the hand history";
  EXPECT_EQ(ChipsOnTable(), startTotal);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, RaiseKeysEndToEndTest, ::testing::Values(HoldemKind, OmahaKind, StudKind),
                         [](const auto& info) {
                           return std::string(info.param == HoldemKind  ? "Holdem"
                                              : info.param == OmahaKind ? "Omaha"
                                                                        : "Stud");
                         });

}  // namespace
