#include <cmath>

#include "cards/CardAnimation.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "platform/Messages.h"
#include "tableview/PotDisplay.h"
#include "tableview/SeatDisplay.h"
#include "tableview/WinningCards.h"
#include "table/TablePictures.h"
#include "table/TheGame.h"
#include "text/TextTable.h"

void TheGame::Draw() {
  SetProjectionMode(1);
  DrawTableBase();
  const ChipView chipView = chips.Layout(table);
  NoteBetsInPot(chipView.betsAdded);
  // The seats are laid out first: a winner's count starts with the first frame of his win, and
  // the pot counts down in step with it.
  SeatMoment moment;
  moment.revealed = ShowdownRevealed(table.players);
  moment.toAct = Buttons.IsEnabled("Call");  // enabled only while the table waits for the player
  drawnSeats.clear();
  for (Player& seat : table.players) drawnSeats.emplace_back(seat.seat, LayoutSeat(seat, params.kind, moment));
  DrawPot(table, params.kind);
  DrawChipPiles(chipView.resting);
  DrawCardList(table.deck.cards);
  std::vector<SeatView> views;
  for (const auto& drawn : drawnSeats) views.push_back(drawn.second);
  DrawTableSeats(table.players, views, table.board, params.kind);
  DrawChipPiles(chipView.moving);
  DrawOdds();
  SetProjectionMode(1);
  SetColor(OpaqueWhite);
  Buttons.Draw();
  DrawDoubleStepLabels();
}

// The panel's "+$" label hops for the chips that come into the bets, which its figure counts.
void TheGame::NoteBetsInPot(int32_t added) {
  if (added <= 0) return;
  Pot& pot = table.pot;
  const bool running = pot.recentlyAdded > 0 && pot.addTimer.Elapsed() < 1.0;
  pot.recentlyAdded = (running ? pot.recentlyAdded : 0) + added;
  pot.addTimer.Start(1.0);
}

void TheGame::DrawTableBase() {
  DrawTableBackground();
  if (table.result != GameRunning) {
    // The way back to the menu pulses about its normal size once the game is over.
    double pulse = std::sin(ScreenTimer.Elapsed() * 5) * 4 + TheTextTable().GetNumber("BACKTOMENU");
    Buttons.SetMenuTextSize(int(pulse));
  }
  if (table.result == GameLost) {
    SetColor(MakeColor(200, 200, 200));
    DrawTextByKey("LOSE", 512, 708, AlignCenter, true);
  } else if (table.result == GameWon) {
    SetColor(MakeColor(255, 20, 20));
    DrawTextByKey("WIN", 512, 708, AlignCenter, true);
  }
}

namespace {
constexpr uint32_t OddsKey = 'O';  // shows or hides the player's win chance
}  // namespace

int TheGame::HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  switch (message) {
    case Msg::KeyDown:
      switch (wParam) {
        case VKey::Shift: RaiseAllIn(); break;
        case VKey::Control: Buttons.Press((lParam & ExtendedKeyBit) ? "Raise" : "Fold"); break;
        case VKey::Space:
          Buttons.Press("Call");
          Buttons.Press("Deal");
          break;
        case VKey::Left: RaiseHalf(); break;
        case VKey::Up: RaiseMore(); break;
        case VKey::Right: RaiseDouble(); break;
        case VKey::Down: RaiseLess(); break;
        case OddsKey: ToggleOdds(); break;
        default: break;
      }
      break;
    case Msg::MouseMove:
      Buttons.UpdateHover(false);
      break;
    case Msg::LeftButtonDown:
      Buttons.UpdateHover(true);
      lastCommand = Buttons.TakePressed();
      if (!lastCommand.empty()) {
        // The next Update takes the same name from the panel.
        Buttons.Press(lastCommand);
      } else {
        hurry = true;
        SkipAnimations();
      }
      break;
    default:
      break;
  }
  return 0;
}
