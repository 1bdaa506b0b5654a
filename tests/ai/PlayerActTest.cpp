#include "ai/PlayerAct.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ai/EstimateReference.h"
#include "ai/WinEstimate.h"
#include "base/Random.h"
#include "cards/HandTestSupport.h"
#include "gfx/Numeric.h"
#include "support/SoundLog.h"
#include "ui/ScreenRequests.h"

namespace {

using Sounds = std::vector<std::string>;

constexpr int32_t Stake = 10;

int FramesPresented = 0;
void CountFrame() { ++FramesPresented; }

class PlayerActTest : public testing::Test {
 protected:
  PlayerActTest() : table(aitest::DealtTable(3, 2, 0, 17)) {
    FramesPresented = 0;
    SetFramePresenter(CountFrame);
  }
  ~PlayerActTest() override { SetFramePresenter(nullptr); }

  Player& Human() { return table.players[0]; }
  Player& Computer() { return table.players[1]; }

  int32_t HumanAct(int32_t code, int32_t highest, bool hurried = false) {
    return PlayerAct(Human(), highest, Stake, 0, true, code, 0, hurried, table, 0, params);
  }
  int32_t ComputerAct(int32_t highest, int32_t potTotal, int32_t code, int32_t activeCount, bool hurried = false) {
    return PlayerAct(Computer(), highest, Stake, potTotal, false, code, activeCount, hurried, table, 1, params);
  }
  void SetComputer(int32_t bet, int32_t money) {
    Computer().bet = bet;
    Computer().money = money;
  }
  // The draw m the computer's decision will make after its estimate when seeded with `seed`.
  float DrawAfterEstimate(uint32_t seed, int32_t activeCount) {
    Player copy = Computer();
    SeedRandom(seed);
    EstimateWinChance(copy, activeCount, params);
    return RandomUpTo(100);
  }
  uint32_t SeedWithDraw(float low, float high, int32_t activeCount) {
    for (uint32_t seed = 1;; ++seed) {
      const float m = DrawAfterEstimate(seed, activeCount);
      if (m >= low && m < high) return seed;
    }
  }

  TableState table;
  GameParams params;
  SoundLog sounds;
};

struct HumanCase {
  const char* name;
  int32_t code;
  int32_t highest;
  int32_t bet;
  int32_t money;
  int32_t action;
  int32_t betAfter;
  int32_t moneyAfter;
  Sounds played;
};

// The human's action is applied as chosen, in a no-limit game too (no extra stakes, no draw).
TEST_F(PlayerActTest, HumanActionsAreApplied) {
  params.betType = 1;
  const HumanCase cases[] = {
      {"fold", ActionFold, 40, 20, 500, ActionFold, 0, 500, {}},
      {"call", ActionCall, 50, 20, 500, ActionCall, 50, 470, {"call.wav"}},
      {"call with nothing owed", ActionCall, 20, 20, 500, ActionCheck, 20, 500, {"check.wav"}},
      {"short call", ActionCall, 100, 20, 30, ActionAllIn, 50, 0, {"call.wav", "allin.wav"}},
      {"call of the whole stack", ActionCall, 50, 20, 30, ActionAllIn, 50, 0, {"call.wav", "allin.wav"}},
      {"check facing a bet", ActionCheck, 50, 0, 500, ActionCall, 50, 450, {"call.wav"}},
      // A bet or raise is given the chosen total and puts in exactly that.
      {"raise", ActionRaise, 80, 20, 500, ActionRaise, 80, 440, {"raise.wav"}},
      {"raise to an odd total", ActionRaise, 85, 20, 500, ActionRaise, 85, 435, {"raise.wav"}},
      {"opening bet", ActionBet, 25, 0, 500, ActionBet, 25, 475, {"bet.wav"}},
      {"opening bet of the whole stack", ActionBet, 995, 0, 995, ActionAllIn, 995, 0, {"bet.wav", "allin.wav"}},
      {"raise beyond the stack", ActionRaise, 600, 20, 400, ActionAllIn, 420, 0, {"raise.wav", "allin.wav"}},
  };
  for (const HumanCase& c : cases) {
    Human() = Player();
    Human().seat = HumanSeat;
    Human().bet = c.bet;
    Human().money = c.money;
    sounds.Clear();
    SeedRandom(9);
    EXPECT_EQ(HumanAct(c.code, c.highest), c.action) << c.name;
    EXPECT_EQ(Human().action, c.action) << c.name;
    EXPECT_EQ(Human().bet, c.betAfter) << c.name;
    EXPECT_EQ(Human().money, c.moneyAfter) << c.name;
    EXPECT_EQ(Human().folded, c.action == ActionFold) << c.name;
    EXPECT_EQ(sounds.Played(), c.played) << c.name;
    const int next = NextRandom();
    SeedRandom(9);
    EXPECT_EQ(next, NextRandom()) << c.name << ": the human's turn drew a number";
  }
  EXPECT_EQ(FramesPresented, 0);
}

TEST_F(PlayerActTest, EveryTurnThinksAndShowsItsAction) {
  HumanAct(ActionCall, 0);
  EXPECT_TRUE(Human().thinking);
  EXPECT_EQ(Human().thinkTimer.Duration(), 1.0);
  EXPECT_EQ(Human().actionTimer.Duration(), 2.0);

  SetComputer(0, 1000);
  SeedRandom(1);
  ComputerAct(0, 0, 0, 3, true);
  EXPECT_TRUE(Computer().thinking);
  EXPECT_EQ(Computer().thinkTimer.Duration(), 0.2);
  EXPECT_EQ(Computer().actionTimer.Duration(), 2.0);
  EXPECT_EQ(FramesPresented, 1);
}

// Alone in the hand the estimate is 1, so with nothing to match the computer stands in the top
// band: it raises, which is a bet of exactly one stake in a limit game, or calls, which is a check.
TEST_F(PlayerActTest, LimitOpeningBetIsOneStake) {
  std::set<int32_t> seen;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SetComputer(0, 1000);
    sounds.Clear();
    SeedRandom(seed);
    const int32_t action = ComputerAct(0, 0, 0, 1);
    seen.insert(action);
    if (action == ActionBet) {
      EXPECT_EQ(Computer().bet, Stake);
      EXPECT_EQ(sounds.Played(), Sounds{"bet.wav"});
    } else {
      EXPECT_EQ(action, ActionCheck);
      EXPECT_EQ(Computer().bet, 0);
      EXPECT_EQ(sounds.Played(), Sounds{"check.wav"});
    }
  }
  EXPECT_EQ(seen, (std::set<int32_t>{ActionCheck, ActionBet}));
}

TEST_F(PlayerActTest, LimitRaiseIsExactlyTwiceTheHighest) {
  std::set<int32_t> seen;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SetComputer(0, 1000);
    SeedRandom(seed);
    const int32_t action = ComputerAct(100, 100, 0, 1);
    seen.insert(action);
    EXPECT_EQ(Computer().bet, action == ActionRaise ? 200 : 100) << seed;
    EXPECT_EQ(Computer().money + Computer().bet, 1000);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{ActionCall, ActionRaise}));
}

TEST_F(PlayerActTest, NoLimitRaiseAddsWholeStakes) {
  params.betType = 1;
  std::set<int32_t> extras;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SetComputer(0, 1000);
    SeedRandom(seed);
    if (ComputerAct(100, 100, 0, 1) != ActionRaise) continue;
    const int32_t extra = Computer().bet - 200;
    EXPECT_EQ(extra % Stake, 0);
    EXPECT_GE(extra, 0);
    EXPECT_LE(extra, 5 * Stake);
    extras.insert(extra);
  }
  EXPECT_GE(extras.size(), 3u);
}

// Capped, a raise is a call; with the bet already matched that call is a check.
TEST_F(PlayerActTest, RaiseCapTurnsRaisesIntoCalls) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SetComputer(0, 1000);
    SeedRandom(seed);
    EXPECT_EQ(ComputerAct(100, 100, RaiseCapCode, 1), ActionCall) << seed;
    EXPECT_EQ(Computer().bet, 100);

    sounds.Clear();
    SetComputer(100, 900);
    SeedRandom(seed);
    EXPECT_EQ(ComputerAct(100, 100, RaiseCapCode, 1), ActionCheck) << seed;
    EXPECT_EQ(Computer().bet, 100);
    EXPECT_EQ(sounds.Played(), Sounds{"check.wav"});
  }
}

TEST_F(PlayerActTest, ComputerShortCallGoesAllIn) {
  SetComputer(0, 50);
  SeedRandom(4);
  EXPECT_EQ(ComputerAct(100, 100, RaiseCapCode, 1), ActionAllIn);
  EXPECT_EQ(Computer().money, 0);
  EXPECT_EQ(Computer().bet, 50);
  EXPECT_EQ(sounds.Played(), (Sounds{"call.wav", "allin.wav"}));
}

// A weak hand (7-2 against seven) on a stack below four stakes folds whatever the draw, and the
// fold is a check when nothing is owed.
TEST_F(PlayerActTest, WeakShortStackFoldsOrChecks) {
  Computer().cards = cardtest::ParseCards("7s 2h");
  SetComputer(0, 30);
  SeedRandom(6);
  EXPECT_EQ(ComputerAct(0, 30, 0, 8), ActionCheck);
  EXPECT_FALSE(Computer().folded);
  EXPECT_LT(Computer().winEstimate, 0.5f);
  EXPECT_EQ(sounds.Played(), Sounds{"check.wav"});

  sounds.Clear();
  SetComputer(10, 30);
  SeedRandom(6);
  EXPECT_EQ(ComputerAct(20, 30, 0, 8), ActionFold);
  EXPECT_TRUE(Computer().folded);
  EXPECT_EQ(Computer().bet, 0);
  EXPECT_EQ(Computer().money, 30);
  EXPECT_TRUE(Computer().cards.empty());
  EXPECT_TRUE(sounds.Played().empty());
}

// With the estimate at 1 and the price at 1.25 (highest 100, own bet 20, an empty pot) q is
// exactly 0.8: a draw from 80 to below 85 calls there, while one stake less of own bet puts q just
// below 0.8, where the same draw folds.
TEST_F(PlayerActTest, RatioOfExactlyFourFifthsIsInTheCallingBand) {
  const uint32_t seed = SeedWithDraw(80, 85, 1);
  SetComputer(20, 1000);
  SeedRandom(seed);
  EXPECT_EQ(ComputerAct(100, 0, 0, 1), ActionCall);
  EXPECT_EQ(Computer().bet, 100);

  SetComputer(21, 1000);
  ASSERT_GE(DrawAfterEstimate(seed, 1), 80.0f);
  SeedRandom(seed);
  EXPECT_EQ(ComputerAct(100, 0, 0, 1), ActionFold);
}

// The game kind picks the estimate: the computer's winEstimate is what that estimate gives for the
// same generator state.
TEST_F(PlayerActTest, GameKindChoosesTheEstimate) {
  for (GameKind kind : {HoldemKind, OmahaKind, StudKind}) {
    table = aitest::DealtTable(4, kind == HoldemKind ? 2 : 4, 0, 23);
    params.kind = kind;
    Player copy = Computer();
    SeedRandom(77);
    const float expected =
        kind == StudKind ? EstimateWinChanceStud(copy, table.players, 1) : EstimateWinChance(copy, 4, params);
    SeedRandom(77);
    ComputerAct(0, 0, 0, 4);
    EXPECT_EQ(Computer().winEstimate, expected) << kind;
  }
}

}  // namespace
