#include <cmath>

#include "cards/CardAnimation.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "platform/AppWindow.h"
#include "platform/Messages.h"
#include "tablemodel/PlayerHandValue.h"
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
  NoteBetsAdded(table.pot, chipView.betsAdded);
  // The seats are laid out first: a winner's count starts with the first frame of his win, and
  // the pot counts down in step with it.
  SeatMoment moment;
  moment.revealed = ShowdownRevealed(table.players);
  moment.toAct = Buttons.IsEnabled("Call");  // enabled only while the table waits for the player
  moment.omahaRule = OmahaRuleOf(params);
  drawnSeats.clear();
  for (Player& seat : table.players) drawnSeats.emplace_back(seat.seat, LayoutSeat(seat, params.kind, moment));
  DrawPot(table, params.kind);
  DrawChipPiles(chipView.resting);
  DrawCardList(table.deck.cards);
  std::vector<SeatView> views;
  for (const auto& drawn : drawnSeats) views.push_back(drawn.second);
  DrawTableSeats(table.players, views, table.board, params.kind, OmahaRuleOf(params));
  DrawChipPiles(chipView.moving);
  DrawOdds();
  DrawNotes();
  SetProjectionMode(1);
  DrawRaiseControls();
  // The question's box lies under its answer buttons.
  DrawFoldQuestion();
  SetColor(OpaqueWhite);
  Buttons.Draw();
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
constexpr uint32_t OddsKey = 'O';   // shows or hides the player's win chance
constexpr uint32_t NotesKey = 'N';  // shows or hides the notes on the computer players
}  // namespace

// Left Control folds when it is pressed and released on its own, so that a combination that
// includes it (Shift held, or a right Control that arrives together with a left one, as some
// keyboards and input helpers send it) never folds. Right Control raises as it goes down. The
// keyboard's repeats of a held key play no further action.
void TheGame::HandleKey(uint32_t message, MessageParam wParam, MessageLong lParam) {
  const uint32_t key = LoneKey::KeyOf(wParam, lParam);
  if (message == Msg::KeyUp) {
    if (keys.UpAlone(key) && wParam == VKey::Control && !(lParam & ExtendedKeyBit)) Buttons.Press("Fold");
    return;
  }
  keys.Down(key);
  const bool repeat = (lParam & RepeatKeyBit) != 0;
  if (foldQuestion) {
    if (wParam == VKey::Return) Buttons.Press("FoldYes");
    if (wParam == VKey::Escape) Buttons.Press("FoldNo");
    return;
  }
  switch (wParam) {
    case VKey::Shift: RaiseAllIn(); break;
    case VKey::Control:
      if ((lParam & ExtendedKeyBit) && !repeat) Buttons.Press("Raise");
      break;
    case VKey::Return:
      if (RaiseControlsShown() && !repeat) Buttons.Press("Raise");
      break;
    case VKey::Space:
      if (repeat) break;
      Buttons.Press("Call");
      Buttons.Press("Deal");
      break;
    case VKey::Left: RaiseHalf(); break;
    case VKey::Up: RaiseMore(); break;
    case VKey::Right: RaiseDouble(); break;
    case VKey::Down: RaiseLess(); break;
    case OddsKey:
      if (!repeat) ToggleOdds();
      break;
    case NotesKey:
      if (!repeat) ToggleNotes();
      break;
    default: break;
  }
}

// The slider follows the mouse while the left button holds its knob; the wheel over the slider or
// the field steps the total.
void TheGame::HandleRaiseMouse(uint32_t message, MessageParam wParam) {
  if (message == Msg::LeftButtonUp) draggingSlider = false;
  if (!RaiseControlsShown()) {
    draggingSlider = false;
    return;
  }
  if (message == Msg::MouseMove && draggingSlider) RaiseFromSlider(MouseX);
  if (message == Msg::MouseWheel && (OverSlider(MouseX, MouseY) || OverField(MouseX, MouseY)))
    RaiseBySteps(WheelDistanceOf(wParam) / WheelNotch);
}

int TheGame::HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  switch (message) {
    case Msg::KeyDown:
    case Msg::KeyUp:
      HandleKey(message, wParam, lParam);
      break;
    case Msg::Char:
      if (!RaiseControlsShown() || foldQuestion) break;
      if (wParam >= '0' && wParam <= '9') TypeRaiseDigit(char(wParam));
      if (wParam == VKey::Back) EraseRaiseDigit();
      break;
    case Msg::MouseMove:
      Buttons.UpdateHover(false);
      HandleRaiseMouse(message, wParam);
      break;
    case Msg::LeftButtonUp:
    case Msg::MouseWheel:
      HandleRaiseMouse(message, wParam);
      break;
    case Msg::LeftButtonDown:
      if (RaiseControlsShown() && !foldQuestion && OverSlider(MouseX, MouseY)) {
        draggingSlider = true;
        RaiseFromSlider(MouseX);
        break;
      }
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
