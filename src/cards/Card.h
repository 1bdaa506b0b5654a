#pragma once
// One playing card, which is also a small 3D object on the table with its own pose and animation
// state. Cards are plain values, copied freely between the deck, the hands, the board and saved
// games; a copy takes its animation state, timers included, with it.
//
// The stored form is 200 bytes, little-endian, field by field:
//   0 rank, 4 suit (int32); 8 position, 20 scale, 32 rotation (3 floats each);
//   44 faceUp, 45 dimmed (bytes), 46 two zero bytes; 48 moveTimer, 88 delayTimer (40 bytes each);
//   128 animState, 132 spin (int32); 136 fromPosition, 148 toPosition, 160 fromScale,
//   172 toScale (3 floats each); 184 reserved0 (int32), 188 reserved1 (float),
//   192 reserved2 (int32); 196 turnAfterMove, 197 moveSoundPlayed, 198 turnSoundPlayed (bytes),
//   199 one zero byte.
#include <cstdint>

#include "base/Timer.h"
#include "cards/Float3.h"

class ByteWriter;
class ByteReader;

// What a card is doing; the values are stored in saved games.
enum CardAnimState : int32_t {
  CardIdle = 0,
  CardMoving = 1,     // the normal deal: flies from fromPosition to toPosition in half a second
  CardJumping = 2,    // lands on its target at the next step, without sound
  CardTurning = 3,    // turns face up where it lies
};

// Spin about z during a move; any other stored value behaves like CardNoSpin.
enum CardSpin : int32_t {
  CardNoSpin = 0,
  CardSpinForwards = 1,
  CardSpinBackwards = 2,
};

constexpr int32_t LowestRank = 2;
constexpr int32_t AceRank = 14;     // 11 jack, 12 queen, 13 king, 14 ace
constexpr int32_t SuitCount = 4;    // suit codes 0 to 3, meaningful only for equality
constexpr int32_t TakenRank = -1;   // marks a card already drawn from a simulation deck

// Cells of the card sprite sheet (8 by 8 cells, row by row from the top left).
constexpr int CardBackCell = 63;

struct Card {
  int32_t rank = 0;   // 2 to 14; 0 in a blank card; TakenRank in a simulation deck
  int32_t suit = 0;   // 0 to 3
  Float3 position;                // table space, perspective units
  Float3 scale{1, 1, 1};
  Float3 rotation;                // degrees about x, y, z; face down is 180 about y
  bool faceUp = false;            // set once a turn-over has completed
  bool dimmed = false;            // drawn tinted grey
  Timer moveTimer;                // measures moves and turn-overs
  Timer delayTimer;               // holds an animation back until it expires
  int32_t animState = CardIdle;   // a CardAnimState
  int32_t spin = CardNoSpin;      // a CardSpin
  Float3 fromPosition;
  Float3 toPosition;
  Float3 fromScale{1, 1, 1};
  Float3 toScale{1, 1, 1};
  int32_t reserved0 = 0;          // kept only for the stored form
  float reserved1 = 1.0f;
  int32_t reserved2 = 0;
  bool turnAfterMove = false;     // when the move ends, the turn-over starts
  bool moveSoundPlayed = false;   // the deal sound has been played for the current move
  bool turnSoundPlayed = false;   // the flip sound has been played for the current turn-over

  // One step of the card's animation, once per frame: waits out the delay, flies to the target
  // in half a second ("deal1.wav" as it leaves), turns over in half a second ("deal2.wav"), or
  // jumps to the target at once without a sound.
  void UpdateAnimation();
  // True while the card waits, flies or turns.
  bool Animating() const { return animState != CardIdle; }

  static constexpr int StoredSize = 200;

  // The 200-byte stored form above. Read takes whatever the stream holds (timers are adjusted by
  // Timer::Read); checking rank and suit is the reader's business (see IsRealCard).
  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);
};

// Rank 2 to 14 and suit 0 to 3.
inline bool IsRealCard(int32_t rank, int32_t suit) {
  return rank >= LowestRank && rank <= AceRank && suit >= 0 && suit < SuitCount;
}
inline bool IsRealCard(const Card& card) { return IsRealCard(card.rank, card.suit); }

// Same rank and suit (pose and animation are not compared).
inline bool SameCard(const Card& a, const Card& b) { return a.rank == b.rank && a.suit == b.suit; }

// The sprite cell of the card's face: 4 x (rank - 2) + suit, so 0 is the two of suit 0 and 51 the
// ace of suit 3. A card that is not real shows its back (CardBackCell).
int FaceCell(const Card& card);
