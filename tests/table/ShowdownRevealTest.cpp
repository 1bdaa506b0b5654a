// The showdown keeps its suspense: frame by frame, at every pace, nothing a seat shows about the
// result (its money line, its crown, its hand's name, its "+$" figure) changes while one of its
// cards is still face down or moving, and no crown comes before every shown card is up.
#include <algorithm>
#include <map>

#include "TableFixture.h"
#include "support/ScopedSpeed.h"
#include "table/HoldemGame.h"
#include "table/SevenCardStudGame.h"
#include "tableview/PotDisplay.h"
#include "tableview/SeatDisplay.h"
#include "text/TextTable.h"

namespace {

struct SeatSigns {
  std::string money;  // the large figure in the window
  bool crown = false;
  std::string hand;   // the shown hand's name
  std::string gain;   // the "+$" or "-$" figure
  bool operator==(const SeatSigns&) const = default;
};

SeatSigns SignsOf(const SeatView& view) {
  SeatSigns signs;
  const float bottom = view.top + view.height;
  for (const SeatItem& item : view.beforeCards) {
    if (item.kind == SeatItem::Picture && item.text == "Winer") signs.crown = true;
    if (item.kind != SeatItem::Text) continue;
    if (item.size == 30 && item.color != OpaqueBlack) signs.money = item.text;
    if (item.size == 20 && (item.text.rfind("+$", 0) == 0 || item.text.rfind("-$", 0) == 0)) signs.gain = item.text;
    if (item.y > bottom && item.y < bottom + 80 && item.text.find('$') == std::string::npos && item.size < 20)
      signs.hand += item.text;
  }
  return signs;
}

bool CardsUpAndStill(const Player& seat) {
  return std::all_of(seat.cards.begin(), seat.cards.end(), [](const Card& c) { return c.faceUp && !c.Animating(); });
}

class ShowdownRevealTest : public TableTest, public ::testing::WithParamInterface<std::tuple<GameKind, GameSpeed>> {
 protected:
  void SetUp() override {
    dir.LinkBuildData();
    TheTextTable().Load("Data/Text/ENG/text.dat");
  }
  // The seats as the table draws them this frame.
  std::map<int32_t, SeatSigns> Drawn() {
    game->Draw();
    std::map<int32_t, SeatSigns> signs;
    for (const auto& [seat, view] : game->DrawnSeats()) signs[seat] = SignsOf(view);
    return signs;
  }
};

TEST_P(ShowdownRevealTest, NothingOfTheResultShowsBeforeTheCardsThatDecideItAreUp) {
  const auto [kind, speed] = GetParam();
  ScopedSpeed pace(speed);
  MakeTable(kind, 4, 0, 3);
  const int32_t showdown = game->ShowdownPhase();
  int showdowns = 0;
  for (int hand = 0; hand < 3; ++hand) {
    DealHand();
    ASSERT_TRUE(RunUntil([&] { return game->table.phase == showdown && !game->table.bettingOpen; }));
    // Frame by frame from the step that turns the cards until the payout has long been counted.
    std::map<int32_t, SeatSigns> before = Drawn();
    bool crowned = false;
    // The payout moves chips from the pot panel to the money lines and creates none.
    auto onTheTable = [&] {
      int64_t chips = PotFigure(game->table);
      for (Player& seat : game->table.players) chips += ShownMoney(seat);
      return chips;
    };
    const int64_t chips = onTheTable();
    for (int frame = 0; frame < 60 * 10; ++frame) {
      clock.Advance(1.0 / 60);
      game->Update();
      std::map<int32_t, SeatSigns> now = Drawn();
      const bool everyShownCardUp = std::all_of(game->table.players.begin(), game->table.players.end(),
                                                [](const Player& seat) { return CardsUpAndStill(seat); });
      for (const Player& seat : game->table.players) {
        const SeatSigns& was = before[seat.seat];
        const SeatSigns& is = now[seat.seat];
        if (!CardsUpAndStill(seat)) {
          EXPECT_EQ(is.money, was.money) << "frame " << frame << ", seat " << seat.seat << ": the money line";
          EXPECT_EQ(is.crown, was.crown) << "frame " << frame << ", seat " << seat.seat << ": the crown";
          EXPECT_EQ(is.hand, was.hand) << "frame " << frame << ", seat " << seat.seat << ": the hand's name";
          EXPECT_EQ(is.gain, was.gain) << "frame " << frame << ", seat " << seat.seat << ": the gain";
        }
        if (is.crown && !was.crown) {
          EXPECT_TRUE(everyShownCardUp) << "frame " << frame << ": a crown while another hand is still turning";
          crowned = true;
        }
      }
      EXPECT_EQ(onTheTable(), chips) << "frame " << frame << ": the pot and the money lines count by the same chips";
      before = now;
      if (HasFailure()) return;
    }
    EXPECT_EQ(PotFigure(game->table), 0) << "the whole pot is paid out";
    for (Player& seat : game->table.players) EXPECT_EQ(ShownMoney(seat), seat.money) << "seat " << seat.seat;
    showdowns += crowned;
  }
  EXPECT_GT(showdowns, 0) << "the hands reached a showdown with a winner";
}

INSTANTIATE_TEST_SUITE_P(Showdown, ShowdownRevealTest,
                         ::testing::Combine(::testing::Values(HoldemKind, OmahaKind, StudKind),
                                            ::testing::Values(GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest)),
                         [](const auto& info) {
                           const GameKind kind = std::get<0>(info.param);
                           return std::string(kind == HoldemKind ? "Holdem" : kind == OmahaKind ? "Omaha" : "Stud") +
                                  GameSpeedName(std::get<1>(info.param));
                         });

// The panel's figure is the whole pot: the blinds or antes in front of the seats count from the
// moment they are posted, so it never reads "$0" while chips are out.
class PotFigureTest : public TableTest, public ::testing::WithParamInterface<GameKind> {
 protected:
  void SetUp() override {
    dir.LinkBuildData();
    TheTextTable().Load("Data/Text/ENG/text.dat");
  }
};

TEST_P(PotFigureTest, ThePotCountsTheBetsInFrontOfTheSeats) {
  computerDefault = ActionRaise;  // so that the next street has bets too
  MakeTable(GetParam(), 4);
  DealHand();
  TableState& table = game->table;
  int32_t bets = 0;
  for (const Player& seat : table.players) bets += seat.bet;
  ASSERT_GT(bets, 0) << "the forced bets are out";
  EXPECT_EQ(PotFigure(table), table.pot.total + bets);
  if (GetParam() != StudKind) {
    EXPECT_EQ(PotFigure(table), table.stake / 2 + table.stake) << "the two blinds";
  }
  auto middleLine = [&] {
    for (const PotText& text : LayoutTablePot(table, GetParam()).texts)
      if (text.text.rfind("In the middle", 0) == 0) return text.text;
    return std::string();
  };
  const PotView view = LayoutTablePot(table, GetParam());
  EXPECT_EQ(view.texts.front().text, "$" + std::to_string(table.pot.total + bets));
  EXPECT_EQ(middleLine(), "") << "nothing in the middle yet";
  // Collecting the bets into the middle changes nothing of the figure.
  const int32_t before = PotFigure(table);
  auto betsOut = [&] {
    int32_t out = 0;
    for (const Player& seat : table.players) out += seat.bet;
    return out;
  };
  ASSERT_TRUE(RunUntil([&] { return table.pot.total > 0 && betsOut() == 0; }));
  EXPECT_GE(PotFigure(table), before);
  EXPECT_EQ(PotFigure(table), table.pot.total);
  EXPECT_EQ(middleLine(), "") << "every chip is in the middle: one figure says it";
  // The next bet: the whole pot above, what lies in the middle below.
  ASSERT_TRUE(RunUntil([&] { return PotFigure(table) > table.pot.total; }));
  EXPECT_EQ(middleLine(), "In the middle $" + std::to_string(table.pot.total));
}

// The panel's "+$" label hops for the chips a seat puts in front of it, which the figure counts,
// and not again when they are collected into the middle.
TEST_P(PotFigureTest, ThePlusLabelHopsForTheChipsThatComeIntoTheBets) {
  computerDefault = ActionRaise;
  MakeTable(GetParam(), 3);
  DealHand();
  TableState& table = game->table;
  game->Draw();  // what lies on the table when it is first drawn is no news
  EXPECT_EQ(table.pot.recentlyAdded, 0);
  const int32_t before = PotFigure(table);
  ASSERT_TRUE(RunUntil([&] {
    game->Draw();
    return PotFigure(table) > before;
  }));
  EXPECT_EQ(table.pot.recentlyAdded, PotFigure(table) - before);
  const int32_t label = table.pot.recentlyAdded;
  game->CollectBets();
  EXPECT_EQ(table.pot.recentlyAdded, label) << "collecting adds nothing to the figure";
}

INSTANTIATE_TEST_SUITE_P(Pot, PotFigureTest, ::testing::Values(HoldemKind, OmahaKind, StudKind),
                         [](const auto& info) {
                           return std::string(info.param == HoldemKind  ? "Holdem"
                                              : info.param == OmahaKind ? "Omaha"
                                                                        : "Stud");
                         });

}  // namespace

namespace {

bool EveryShownCardUp(const TableState& table) {
  return std::all_of(table.players.begin(), table.players.end(), [](const Player& seat) { return CardsUpAndStill(seat); });
}

// The hand that ends the game: both stacks all-in with the blinds. The game's outcome ("WIN" or
// "LOSE", its sound) waits for the cards too.
class GameEndRevealTest : public TableTest, public ::testing::WithParamInterface<GameSpeed> {};

TEST_P(GameEndRevealTest, TheOutcomeOfTheGameWaitsForTheCards) {
  ScopedSpeed pace(GetParam());
  MakeTable(HoldemKind, 2);
  for (Player& seat : game->table.players) seat.money = game->table.stake;
  DealHand();
  ASSERT_TRUE(RunUntil([&] { return game->table.phase == game->ShowdownPhase() && !game->table.bettingOpen; }));
  bool turned = false;
  for (int frame = 0; frame < 60 * 20 && game->table.result == GameRunning; ++frame) {
    clock.Advance(1.0 / 60);
    game->Update();
    turned = turned || std::any_of(game->table.players.begin(), game->table.players.end(),
                                   [](const Player& seat) { return seat.cardsShown; });
    if (game->table.result != GameRunning) {
      EXPECT_TRUE(EveryShownCardUp(game->table)) << "frame " << frame << ": the outcome before the cards";
      EXPECT_EQ(sounds.Count("win.wav") + sounds.Count("lose.wav"), 1);
    } else {
      EXPECT_EQ(sounds.Count("win.wav") + sounds.Count("lose.wav"), 0) << "frame " << frame;
    }
  }
  EXPECT_TRUE(turned);
  EXPECT_NE(game->table.result, GameRunning) << "one stack took the other";
}

INSTANTIATE_TEST_SUITE_P(Showdown, GameEndRevealTest,
                         ::testing::Values(GameSpeed::Normal, GameSpeed::Fast, GameSpeed::Fastest),
                         [](const auto& info) { return std::string(GameSpeedName(info.param)); });

}  // namespace
