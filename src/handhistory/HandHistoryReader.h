#pragma once
// The reader of hand-history text in the layout that hand trackers import (the PokerStars layout
// of a sit-and-go tournament), written from the layout's grammar and bookkeeping: what each line
// means for the chips, not how the game writes it. The game reads its own files with it to list
// and replay past hands; the tests hold what the game writes against it. It replays every hand
// line by line, keeps what happened as steps, and notes every line it does not know and every
// sum that does not add up:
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
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/OmahaHandRule.h"
#include "tablemodel/GameParams.h"

struct ReadSeat {
  int seat = 0;
  std::string name;
  int64_t startChips = 0;
  int64_t endChips = 0;
  // The seat's own cards as far as the text tells them, in the order they were dealt: a card
  // nobody saw (a hidden card of a seat that did not show) is blank (rank 0).
  std::vector<Card> cards;
  bool shown = false;                // turned up at the end
};

// One thing that happened at the table, in the order of the text.
enum class StepKind {
  SmallBlind,
  BigBlind,
  BringIn,
  Ante,
  Street,    // a betting round begins: the hole cards, a street of the board, a Stud street
  Dealt,     // cards of a seat named as they were dealt (the hero's, Stud up cards)
  Fold,
  Check,
  Call,
  Bet,
  Raise,
  Returned,  // the uncalled part of a bet goes back
  Show,
  Muck,
  Collect,   // a seat takes chips from a pot
};

struct HandStep {
  StepKind kind = StepKind::Street;
  int seat = -1;            // index in ReadHand::seats; -1 for a street
  int64_t chips = 0;        // put in (posts, antes, calls, bets, raises), given back, collected
  int64_t to = 0;           // a raise: the seat's total on the street, as written
  bool allIn = false;
  int street = 0;           // the betting round the step belongs to, 0 the first
  std::vector<Card> cards;  // a street: the board cards it adds; dealt: the new cards; show: all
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
  int kind = -1;                     // the GameKind of the game's name (-1 unknown)
  int betType = 0;                   // 0 limit, 1 no limit, 2 pot limit
  // Omaha: the card-room rule once a shown hand was named by it where the house rule names it
  // otherwise (the header says no rules); the house rule before.
  OmahaHandRule omahaRule = OmahaHandRule::House;
  int64_t startedAt = 0;             // the header's time as seconds since 1970 (UTC)
  int button = 0;                    // the button's seat number (0 in Stud)
  std::string table;                 // the name between the quotes
  int maxSeats = 0;                  // N of "N-max"
  // The forced bets of the hand as posted in full (0 when nobody posted that bet in full).
  int64_t bigBlind = 0;
  int64_t smallBlind = 0;
  int64_t ante = 0;
  int64_t bringIn = 0;
  std::string hero;                  // the seat whose own cards were dealt face down to it
  int heroIndex = -1;                // its index in seats
  std::vector<ReadSeat> seats;       // in seat order
  std::vector<std::string> problems; // empty for a hand that reads back as it should
  std::vector<Card> board;
  int64_t totalPot = 0;
  int shows = 0;                     // hands shown at the end
  std::vector<ReadFinish> finishes;
  std::vector<HandStep> steps;       // every action and deal, in the order of the text
};

// Every hand of a file, in file order.
std::vector<ReadHand> ReadHandHistory(const std::string& text);

// The seconds since 1970 (UTC) of a US Eastern date and time as the layout writes them
// (handhistory/HandHistoryText.h); nullopt for a time that is no such time. In the hour that the
// end of daylight saving repeats, the earlier of the two is taken.
std::optional<int64_t> EasternToUnix(int year, int month, int day, int hour, int minute, int second);

// The value of a Roman numeral from I to CMXCIX; 0 for anything else.
int RomanValue(const std::string& text);

// The name the layout gives a hand: "a pair of Kings", "two pair, Aces and Eights", ... as the
// game's evaluator values the cards (the board included; in Omaha at most two own cards).
std::string LayoutHandName(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                           OmahaHandRule rule = OmahaHandRule::House);
