#pragma once
// Plays whole games at full speed without a window or sound: every variant, limit and no limit,
// 2 to 8 players, a scripted human pressing the table's buttons as a user would, and computer
// seats that are always hurried. After every frame it checks that no chip is created or lost, no
// stack or bet is negative, no card is in two places of a hand, no blank card (one taken from an
// empty deck) is ever dealt, and that every game reaches a win or a loss within a bound of frames.
// It plays for one profile whose money pays each game's start money, and checks the money rules
// of simulation/TableInvariants.h in every frame: the table's chips and the profile's money keep their
// sum from the charge to the end, the money is never negative, every pot can be won by a seat
// still in the hand, an all-in seat has nothing left. A finished game is left by "Menu", "Help"
// or a closed window in turn, and none of them may leave a game to continue.
//
// Installs a manual clock for the run; uses the current working directory for profile files.
#include <cstdint>
#include <string>
#include <vector>

#include "ai/TableOpponents.h"
#include "simulation/SimulatedHuman.h"
#include "tablemodel/GameParams.h"

struct SimulationReport {
  int64_t games = 0;
  int64_t hands = 0;
  int64_t frames = 0;
  int64_t humanWins = 0;
  int64_t humanLosses = 0;
  int64_t resumes = 0;                // tables continued from their stored bytes (resume mode)
  int64_t resumesAfterDeal = 0;       // of them: after a frame that dealt cards
  int64_t resumesAfterCollection = 0; // after one that put chips into the pot (and dealt none)
  int64_t resumesAfterAction = 0;     // after any other step: a seat acted, the hand moved on
  int64_t mostSidePots = 0;           // the most side pots of a resumed table (resume mode)
  // Games won by strong and by classic seats, with the seats of each level played (mixed tables;
  // a copying human counts as classic). Every mixed game has one winner.
  int64_t strongWins = 0;
  int64_t classicWins = 0;
  int64_t strongSeats = 0;
  int64_t classicSeats = 0;
  int64_t seatsPlayed = 0;            // seats of every game, the human's included
  double fairShareSum = 0;            // the sum over the games of 1 / players: the human's fair wins
  double seconds = 0;                 // wall-clock time of the run
  std::vector<std::string> failures;  // one line per failed game, the first broken rule

  bool Passed() const { return failures.empty(); }
};

// Who plays and what is played in the runs that follow. The defaults play as before: the random
// human against classic players, every kind, betting and table size in turn.
struct SimulationSetup {
  HumanStrategy human = HumanStrategy::Random;
  OpponentMix opponents = OpponentMix::Classic;
  int32_t kind = -1;      // a GameKind, or -1 for every kind in turn
  // LimitBetting, NoLimitBetting or PotLimitBetting; -1 limit and no-limit in turn, -2 all three.
  int32_t betType = -1;
  TableRules rules = TableRules::House;
  int32_t players = 0;    // 2 to 8, or 0 for every size in turn
};
// With mixed opponents a game goes on once the human's seat is out: a seat still in takes the
// human's place, playing as its own level does, until one seat holds every chip.
void SetSimulationSetup(const SimulationSetup& setup);
const SimulationSetup& CurrentSimulationSetup();

// The parameters of game number `game` of a run: kinds, bet types and table sizes in turn, stakes
// and start money varied.
GameParams SimulatedParams(int64_t game, uint32_t seed);

// Plays `games` games; the same seed plays the same games.
SimulationReport SimulateGames(int64_t games, uint32_t seed);

// Plays like SimulateGames and, at the end of every frame in which the table saved a running game
// (every action, every deal, every collection of bets), continues the game as a player would
// after quitting there: the table is stored as the profile file and the file beside it hold it,
// a fresh table of the kind is built from those bytes the way a saved game is continued, and play
// goes on with the fresh table. A fresh table that differs from the live one in any stored field,
// and a save that does not read back equal, fail the game.
SimulationReport SimulateResumedGames(int64_t games, uint32_t seed);

// The pace of the table as a player meets it: hands of eight seats in limit games of each variant,
// played without a hurrying click at 60 frames a second of game time, by a human who deals at once
// when the table is at rest and calls every bet at once. Seconds of the game clock, averaged over
// the hands: from "Deal" until the table is at rest again (every card landed and turned, the
// winners' figures counted up, the pot run down), and from "Deal" to the human's first decision
// of the hand (hands without one are not counted). Plays at the current game speed; the profile
// store is reset first and an installed clock is kept for the run.
struct PaceFigures {
  double handSeconds = 0;
  double decisionSeconds = 0;
  int64_t hands = 0;
};
struct PaceReport {
  PaceFigures overall;
  PaceFigures byKind[3];  // by GameKind: Omaha, Texas Hold'em, Seven Card Stud
};
PaceReport MeasurePace(int handsPerKind, uint32_t seed);

// Where the runs that follow write the hand history of their games: "" (the default) for
// nowhere, else a folder, which gets the files of a profile called "Hero" (handhistory/
// HandHistory.h) and the record of its finished games, "Hero.games" (profile/GamesRecord.h). The
// games played are the same either way.
void SetSimulationHistoryFolder(const std::string& folder);
