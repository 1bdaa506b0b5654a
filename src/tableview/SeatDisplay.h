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
#include "tableview/WinningCards.h"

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

// Where a seat's window lies on screen (logical units, y down), as the seat display and the chips
// place it, and the two lines under its row of cards.
struct SeatFrame {
  float left = 0, top = 0, width = 0, height = 0;
  int cx = 0;  // the centre line of the texts
  float firstLine = 0, secondLine = 0;
};
SeatFrame SeatFrameOf(const Player& seat);
// The height of the first line under the cards (the second starts below it).
constexpr float FirstLineHeight = 26;

// Below a seat's row of cards (which lies under a computer seat's window) come two lines: the
// first for the hand's name, "Cards not shown" or the action word (a computer seat's fresh action
// word large, fading into the small one in the same place), the second for the bet's label.
struct SeatView {
  bool visible = false;     // seat 0 shows nothing
  bool cardsOnly = false;   // the board holder
  float left = 0, top = 0, width = 0, height = 0;
  int cx = 0;               // the centre line of the texts
  float firstLine = 0, secondLine = 0;  // tops of the two lines under the cards
  ScreenBox nameBox;        // the name and the money line: nothing else is drawn over them
  std::vector<SeatItem> beforeCards;  // everything but the cards, drawn before them
  HandMask litCards;        // the cards lit at the showdown (tableview/WinningCards.h)
  std::vector<CardLook> cardLooks;   // the seat's cards as they are drawn, in drawing order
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
// shown; once it is, the winners' hands are lit and the losers' shown hands dimmed.
//
// The order of a showdown as the seat shows it: its hand's name once its cards are up; its crown
// and the counting figures once the whole showdown is revealed; its money line counts from the
// stack before the payout to the new one only after the chips paid to it have slid over.
SeatView LayoutSeat(Player& seat, GameKind kind, const SeatMoment& moment = {});

// The light under the seat's lit cards; the table draws every seat's before any window.
void DrawSeatGlow(const Player& seat, const SeatView& view);
void DrawSeatView(Player& seat, const SeatView& view);

// LayoutSeat and DrawSeatView.
void DrawSeat(Player& seat, GameKind kind, const SeatMoment& moment = {});

// Every seat of the table (their layouts, in turn order) and then the board's cards: the lights
// under the lit cards first, then each seat's window and cards, then the board.
void DrawTableSeats(std::vector<Player>& players, const std::vector<SeatView>& views, Player& board, GameKind kind,
                    OmahaHandRule rule = OmahaHandRule::House);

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

// The large action word of a computer seat's fresh action: its size, and how long it stays
// opaque before it fades into the small word over FreshWordFadeSeconds.
constexpr float FreshWordSize = 26;
constexpr double FreshWordSeconds = 1.0, FreshWordFadeSeconds = 2.0;

// The text key of an action word ("" for none).
const char* ActionWordKey(int32_t action);
