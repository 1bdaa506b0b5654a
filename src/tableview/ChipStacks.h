#pragma once
// The chips on the felt: each seat's bet and the pot drawn as stacks of chips coloured by value
// (the picture "Chips", cells as tools/art/ChipPictures.h lays them out), beside the amounts that
// the seat windows and the pot panel print. Chips a seat puts in slide from its window to its
// bet's place; when the bets are collected they slide into the pot; at the award each winner's
// share slides from the pot to his seat once his win is shown, when the whole showdown is revealed
// (split pots split into one pile a winner). Movements last ChipBetSeconds or ChipSlideSeconds at the table's pace
// (cards/TablePace.h), and a hurry lands them at once.
//
// What lies at rest follows from the table's state (the seats' bets, the pot's chips not yet
// paid out); only the movements are kept here, so a table rebuilt from a saved game shows the
// same chips and nothing in flight.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Timer.h"
#include "tablemodel/TableState.h"
#include "tableview/WinningCards.h"

constexpr int ChipValueCount = 9;
// The chip values, smallest first; value i is drawn from cell i of the picture.
constexpr int32_t ChipValues[ChipValueCount] = {1, 5, 25, 100, 500, 1000, 5000, 25000, 100000};
constexpr int MaxStacks = 5;        // stacks of one pile: the largest values of the amount
constexpr int MaxStackHeight = 10;  // chips drawn in one stack
constexpr double ChipSlideSeconds = 0.6;  // into the pot and out to a winner
constexpr double ChipBetSeconds = 0.35;   // from a seat to its bet's place

struct ChipStack {
  int value = 0;  // index in ChipValues
  int count = 0;  // chips drawn, 1 to MaxStackHeight
};

// The amount in the fewest chips (largest values first), one stack a value, the largest first;
// only the MaxStacks largest values are kept and each stack is cut to MaxStackHeight chips, so
// the picture stays small while the printed amount stays exact. Nothing for 0 or less.
std::vector<ChipStack> BreakIntoChips(int32_t amount);

// A pile of chips on screen: `x`, `y` the middle of the bottom of its front row (logical units,
// y downwards).
struct ChipPile {
  float x = 0, y = 0;
  int32_t amount = 0;
  int32_t seat = 0;  // the seat it belongs to or flies from or to; 0 for the pot at rest
};

// The box a pile's chips cover on screen.
ScreenBox BoxOfPile(const ChipPile& pile);

struct ChipView {
  std::vector<ChipPile> resting;  // bets and the pot, drawn under the seats and the cards
  std::vector<ChipPile> moving;   // piles in flight, drawn over everything but the buttons
  int32_t betsAdded = 0;          // chips that came into the seats' bets since the last Layout
};

// Where a seat's bet shows: its label ("%s $%i" of "PlayerBet", centred on labelX with its top at
// labelY) and its pile beside it, on the side towards the middle of the table. A computer seat's
// bet lies on the second line under its cards: at the sides of the table the label centred under
// the cards, across from the player the label and the chips centred together; the player's label
// and chips lie side by side on the felt between the board and his window.
struct BetPlace {
  std::string label;
  float labelX = 0, labelY = 0, labelSize = 0;
  ChipPile pile;
};
BetPlace PlaceBet(Player& seat, int32_t amount);
// The bet's pile (PlaceBet's), and the pot's: on the felt right of the player's window.
ChipPile BetPile(Player& seat, int32_t amount);
ChipPile PotPile(int32_t amount);
// Where a share paid to a seat goes: its money line.
ChipPile WinnerPile(Player& seat, int32_t amount);

class ChipMotion {
 public:
  // A seat's bet leaves its place for the pot now.
  void Collect(int32_t seat, int32_t amount);
  // A share of the pot goes to a seat once its win is shown (tableview/WinningCards.h) and the
  // collected bets have arrived.
  void Award(int32_t seat, int32_t amount);
  // Every movement ends at once: chips in flight arrive, shares waiting leave and arrive.
  void Land();
  bool Moving() const { return !flights_.empty(); }

  // This frame's piles. Sends the chips of every bet that grew since the last call (none at the
  // first call), starts the shares whose win is shown, drops the movements that have ended, and
  // drops every share when the pot is no longer being paid out (a new hand).
  ChipView Layout(TableState& table);

 private:
  enum class Way { ToBet, ToPot, ToWinner };
  struct Flight {
    int32_t seat = 0;
    int32_t amount = 0;
    Way way = Way::ToPot;
    bool started = false;
    Timer timer;
  };
  void Start(Flight& flight);
  int32_t NoteBets(TableState& table);
  std::vector<Flight> flights_;
  std::map<int32_t, int32_t> seenBets_;  // each seat's bet at the last Layout
  bool primed_ = false;
};

// Draws piles in the flat projection.
void DrawChipPiles(const std::vector<ChipPile>& piles);
