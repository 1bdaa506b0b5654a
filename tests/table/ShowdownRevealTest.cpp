// The showdown keeps its suspense: frame by frame, at every pace, nothing a seat shows about the
// result (its money line, its crown, its hand's name, its "+$" figure) changes while one of its
// cards is still face down or moving, and no crown comes before every shown card is up.
#include <algorithm>
#include <map>

#include "TableFixture.h"
#include "support/ScopedSpeed.h"
#include "table/HoldemGame.h"
#include "table/SevenCardStudGame.h"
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
      before = now;
      if (HasFailure()) return;
    }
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

}  // namespace
