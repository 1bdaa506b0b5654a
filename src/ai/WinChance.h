#pragma once
// A player's true chance to win the hand from what he can see: his own cards, the board, the cards
// his live opponents show (the up cards in Stud) and the cards he saw go out of play (the up cards
// of a Stud seat that folded). Every card he cannot see, whether still in the deck, in an
// opponent's hand or folded face down, is equally likely to be any of the unseen cards; each live
// opponent ends the hand with as many cards as the game deals him, and the board is completed as
// the game completes it.
//
// The chance is the player's expected share of the pot when every live opponent contests all of it:
// a deal he wins counts 1, a deal where t opponents tie his hand and none beats it counts
// 1 / (t + 1), a lost deal 0. A board that plays for everybody is thus 50% heads-up, 33.3% against
// two.
//
// The deals are counted exactly, every way the unseen cards can fall, when that is cheap: one or two
// opponents whose holdings are all that is unknown, at most ExactWorkLimit hand values in all (in
// practice Hold'em on the flop against one, on the turn and the river against one or two; Omaha on
// the river; Stud on sixth and seventh street).
// Otherwise TrialCount random deals from a generator seeded from the spot itself: the same spot
// always gives the same figure (within a quarter of a point of the exact one, one standard error),
// and the game's own generator is never touched. The work comes in slices (WinChanceCount::Step) of
// about a millisecond, so that a table can spread an expensive spot over frames; the result does not
// depend on how it was sliced.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandValue.h"
#include "cards/OmahaHandRule.h"
#include "tablemodel/GameParams.h"

struct SpotCard {
  int32_t rank = 0;  // 2 to 14
  int32_t suit = 0;  // 0 to 3
  bool operator==(const SpotCard&) const = default;
};
inline SpotCard SpotCardOf(const Card& card) { return {card.rank, card.suit}; }

struct OddsOpponent {
  std::vector<SpotCard> shown;  // his cards the player sees: his up cards in Stud, none in the other games
  bool operator==(const OddsOpponent&) const = default;
};

struct OddsSpot {
  GameKind kind = HoldemKind;
  OmahaHandRule omahaRule = OmahaHandRule::House;  // read in Omaha only
  std::vector<SpotCard> hand;           // the player's own cards (in Stud his down cards too)
  std::vector<SpotCard> board;          // community cards; in Stud only the one dealt when the deck ran short
  std::vector<OddsOpponent> opponents;  // the live opponents, all-in or not
  std::vector<SpotCard> dead;           // other cards seen out of play
  // Stud: the cards left in the dealer's deck, which decide whether a street is dealt to every seat
  // or, when the deck cannot give each one a card, as one community card. Below 0: every card not
  // held by the live seats, on the board or among the dead (no folded seat's hidden cards).
  int32_t deckLeft = -1;
  bool operator==(const OddsSpot&) const = default;
};

// What is wrong with a spot given by hand, "" when nothing: a card that is not real, a card given
// twice, a wrong number of cards (Hold'em 2 own cards, Omaha 4, Stud 3 to 7; a board of 0, 3, 4 or
// 5 cards; in Stud every opponent shows the up cards of the street, one to four), no opponents or
// more than seven, more cards than the deck holds.
std::string SpotError(const OddsSpot& spot);

// One seat's hand at the showdown from its own cards and the board: in Hold'em and Stud the best
// five of all of them, in Omaha by `rule`. The value the showdown pays under the same rule; the one
// scoring that every count of this file uses. At most seven cards in all outside Omaha; in Omaha
// four own cards (fewer: the pairs among them) and at most five board cards.
HandValue SeatHandValue(GameKind kind, OmahaHandRule rule, const std::vector<SpotCard>& own,
                        const std::vector<SpotCard>& board);

constexpr int TrialCount = 40000;
constexpr int64_t ExactWorkLimit = 4000000;   // hand values (or their equivalent) an exact count may take
constexpr int64_t SliceWork = 100000;         // hand values (or their equivalent) of one Step

// One count of one spot, done in slices.
class WinChanceCount {
 public:
  explicit WinChanceCount(const OddsSpot& spot);
  ~WinChanceCount();
  WinChanceCount(const WinChanceCount&) = delete;
  WinChanceCount& operator=(const WinChanceCount&) = delete;

  // Does about SliceWork of the count; true once it is finished (then at once, doing nothing).
  bool Step();
  bool Done() const;
  // The chance, 0 to 1, once Done; before, 0.
  double Chance() const;
  bool Exact() const;  // counted exactly rather than by trials

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

// The whole count at once.
double WinChanceOf(const OddsSpot& spot);

// The figure as the player reads it: "85.2%", one decimal.
std::string WinChanceText(double chance);
