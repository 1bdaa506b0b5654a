#pragma once
// A strong player's equity: its share of the pot against the opponents actually in the hand, each
// dealt hands from a range that follows what it did, averaged over simulated deals (ties share).
//
// A range is given as the share of hands kept at each betting round: 1 keeps any hand; 0.2 keeps
// the best fifth of the hands it could hold at that round (starting hands by their general
// strength before the flop; after it by their value with that round's board, draws kept as well;
// in Stud by the value of the cards the seat held then). The rounds' conditions add up: a seat
// that raised before the flop and bet the flop holds hands that pass both.
//
// Draws come from the strong players' generator (ai/TableOpponents.h), never the game's. Nothing
// is allocated inside the trials.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/TableOpponents.h"
#include "cards/Card.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"

struct OpponentRange {
  const Player* seat = nullptr;   // its up cards are known in Stud
  std::array<float, StreetCount> keep{1, 1, 1, 1, 1};
  // The chance that it is still in the hand at the showdown: below 1 for a seat yet to act in
  // the first round, which folds most hands. Each trial deals it in with this chance.
  float presence = 1;
};

struct EquityQuery {
  const std::vector<Card>* own = nullptr;     // the player's cards (Stud: in the order dealt)
  const std::vector<Card>* board = nullptr;   // the community cards dealt (none in Stud)
  std::vector<OpponentRange> opponents;
  GameKind kind = HoldemKind;
  int32_t trials = 1000;   // at most
  // The equities at which the decision changes. Once the estimate lies clearly to one side of
  // every one (by two and a half of its standard errors), it stops before `trials`: the answer is clear.
  // Empty: every trial is played.
  std::vector<float> lines;
  // A standard error small enough to stop at whatever the lines (checked as they are); 0: none.
  float enough = 0;
  bool twoAndThree = false;  // Omaha by the card-room rule: exactly two own and three board cards
};

// The player's expected share of the pot, 0 to 1; 1 with no opponents.
float EstimateEquity(const EquityQuery& query, TableOpponents& random);

// The general strength of a Hold'em starting hand: the share of the 1,326 starting hands that are
// better, 0 for aces up to nearly 1 for seven-deuce offsuit. Cards must be real and different.
float HoldemStartingShare(const Card& a, const Card& b);
// The same for four Omaha cards, from a fixed sample of random hands.
float OmahaStartingShare(const std::vector<Card>& cards);

// Whether own cards with the board hold a flush draw or a straight draw that the next card can
// complete (four to a flush or to a straight, one own card at least in it) and no made straight
// or better. Never on a full board (five cards, or seven in Stud).
bool HoldsDraw(const std::vector<Card>& own, const std::vector<Card>& board, GameKind kind);
