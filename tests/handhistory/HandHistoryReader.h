#pragma once
// A reader of hand-history text in the layout that hand trackers import (the PokerStars layout of
// a sit-and-go tournament), written from the layout's grammar and bookkeeping: what each line
// means for the chips, not how the game writes it. It replays every hand line by line and notes
// every line it does not know and every sum that does not add up:
//   - the header: "PokerStars Hand #n: Tournament #t, <buy-in>+<fee> <game> - Level <roman>
//     (<a>/<b>) - <date> ET", the table "'<t> <k>' <N>-max" with the button's seat (none in
//     Stud), seats numbered 1 to N in rising order, "(<chips> in chips)"; amounts in chips;
//   - each street's bets: "calls x" adds x up to the street's highest bet, "bets x" opens a
//     street, "raises x to y" takes the seat's street total to y, x above the highest bet;
//     antes are dead money beside the street's bets, posted in seat order; "and is all-in"
//     exactly when a stack is used up, and no stack below 0;
//   - "Uncalled bet (x) returned" gives back exactly the part of the street's highest bet that no
//     other seat put in;
//   - the summary: the total pot is every chip put in less the returns, the main and side pots
//     add up to it and each holds what was collected from it, every "won (x)" or "collected
//     (x)" is what that seat collected (never 0);
//   - a seat that ends the hand without chips finishes the tournament below the seats still in it,
//     and the last one left wins every seat's buy-in;
//   - every shown hand's name is the one the game's evaluator gives for the cards shown (with the
//     board), in the layout's words, with the kicker phrase that tells it from the best hand
//     shown before it when both have the same name.
// The chips a seat ends with are start - put in + returned + collected.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cards/Card.h"

struct ReadSeat {
  int seat = 0;
  std::string name;
  int64_t startChips = 0;
  int64_t endChips = 0;
};

// A seat's place in the tournament, from "finished the tournament in 3rd place" or, for 1, "wins the
// tournament and receives 7000 - congratulations!".
struct ReadFinish {
  std::string name;
  int place = 0;
  int64_t prize = 0;
};

struct ReadHand {
  int64_t number = 0;
  int64_t tournament = 0;
  int64_t buyIn = 0;
  int level = 0;                     // read from the Roman numeral
  int64_t stakes[2] = {0, 0};        // the level's two amounts in the header
  std::string game;                  // "Hold'em No Limit" ...
  std::string table;                 // the name between the quotes
  int maxSeats = 0;                  // N of "N-max"
  // The forced bets of the hand as posted in full (0 when nobody posted that bet in full).
  int64_t bigBlind = 0;
  int64_t smallBlind = 0;
  int64_t ante = 0;
  int64_t bringIn = 0;
  std::string hero;                  // the seat whose own cards were dealt face down to it
  std::vector<ReadSeat> seats;       // in seat order
  std::vector<std::string> problems; // empty for a hand that reads back as it should
  std::vector<Card> board;
  int64_t totalPot = 0;
  int shows = 0;                     // hands shown at the end
  std::vector<ReadFinish> finishes;
};

// Every hand of a file, in file order.
std::vector<ReadHand> ReadHandHistory(const std::string& text);

// The value of a Roman numeral from I to CMXCIX; 0 for anything else.
int RomanValue(const std::string& text);

// The name the layout gives a hand: "a pair of Kings", "two pair, Aces and Eights", ... as the
// game's evaluator values the cards (the board included; in Omaha at most two own cards).
std::string LayoutHandName(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha);
