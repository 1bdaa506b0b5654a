// The notes on the computer players, shown on request in each opponent's window: a line under the
// money that stays inside the window, so it covers neither the seat's cards nor its figures.
#include <algorithm>
#include <vector>

#include "ai/TableOpponents.h"
#include "gfx/TextDrawing.h"
#include "settings/PlayerSettings.h"
#include "table/TheGame.h"
#include "TableSceneFixture.h"

namespace {

using TableNotesRenderTest = TableSceneTest;

struct Rect {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

TEST_F(TableNotesRenderTest, EachOpponentsWindowShowsItsNotesInsideItOnRequest) {
  for (GameKind kind : {HoldemKind, OmahaKind, StudKind}) {
    for (int32_t playersIndex : {0, 3, 6}) {  // two, five and eight seats
      SCOPED_TRACE("kind " + std::to_string(int(kind)) + ", players index " + std::to_string(playersIndex));
      TheGame& game = MakeTable(kind, playersIndex);
      LayCards(game, kind == OmahaKind ? 4 : kind == StudKind ? 5 : 2);
      TableOpponents& notes = TheTableOpponents();
      notes.Clear();
      for (const Player& seat : game.table.players)
        for (int hand = 0; hand < 3; ++hand) notes.Note(seat.seat, 0, ActionRaise, 10, true);
      Render(game);
      std::vector<uint32_t> off;
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) off.push_back(window.Pixel(x, y));
      game.ToggleNotes();
      Render(game);

      // Where the switch may change the picture: under the money line of each opponent's window,
      // and the button itself (lit while on).
      std::vector<Rect> lines;
      for (size_t i = 0; i < game.table.players.size(); ++i) {
        const Player& seat = game.table.players[i];
        const SeatView& view = game.DrawnSeats()[i].second;
        if (!view.visible || view.cardsOnly || seat.IsHuman()) continue;
        lines.push_back({int(view.left), int(view.top) + 58, int(view.left + view.width), int(view.top + view.height)});
        EXPECT_LE(TextWidth(SeatNotesLine(notes.Record(seat.seat)), 13), view.width) << "seat " << seat.seat;
      }
      EXPECT_EQ(lines.size(), game.table.players.size() - 1);
      const ScreenButton& button = game.Buttons.Button("Notes");
      const Rect legend{button.x, button.y, button.x + TheGame::OddsButtonWidth, button.y + TheGame::OddsButtonHeight};
      // No card is drawn over, the seats' and the board's.
      std::vector<Rect> cards;
      for (const Player& seat : game.table.players)
        for (const Card& card : seat.cards) {
          const Box box = ScreenBoxOf(card);
          cards.push_back({box.left, box.top, box.right, box.bottom});
        }
      std::vector<int> changedInLine(lines.size(), 0);
      int strays = 0, overCards = 0;
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
          if (window.Pixel(x, y) == off[size_t(y * 1024 + x)]) continue;
          bool placed = legend.Holds(x, y);
          for (size_t k = 0; k < lines.size(); ++k)
            if (lines[k].Holds(x, y)) {
              ++changedInLine[k];
              placed = true;
            }
          strays += !placed;
          for (const Rect& card : cards) overCards += card.Holds(x, y);
        }
      EXPECT_EQ(strays, 0) << "nothing outside the windows' last line and the legend changes";
      EXPECT_EQ(overCards, 0) << "no card is written over";
      for (size_t k = 0; k < lines.size(); ++k) EXPECT_GT(changedInLine[k], 20) << "window " << k << " shows its line";
      if (HasFailure()) Save("notes-shown");
      // The legend shows beside the button while the mouse is over it.
      game.Buttons.hovered = "Notes";
      Render(game);
      int legendPixels = 0;
      for (int y = button.y - 40; y < button.y + TheGame::OddsButtonHeight; ++y)
        for (int x = button.x - 160; x < button.x; ++x) legendPixels += window.Pixel(x, y) != off[size_t(y * 1024 + x)];
      EXPECT_GT(legendPixels, 100) << "the legend beside the button";
      game.Buttons.hovered.clear();
      game.ToggleNotes();
      notes.Clear();
    }
  }
  SetCurrentSettings(PlayerSettings{});
}

}  // namespace
