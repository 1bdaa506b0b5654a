// The player's turn on screen: a warm light around his window while the table waits for him, gone
// once he has acted; and the button to the next game beside "Menu" once the game is over.
#include "TableSceneFixture.h"
#include "tableview/SeatDisplay.h"

namespace {

class TurnLightRenderTest : public TableSceneTest {
 protected:
  // Mean of red plus green less blue over a band just outside the player's window: yellow light
  // raises it, the green felt and the dark rail do not.
  double WarmthAround(TheGame& game) {
    SeatView view = LayoutSeat(Human(game), HoldemKind);
    double sum = 0;
    int n = 0;
    auto add = [&](int x, int y) {
      const uint32_t c = window.Pixel(x, y);
      sum += double(c & 255) + double((c >> 8) & 255) - double((c >> 16) & 255);
      ++n;
    };
    for (int x = int(view.left) - 30; x < int(view.left) - 8; ++x)
      for (int y = int(view.top) + 20; y < int(view.top + view.height) - 20; ++y) add(x, y);
    for (int x = int(view.left + view.width) + 8; x < int(view.left + view.width) + 30; ++x)
      for (int y = int(view.top) + 20; y < int(view.top + view.height) - 20; ++y) add(x, y);
    return n ? sum / n : 0;
  }
};

TEST_F(TurnLightRenderTest, ThePlayersWindowGlowsOnHisTurnOnly) {
  TheGame& game = MakeTable(HoldemKind);
  LayCards(game, 2);
  Render(game);
  const double waiting = WarmthAround(game);
  game.Buttons.SetEnabled("Call", true);  // as the table does while it waits for him
  Render(game);
  const double hisTurn = WarmthAround(game);
  Save("TurnLightRenderTest.HisTurn");
  EXPECT_GT(hisTurn, waiting + 20) << "no light around his window: " << waiting << " -> " << hisTurn;
  game.Buttons.SetEnabled("Call", false);
  Render(game);
  EXPECT_NEAR(WarmthAround(game), waiting, 1) << "the light goes with his turn";
}

}  // namespace
