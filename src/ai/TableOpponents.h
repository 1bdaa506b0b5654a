#pragma once
// Who plays the computer seats of the table now, and what the strong players remember of the game.
//
// Every computer seat is a classic player unless it is marked strong here; a strong seat also has
// one of a few playing styles (tight or loose, more or less aggressive), dealt at each new game so
// that two tables never feel the same. What every seat did is noted as it acts: per hand, the
// strongest action of each betting round; per game, how often each seat puts money in before the
// flop, raises, bets after it and folds to a bet. A strong player reads the ranges of its
// opponents from those notes.
//
// The strong players draw from a generator of their own (never the game's), so a table with no
// strong seat plays exactly as before, and a strong seat leaves the game's sequence untouched.
#include <array>
#include <cstdint>
#include <string>

#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

// The mix of a table's computer seats.
enum class OpponentMix { Classic, Strong, Mixed };

// The styles of a strong seat; the names are their spellings in the file beside a profile.
enum class StrongStyle : int32_t { Solid = 0, Loose = 1, Cautious = 2, Pushy = 3 };
constexpr int StrongStyleCount = 4;
const char* StrongStyleName(StrongStyle style);
bool StrongStyleFromName(const std::string& name, StrongStyle& style);

// How a style plays, as shifts of the one strong strategy.
struct StyleTraits {
  float looseness;   // added to the share of hands played (0: the balanced share)
  float aggression;  // 1 balanced; above bets and raises more often
  float bluffing;    // multiplies the bluff frequency the price justifies
};
StyleTraits TraitsOf(StrongStyle style);

constexpr int MaxSeatNumber = 9;
constexpr int StreetCount = 5;   // Hold'em and Omaha use 4 (before the flop, flop, turn, river)

// A seat's strongest action in one betting round of the current hand.
enum class RoundAction : uint8_t { None = 0, Checked, Called, Bet, Reraised };

struct SeatRound {
  RoundAction action = RoundAction::None;
  bool facedBet = false;   // there was a bet to match when it acted
};

// What the table has seen of one seat in this game.
struct SeatRecord {
  bool strong = false;
  StrongStyle style = StrongStyle::Solid;
  std::array<SeatRound, StreetCount> rounds{};   // this hand
  bool sawFirstRound = false;                    // this hand: made a decision before the flop
  bool voluntary = false;                        // this hand: called or raised before the flop
  bool raisedFirst = false;                      // this hand: raised before the flop
  // This game.
  int32_t hands = 0;        // hands in which it made a decision before the flop
  int32_t played = 0;       // of them, hands it called or raised before the flop
  int32_t raisedHands = 0;  // of them, hands it raised before the flop
  int32_t laterActs = 0;    // decisions after the first round
  int32_t laterBets = 0;    // of them, bets and raises
  int32_t facedBets = 0;    // decisions facing a bet after the first round
  int32_t foldsToBets = 0;  // of them, folds
  int32_t facedRaises = 0;  // decisions facing a raise in the first round
  int32_t foldsToRaises = 0;  // of them, folds
};

class TableOpponents {
 public:
  // Every seat classic, nothing remembered.
  void Clear();
  // Marks the computer seats of `table` by the mix (Mixed: every other computer seat in the
  // table's order is strong, the first one included) and deals a style to each strong seat from
  // the strong players' generator, seeded from `seed`. Forgets the previous game.
  void Deal(const TableState& table, OpponentMix mix, uint32_t seed);
  void SetSeat(int32_t seat, bool strong, StrongStyle style);
  bool IsStrong(int32_t seat) const;
  bool AnyStrong() const;
  OpponentMix Mix() const;
  const SeatRecord& Record(int32_t seat) const;

  // A new hand: the notes of the last one are forgotten.
  void NewHand();
  // Notes the action a seat took (its final action code) in betting round `street`; toMatch is
  // what it had to put in to match the highest bet when it acted, raisedAbove whether its bet now
  // exceeds the highest bet of the others before its turn.
  void Note(int32_t seat, int32_t street, int32_t action, int32_t toMatch, bool raisedAbove);

  // The strong players' generator: 0 to 2^32 - 1.
  uint32_t NextRandom();
  // The generator's whole state, so that a continued game draws what the game would have drawn.
  uint64_t GeneratorState() const { return state_; }
  void SetGeneratorState(uint64_t state) { state_ = state; }
  // Replaces what is remembered of a seat (a continued game's notes); its level and style are
  // kept as SetSeat set them. A seat outside 0 to MaxSeatNumber is ignored.
  void RestoreNotes(int32_t seat, const SeatRecord& notes);
  // A draw from 0 to below 1.
  float NextUnit() { return float(NextRandom() >> 8) * (1.0f / 16777216.0f); }
  void Seed(uint32_t seed);

 private:
  std::array<SeatRecord, MaxSeatNumber + 1> seats_{};
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The one record of the table being played.
TableOpponents& TheTableOpponents();

// The betting round a seat is in: Hold'em and Omaha 0 before the flop, 1 flop, 2 turn, 3 river
// (by the board's cards); Stud 0 on third street up to 4 on the seventh (by the seat's cards).
int32_t BettingRound(const TableState& table, const Player& player, const GameParams& params);
