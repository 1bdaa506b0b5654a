#include "table/TheGame.h"

#include <algorithm>
#include <cstdio>

#include "base/Clock.h"
#include "cards/CardAnimation.h"
#include "cards/TablePace.h"
#include "gfx/Draw.h"
#include "gfx/Numeric.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"
#include "handhistory/HandHistory.h"
#include "settings/PlayerSettings.h"
#include "table/TableOpponentsFile.h"
#include "table/TablePictures.h"
#include "table/TableProfile.h"
#include "tablemodel/TablePlaces.h"
#include "tableview/WinningCards.h"
#include "text/GameTexts.h"
#include "text/SeatNameLanguage.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

// The three name lists of the computer seats, read once per table.
struct SeatNames {
  std::vector<std::string> first;
  std::vector<std::string> female;
  std::vector<std::string> surnames;
};

namespace {

constexpr int MaxListLength = 1000000;
constexpr int NameAttempts = 10000;

std::vector<std::string> ReadNameList(const std::string& key) {
  std::vector<std::string> list;
  char name[64];
  for (int i = 1; i <= MaxListLength; ++i) {
    std::snprintf(name, sizeof name, "%s%i", key.c_str(), i);
    std::string text = TheTextTable().GetText(name);
    if (text.empty()) break;
    list.push_back(text);
  }
  return list;
}

const std::string& PickFrom(const std::vector<std::string>& list) {
  size_t index = size_t(RandomUpTo(float(list.size())));
  return list[std::min(index, list.size() - 1)];
}

// A seat's name when there are no names to choose from (the lists come from the text files): the
// text of "SeatName" with its "%i" replaced by the seat number, which no other seat shares; the
// bare number without that text. The text is never used as a format.
std::string SeatNumberName(int32_t seatNumber) {
  std::string text = TheTextTable().GetText("SeatName");
  const std::string number = std::to_string(seatNumber);
  size_t mark = text.find("%i");
  if (mark != std::string::npos) return text.replace(mark, 2, number);
  return text.empty() ? number : text + " " + number;
}

// "first name surname", or the seat's number name without name lists.
std::string NameFor(const SeatNames& names, int32_t seatNumber) {
  bool female = int(RandomUpTo(9)) == 0;
  const std::vector<std::string>* first = female && !names.female.empty() ? &names.female : &names.first;
  if (first->empty()) first = &names.female;
  if (first->empty() || names.surnames.empty()) return SeatNumberName(seatNumber);
  std::string name = PickFrom(*first);
  return name + " " + PickFrom(names.surnames);
}

constexpr ColorWord LeaveText = MakeColor(255, 255, 255, 255);

}  // namespace

TheGame::TheGame() : params(TableParams()), showOdds(CurrentSettings().showOdds), showNotes(CurrentSettings().showNotes) {
  LoadTablePictures(Textures, params);
  hurry = false;
  SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});
  SetUpSeats();
  raiseAmount = 0;
  table.phase = 0;
  table.bettingOpen = false;
  CreateButtons();
  for (const char* name : {"Deal", "Raise", "Call", "Fold"}) Buttons.SetVisible(name, false);
  // "Deal" is disabled too until the hand flow offers it: a game continued in the middle of a hand
  // would otherwise take Space (call, then deal) and clicks on its hidden box as "Deal".
  for (const char* name : {"Deal", "Raise", "Call", "Fold"}) Buttons.SetEnabled(name, false);
  HideActionButtons();
  stepTimer.Start(Paced(1.0));
  table.current = 0;
  table.stake = InitialStake(params);
  ContinueOrStart();
}

void TheGame::CreateButtons() {
  TextTable& texts = TheTextTable();
  auto keyed = [&](const char* name, int x, int y, int w, int h, const char* key, ColorWord text,
                   const char* picture) {
    Buttons.AddButton(name, x, y, w, h, 0, 0, texts.GetText(key), int(texts.GetNumber(key)), text, CaptionHoverColor,
                      picture);
  };
  keyed("Fold", 50, 703, 256, 64, "FoldButton", CaptionColor, "Button");
  keyed("Call", 384, 703, 256, 64, "CallButton", CaptionColor, "Button");
  keyed("Raise", 718, 703, 256, 64, "RaiseButton", CaptionColor, "Button");
  // "Deal" takes the middle of the action buttons' row, shown only between hands when they are
  // hidden: clear of the deck pile and where the player's hand already is.
  keyed("Deal", 448, 703, 128, 64, "DealButton", CaptionColor, "ShortButton");
  CreateRaiseControls();
  keyed("Odds", OddsButtonX, OddsButtonY, OddsButtonWidth, OddsButtonHeight, "OddsButton", CaptionColor, "ShortButton");
  keyed("Notes", NotesButtonX, NotesButtonY, OddsButtonWidth, OddsButtonHeight, "NotesButton", CaptionColor,
        "ShortButton");
  keyed("Menu", 5, 5, 128, 64, "BackToMenu", LeaveText, "ShortButton");
  keyed("Help", 891, 5, 128, 64, "Help", LeaveText, "ShortButton");
  // Beside "Menu" once the game is over: the next game with the same choices.
  keyed("PlayAgain", PlayAgainX, 5, 128, 64, "PlayAgainButton", LeaveText, "ShortButton");
  Buttons.SetVisible("PlayAgain", false);
  Buttons.SetEnabled("PlayAgain", false);
}

void TheGame::SetUpSeats() {
  usedNames.clear();
  table.players.clear();
  const int n = PlayerCount(params);
  table.board.position = {0, 50, 0};
  table.board.cardScale = {1, 1, 1};
  table.board.maxCards = 5;
  table.board.seat = BoardSeat;
  SeatNames names{ReadNameList("PLAYERNAME"), ReadNameList("PLAYERFNAME"), ReadNameList("PLAYERSURNAME")};
  CreateSeat(names, HumanPlaceX, HumanPlaceY, HumanSeat);
  for (const TablePlace& place : ComputerPlaces)
    if (PlaceTaken(place.seat, n)) CreateSeat(names, place.x, place.y, place.seat);
  int turns = int(RandomUpTo(20));
  if (!table.players.empty()) RotateLeft(size_t(turns) % table.players.size());
}

void TheGame::CreateSeat(const SeatNames& names, float x, float y, int32_t seatNumber) {
  const bool human = seatNumber == HumanSeat;
  for (int attempt = 0;; ++attempt) {
    Player seat;
    seat.position = {x, y, 0};
    seat.cardScale = human ? Float3{1, 1, 1} : Float3{0.5f, 0.5f, 0.5f};
    seat.tilt = {0, 0, 0};
    seat.maxCards = float(OwnCardCount(params));
    seat.seat = seatNumber;
    seat.name = NameFor(names, seatNumber);
    if (human) seat.name = HumanProfileName();
    seat.displayName = seat.name.substr(0, DisplayNameWidth - 1);
    seat.winTimer.Start(1.0);
    seat.money += StartMoney(params);
    bool taken = std::find(usedNames.begin(), usedNames.end(), seat.name) != usedNames.end();
    if (taken && attempt < NameAttempts) continue;
    if (!taken) usedNames.push_back(seat.name);
    table.players.push_back(seat);
    return;
  }
}

void TheGame::ContinueOrStart() {
  if (TakeSavedTable(table)) {
    namesLanguage = -1;  // named in the language the game was saved in, whichever it was
    savedSignature = StepSignature();  // the profile holds this table already
    LoadOpponentsOfSavedGame(table);
    TheHandHistory().TableOpened(table, true, HumanProfileName());
    return;
  }
  if (!ChargeStartMoney(StartMoney(params))) {
    // Nothing was paid, so nothing may be played: back to the menu before the first frame plays.
    unpaid = true;
    Requests().mainMenu = true;
    return;
  }
  namesLanguage = TextLanguage;  // the seats were named in it
  DealOpponentsForNewGame(table);
  TheHandHistory().TableOpened(table, false, HumanProfileName());
}

// A game continued after the player changed the language: from its next hand on, the computer
// seats' names are those of the language now (text/SeatNameLanguage.h). Between hands, so that a
// hand in progress keeps its seats' names to its end.
void TheGame::SpeakTheLanguageOfNow() {
  if (namesLanguage == TextLanguage) return;
  namesLanguage = TextLanguage;
  std::vector<std::string> names;
  for (const Player& seat : table.players)
    if (!seat.IsHuman()) names.push_back(seat.name);
  const std::vector<std::string> spoken = SeatNamesIn(names, TextLanguage);
  size_t next = 0;
  for (Player& seat : table.players) {
    if (seat.IsHuman()) continue;
    seat.name = spoken[next++];
    seat.displayName = seat.name.substr(0, DisplayNameWidth - 1);
  }
}

bool TheGame::BeginFrame() {
  if (unpaid) return false;
  lastCommand = Buttons.TakePressed();
  if (lastCommand == "Odds") ToggleOdds();
  if (lastCommand == "Notes") ToggleNotes();
  if (lastCommand == "Menu" || lastCommand == "Help") {
    LeaveTable(lastCommand == "Menu");
    return false;
  }
  if (lastCommand == "PlayAgain" && table.result != GameRunning) {
    // The finished game is put away as "Menu" puts it away; the new table starts a fresh game
    // with the profile's parameters, which are this game's.
    LeaveTable(true);
    Requests().mainMenu = false;
    Requests().startTable = true;
    return false;
  }
  table.deck.UpdateAnimations();
  table.board.UpdateAnimations();
  for (Player& seat : table.players) seat.UpdateAnimations();
  return true;
}

void TheGame::LeaveTable(bool toMenu) {
  if (toMenu)
    Requests().mainMenu = true;
  else
    Requests().help = true;
  SnapshotButtons();
  SaveTableInProgress(table);
  if (table.result != GameRunning) ForgetFinishedGame();
}

void TheGame::StepBetweenHands() {
  // The last hand's cards come up first: neither the game's outcome nor the next deal is offered
  // while the showdown still has a card to turn.
  if (!ShowdownRevealed(table.players)) return;
  if (CheckGameEnd()) {
    table.phase = GameOverPhase();
    Buttons.SetVisible("PlayAgain", true);
    Buttons.SetEnabled("PlayAgain", true);
    return;
  }
  Buttons.SetVisible("Deal", true);
  Buttons.SetEnabled("Deal", true);
  HideActionButtons();
  if (lastCommand != "Deal") return;
  table.phase = 1;
  streetFresh = true;
  streetOpener = streetAggressor = 0;
  Buttons.SetVisible("Deal", false);
  Buttons.SetEnabled("Deal", false);
}

void TheGame::WaitAfterOpening(bool wasOpen, int32_t longWaitPhase) {
  if (table.bettingOpen == wasOpen) return;
  stepTimer.Start(Paced(table.phase == longWaitPhase ? 4.0 : 2.0));
}

bool TheGame::StepTimerDue() {
  if (!hurry) return stepTimer.Expired();
  stepTimer.Start(0);
  return true;
}

void TheGame::RotateLeft(size_t places) {
  std::vector<Player>& seats = table.players;
  if (seats.empty()) return;
  std::rotate(seats.begin(), seats.begin() + std::ptrdiff_t(places % seats.size()), seats.end());
}

void TheGame::RotateRight() {
  std::vector<Player>& seats = table.players;
  if (!seats.empty()) std::rotate(seats.rbegin(), seats.rbegin() + 1, seats.rend());
}

void TheGame::SkipAnimations() {
  auto skip = [](Player& seat) {
    seat.thinkTimer.Start(0);
    for (Card& card : seat.cards) card.delayTimer.Start(0);
  };
  for (Player& seat : table.players) skip(seat);
  skip(table.board);
  chips.Land();
}
