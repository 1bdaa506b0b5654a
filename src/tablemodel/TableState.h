#pragma once
// Everything that makes up a game in progress, in one copyable value: the seats, the board, the
// pot, the deck and the counters of the hand and of the betting. The profile store keeps a copy
// as the saved game, from which a table continues exactly where it stopped.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/Deck.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/Pot.h"
#include "ui/ButtonPanel.h"

// Outcome of the game for the human.
enum GameResult : int32_t {
  GameRunning = 0,
  GameWon = 1,
  GameLost = 2,
};

// The last phase of a variant's hand flow, its game-over phase: 7 in Omaha and Texas Hold'em, 8 in
// Seven Card Stud. No step of the flow has a higher number.
constexpr int32_t GameOverPhaseOf(GameKind kind) { return kind == StudKind ? 8 : 7; }

// What the card-room rules need to know of the betting round in progress beyond the counters of
// the table: not in the stored table, the profile's rules file keeps it (profile/TableRulesFile.h).
// Cleared when the bets are collected.
struct RoundRecord {
  static constexpr int32_t NotActed = -1;
  static constexpr size_t SeatSlots = 10;  // by seat number, 0 to 9
  int32_t fullRaise = 0;  // the size of the last full bet or raise of the round; 0 until one is made
  // By seat number: the highest bet just after the seat's last action in this round, NotActed
  // before it has acted. A seat whose mark equals the highest bet has closed its action; one
  // below it may raise again only when the bets since rose by a full raise.
  std::array<int32_t, SeatSlots> actedAt;

  RoundRecord() { actedAt.fill(NotActed); }
  int32_t ActedAt(int32_t seat) const { return seat >= 0 && size_t(seat) < SeatSlots ? actedAt[size_t(seat)] : NotActed; }
  void MarkActed(int32_t seat, int32_t level) {
    if (seat >= 0 && size_t(seat) < SeatSlots) actedAt[size_t(seat)] = level;
  }
  bool operator==(const RoundRecord&) const = default;
};

struct TableState {
  TableState();

  std::vector<Player> players;  // the seats still in the game, in turn order
  Player board;                 // seat 1, the community cards
  Pot pot;
  Deck deck;
  int32_t phase = 0;            // step of the hand flow, numbered by each variant
  bool bettingOpen = false;
  int32_t current = 0;          // index in players of the seat to act
  int32_t closer = 0;           // index at which the betting round may close
  int32_t passes = 0;           // wraps of current past the last seat in this round
  int32_t raises = 0;           // bets and raises in this round
  int32_t handsAtStake = 0;     // hands since the stake was last doubled
  int32_t stake = 0;            // the big blind, the Stud ante, the limit bet
  int32_t result = GameRunning;
  ButtonPanel buttonsSnapshot;  // the table's buttons when the player left for the menu or help
  RoundRecord round;            // the card-room rules' record of the betting round
};
