#pragma once
// One seat at the table: the board (seat 1, holder of the community cards), the human (seat 2) or
// a computer player (seats 3 to 9). A plain value, copied with the whole table state; the first
// fields up to moneyAtHandStart are the seat's stored block in saved games.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Timer.h"
#include "cards/Card.h"
#include "cards/Float3.h"
#include "gfx/SpriteSheet.h"

// Seat numbers.
constexpr int32_t BoardSeat = 1;
constexpr int32_t HumanSeat = 2;

// Codes of a seat's last action in a betting round.
enum PlayerAction : int32_t {
  ActionNone = 0,
  ActionFold = 1,
  ActionCheck = 2,
  ActionBet = 3,
  ActionCall = 4,
  ActionRaise = 5,
  ActionAllIn = 6,
};

constexpr size_t DisplayNameWidth = 50;  // bytes of the stored name, terminator included

struct Player {
  Player();

  std::string displayName;  // at most 49 bytes
  bool cardsShown = false;
  int32_t bet = 0;          // chips put in this betting round, not yet collected
  int32_t money = 0;        // the stack
  Float3 position;
  Float3 cardScale{1, 1, 1};
  Float3 tilt;
  float maxCards = 0;
  int32_t seat = 0;
  int32_t action = ActionNone;
  bool folded = false;
  bool mucked = false;
  bool endSoundPlayed = false;
  bool dealer = false;
  bool smallBlind = false;
  bool bigBlind = false;
  bool winner = false;
  int32_t moneyAtHandStart = 0;

  std::string name;
  std::vector<Card> cards;       // own cards; the community cards for the board
  std::vector<Card> boardCards;  // copies of the community cards dealt while in the hand
  std::vector<Card> discards;    // thrown-away cards, drawn while they fly off
  Timer actionTimer;
  bool thinking = false;
  Timer thinkTimer;
  SpriteSheet markerSprite;      // "Dealer": the dealer and blind markers
  Timer cardsTimer;
  Timer showdownTimer;
  Timer winTimer;
  float winEstimate = 0;

  // The seat's stored block: 120 bytes.
  static constexpr size_t StoredBlockSize = 120;
  void WriteBlock(ByteWriter& out) const;
  void ReadBlock(ByteReader& in);
};
