#include <cmath>
#include <iterator>
#include <string>

#include "ai/TableOpponents.h"
#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "settings/PlayerSettings.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"

namespace {

constexpr ColorWord NotesColor = MakeColor(150, 200, 255, 255);
constexpr ColorWord LegendPlate = MakeColor(0, 0, 0, 190);
constexpr float NotesSize = 13;
// Below the money line of a computer seat's window, inside the window.
constexpr float NotesLineFromTop = 62;
// The legend under the button names the four figures, a line each.
constexpr const char* LegendKeys[] = {"NotesLegend1", "NotesLegend2", "NotesLegend3", "NotesLegend4"};

int Percent(int32_t part, int32_t whole) { return whole > 0 ? int(std::lround(100.0 * part / whole)) : 0; }

}  // namespace

std::string SeatNotesLine(const SeatRecord& record) {
  if (record.hands == 0) return "-";
  // The middle dot is 0xB7 in the game's code page.
  return Format("%d \xB7 %d%% \xB7 %d%% \xB7 %d%%", int(record.hands), Percent(record.played, record.hands),
                Percent(record.raisedHands, record.hands), Percent(record.laterBets, record.laterActs));
}

void TheGame::ToggleNotes() {
  showNotes = !showNotes;
  PlayerSettings settings = CurrentSettings();
  settings.showNotes = showNotes;
  SetCurrentSettings(settings);
  SaveSettings();
}

void TheGame::DrawNotes() {
  Buttons.SetColors("Notes", showNotes ? SwitchOnColor : CaptionColor, CaptionHoverColor);
  SetProjectionMode(1);
  if (showNotes) {
    SetColor(NotesColor);
    for (size_t i = 0; i < table.players.size() && i < drawnSeats.size(); ++i) {
      const Player& seat = table.players[i];
      const SeatView& view = drawnSeats[i].second;
      if (seat.IsHuman() || !view.visible || view.cardsOnly) continue;
      DrawText(SeatNotesLine(TheTableOpponents().Record(seat.seat)), float(view.cx), view.top + NotesLineFromTop,
               NotesSize, AlignCenter, true);
    }
  }
  // The legend shows while the mouse is over the button, left of it on a dark plate.
  if (Buttons.hovered == "Notes") {
    std::string legend;
    for (const char* line : LegendKeys) legend += (legend.empty() ? "" : "\n") + TheTextTable().GetText(line);
    const float width = TextWidth(legend, NotesSize);
    const float height = NotesSize * float(std::size(LegendKeys));
    const float right = float(NotesButtonX) - 8, top = float(NotesButtonY + OddsButtonHeight) - height - 6;
    DrawFramedQuad(right - width - 8, top - 4, width + 12, height + 8, LegendPlate, LegendPlate, 0, 0);
    SetColor(NotesColor);
    DrawText(legend, right, top, NotesSize, AlignRight, true);
  }
  SetColor(OpaqueWhite);
}
