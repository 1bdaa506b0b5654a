#pragma once
// One hand in the hand-history layout that hand trackers read (the PokerStars layout), built from
// the table's events while the hand is played: the posts, the streets as they are dealt, every
// action, the end of every betting round and each share of a pot paid at the end. Finish adds the
// header, the showdown and the summary and gives the whole text.
//
// The record shows what the human saw: his own cards ("Dealt to") and, in Seven Card Stud, every
// seat's up cards; other cards only where they were turned up at the end. Cards thrown away
// unseen are never named.
//
// Amounts follow the layout's bookkeeping, not the table's: a street's bets are counted from 0
// (the Stud ante, which the table keeps in the seat's bet through third street, is dead money
// apart from them), "raises x to y" gives the raise and the street total, and the part of a
// round's highest bet that nobody matched is "returned" when the round ends. The table keeps
// those chips in a pot that only that seat can win; its share of such a pot is counted as the
// return first, so that "collected" is what the seat won from the others.
//
// A game is written as the sit-and-go tournament it is: one table, every seat with the same start
// money (the buy-in), the level rising with each doubling of the stake, amounts in chips, a seat
// that loses its last chip finishing the tournament in its place and the last one left winning
// every seat's buy-in. The seats of the layout are the places the game's table has, numbered
// from 1 (the human) in the table's seat order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandValue.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

class ByteWriter;
class ByteReader;

enum class ForcedBet { SmallBlind, BigBlind, Ante, BringIn };

class HandRecord {
 public:
  // The seats, their stacks and markers as the hand begins (the stake set, nothing posted yet).
  // `startedAt`: wall-clock seconds since 1970 (UTC), for the header.
  HandRecord(const TableState& table, const GameParams& params, int64_t startedAt);

  // A seat has posted a blind, its ante or the bring-in (its bet already raised).
  void Posted(const Player& seat, ForcedBet bet);
  // A street has been dealt: the hole cards (Hold'em, Omaha) or third street (Stud), then one
  // call per street. Reads the board and the seats' cards from the table.
  void StreetDealt(const TableState& table);
  // A seat has acted; its chips, bet and folded flag are as the action left them.
  void Acted(const Player& seat);
  // The bets of the round are being collected: the round is over.
  void BetsCollected();
  // The end of the hand: `chips` of a pot that the seats `eligible` (seat numbers) could win went
  // to seat number `seat`.
  void PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips);
  // The order in which the seats still in the hand showed or threw away their cards at the
  // showdown (seat numbers, the first to show first). Without it the order is worked out from the
  // actions: the last seat to bet or raise on the last street, then on in turn order.
  void ShowOrder(const std::vector<int32_t>& seats) { showOrder_ = seats; }

  // The whole text of the hand, every line ended by "\n". `table` is as the showdown left it:
  // who folded, whose cards were shown (cardsShown) or thrown away (mucked). `tournament`: the
  // number of the game, which also names its table.
  std::string Finish(const TableState& table, int64_t handNumber, int64_t tournament) const;

  // The table holds the hand this record was started for: the same seats, names and stacks at
  // the start of the hand.
  bool SameHandAs(const TableState& table) const;

  int64_t StartedAt() const { return startedAt_; }

  // The record so far in a stored form (little-endian, field by field), so that a hand survives
  // the end of the program with the saved game it belongs to. Read gives std::nullopt for bytes
  // that do not read whole or do not fit the game (more seats than a table has, a text of more
  // than a megabyte, bytes left over).
  void Write(ByteWriter& out) const;
  static std::optional<HandRecord> Read(ByteReader& in);

 private:
  HandRecord() = default;

  struct Seat {
    int32_t seat = 0;              // the table's seat number
    int32_t number = 0;            // the layout's seat number
    std::string rawName;           // as the table has it (Windows-1251)
    std::string name;              // as written (UTF-8)
    int32_t startChips = 0;
    bool button = false;
    bool smallBlind = false;
    bool bigBlind = false;
    int32_t tableBet = 0;          // the seat's bet as the table holds it
    int32_t street = 0;            // chips in on this street, antes apart
    int64_t putIn = 0;             // every chip put in, antes included
    bool bet = false;              // put in a chip besides an ante
    int64_t returned = 0;          // uncalled chips given back
    bool folded = false;
    int foldedOn = 0;              // the street of the fold
  };
  struct Share {
    std::vector<int32_t> eligible;
    int32_t seat;
    int64_t chips;
  };
  struct Ante {
    int32_t seat;
    std::string line;
  };
  struct PotTotal {
    std::vector<int32_t> eligible;
    std::vector<Share> shares;     // one per winner
    int64_t amount = 0;
  };

  Seat* Find(int32_t seat);
  const Seat* Find(int32_t seat) const;
  int32_t HighestStreetBet() const;
  void WriteAntes();
  std::vector<const Seat*> InSeatOrder() const;
  void WriteBoardStreet(const TableState& table);
  void WriteStudStreet(const TableState& table);
  std::vector<PotTotal> Pots() const;
  std::vector<int32_t> ShowingOrder(const TableState& table) const;
  std::string Showdown(const TableState& table, const std::vector<PotTotal>& pots) const;
  std::string Finishes(const TableState& table) const;
  std::string Summary(const TableState& table, const std::vector<PotTotal>& pots) const;
  std::string SeatResult(const Seat& seat, const Player* player, bool contested, int64_t won) const;
  std::string Shows(const Player& player, HandValue bestBefore) const;

  GameParams params_;
  int32_t stake_ = 0;
  int level_ = 1;                  // 1 at the initial stake, one more per doubling
  int tableSeats_ = 0;             // the places of the game's table
  int64_t startedAt_ = 0;
  bool stud_ = false;
  std::vector<Seat> seats_;        // in turn order at the start
  std::string body_;               // from the posts to the last action
  std::vector<Ante> antes_;        // antes not written yet
  int street_ = 0;                 // 0 the hole cards or third street, then one per street
  bool streetMarked_ = false;      // the marker of street_ is written
  int32_t aggressor_ = 0;          // last seat to bet or raise, and its street
  int aggressorStreet_ = -1;
  int lastActionStreet_ = -1;
  std::vector<Share> shares_;
  std::vector<int32_t> showOrder_;
};
