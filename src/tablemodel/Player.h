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
  int32_t awarded = 0;           // chips paid to the seat at this hand's showdown; not stored

  // A fresh hand: no cards, no flags, no bet or action; the stack is remembered.
  void ResetForHand();
  // Lays a card from the deck onto the seat: it flies from where it lies to the next place of the
  // seat's row after `delay` seconds, face up on arrival when `faceUp` is set. The player's own
  // row of up to four cards is spaced OwnCardsApart at least, so that no card covers another.
  void AddCard(const Card& card, bool faceUp, double delay);
  static constexpr float OwnCardsApart = 96.0f;  // scene units: a card's face is about 90 wide
  // How far below the seat's place its row of cards lies (scene units): a computer seat's cards
  // lie under its window, lifted ones included, and the player's lifted cards stay clear of the
  // money line at the top of his window.
  static constexpr float ComputerRowDrop = 22.0f;
  static constexpr float HumanRowDrop = 12.0f;
  // A copy of a community card dealt while the seat is in the hand.
  void AddBoardCard(const Card& card);
  // Brings `bet` up to `total`; a seat that cannot pay it all goes all-in with what it has.
  void PostTo(int32_t total);
  // Out of the hand: the cards are thrown away at once and the bet is cleared (the caller puts
  // the chips into the pot first).
  void Fold();
  // Turns the seat's own cards face up, one every quarter second after `delay` (one time in four
  // all at once).
  void ShowCards(double delay);
  // The seat's cards fly off after `delay` and are gone from the hand: the human's into a row
  // beside his seat, a computer's shrinking to nothing where they lie.
  void ThrowAwayCards(double delay);
  // One frame of the seat's cards (own and thrown away); ends the thinking pause once thinkTimer
  // has run out. Does nothing for a seat numbered 0.
  void UpdateAnimations();
  // False while the seat is thinking or one of its own cards is still moving or turning.
  bool AnimationsDone() const;
  bool IsHuman() const { return seat == HumanSeat; }
  // Neither folded nor all-in.
  bool IsActive() const { return !folded && action != ActionAllIn; }

  // The seat's stored block: 120 bytes.
  static constexpr size_t StoredBlockSize = 120;
  void WriteBlock(ByteWriter& out) const;
  void ReadBlock(ByteReader& in);
};
