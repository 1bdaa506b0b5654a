#pragma once
// The window of a seat at the table: name, money, bet, action word, dealer and blind marker, the
// hand description and the winner's banner and counting figure, then the seat's cards. The board
// holder shows only its cards.
//
// Drawing is split in two: LayoutSeat works out what the seat shows this frame (and plays the
// seat's end-of-hand sound once per hand), DrawSeatView puts it on screen. Tests read the layout.
#include <string>
#include <vector>

#include "cards/HandMask.h"
#include "cards/PlayerHand.h"
#include "gfx/ColorWord.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

struct SeatItem {
  enum Kind { Text, Picture, Marker } kind = Text;
  std::string text;     // Text: the bytes; Picture: the texture name
  float x = 0, y = 0;   // logical units; texts are placed by `align`, pictures by their top-left
  float size = 0;       // Text: the size
  float width = 0, height = 0;  // Picture: the size
  int align = 2;        // centred unless said otherwise
  ColorWord color = OpaqueWhite;
  bool flatAgain = false;  // switch to the flat projection before this item (resets the colour)
};

struct SeatView {
  bool visible = false;     // seat 0 shows nothing
  bool cardsOnly = false;   // the board holder
  float left = 0, top = 0, width = 0, height = 0;
  int cx = 0;               // the centre line of the texts
  std::vector<SeatItem> beforeCards;
  std::vector<SeatItem> afterCards;  // the large fading action word of a computer seat
  HandMask litCards;        // the cards lit at the showdown (tableview/WinningCards.h)
};

// What the table tells every seat this frame.
struct SeatMoment {
  bool revealed = true;  // the showdown is revealed (ShowdownRevealed, tableview/WinningCards.h)
  bool toAct = false;    // the player's turn: his window is lit while the table waits for him
  OmahaHandRule omahaRule = OmahaHandRule::House;  // how an Omaha hand is named and lit
};

// What the seat shows now. Changes only the seat's display state: `endSoundPlayed` (with the
// "getmoney.wav" or "fold.wav" played once per hand), the winner's `winTimer` (started once) and
// the marker frame. Until the moment's showdown is revealed no crown, lit hand or win figure is
// shown.
//
// The order of a showdown as the seat shows it: its hand's name once its cards are up; its crown
// and the counting figures once the whole showdown is revealed; its money line counts from the
// stack before the payout to the new one only after the chips paid to it have slid over.
SeatView LayoutSeat(Player& seat, GameKind kind, const SeatMoment& moment = {});

void DrawSeatView(Player& seat, const SeatView& view);

// LayoutSeat and DrawSeatView.
void DrawSeat(Player& seat, GameKind kind, const SeatMoment& moment = {});

// How long the winner's figure takes to count up to his gain, at the normal pace (TablePace
// scales it); it starts when his chips have slid over (at once when nothing was paid to him).
constexpr double WinCountSeconds = 0.8;

// How much of the seat's payout (`awarded`) its money line has counted, 0 to 1: 0 until its win
// is shown and the chips paid have slid over (ChipSlideSeconds at the table's pace).
double PayoutProgress(Player& seat);
// The chips of the payout counted so far, and the money line's figure: the stack before the
// payout plus what has been counted.
int32_t PaidSoFar(Player& seat);
int32_t ShownMoney(Player& seat);

// How far (scene units, upwards) the player's own hidden cards stand above his row while they are
// hidden from the others: his Seven Card Stud down cards, dealt to him face up and dimmed.
constexpr float HiddenCardLift = 18;

// The text key of an action word ("" for none).
const char* ActionWordKey(int32_t action);
