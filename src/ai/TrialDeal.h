#pragma once
// What the strong player's estimates share, behind ai/RangeEstimate.h: cards as numbers 0 to 51
// (4 x (rank - 2) + suit) with their evaluator bits and keys, the trials' own generator, and hand
// values from a shared board. Not an interface of the module.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ai/OmahaTwoAndThree.h"
#include "ai/RangeEstimate.h"
#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"

namespace trialdeal {

constexpr int CardCount = 52;
constexpr int ComboCount = 1326;
constexpr int MaxOpponents = 8;

// Cards as numbers 0 to 51: 4 x (rank - 2) + suit.
inline int NumberOf(const Card& card) { return 4 * (card.rank - 2) + card.suit; }
inline int RankOf(int number) { return number / 4 + 2; }
inline int SuitOf(int number) { return number % 4; }

// Number 52 stands for no card: a deal that found the deck empty (bit and key 0).
constexpr int NoCardNumber = CardCount;
constexpr uint64_t AllCardBits = 0x7FFC7FFC7FFC7FFCull;

// The number of the card at an evaluator bit (16 x suit + rank).
constexpr int NumberOfBit(int bit) { return 4 * (bit % 16 - 2) + bit / 16; }

// The place of the bit of `bits` that has `n` set bits below it (n below the number of set bits),
// without a branch: the bytes' running counts find its byte, a table its place within the byte.
inline constexpr std::array<std::array<uint8_t, 8>, 256> BitsOfByte = [] {
  std::array<std::array<uint8_t, 8>, 256> places{};
  for (int byte = 0; byte < 256; ++byte) {
    int found = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (byte >> bit & 1) places[size_t(byte)][size_t(found++)] = uint8_t(bit);
  }
  return places;
}();
inline int NthBit(uint64_t bits, uint32_t n) {
  constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
  uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555ull);
  counts = (counts & 0x3333333333333333ull) + ((counts >> 2) & 0x3333333333333333ull);
  counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  const uint64_t upTo = counts * Ones;   // byte k: the set bits in bytes 0 to k
  // The bytes whose running count is at most n lie below the one that holds the bit.
  const int byte = std::popcount(((uint64_t(n) * Ones | Highs) - upTo) & Highs);
  const uint32_t before = uint32_t((upTo << 8) >> (8 * byte)) & 0xFFu;
  return 8 * byte + BitsOfByte[(bits >> (8 * byte)) & 0xFFu][n - before];
}

struct CardTables {
  std::array<uint64_t, CardCount + 1> bit{};
  std::array<uint64_t, CardCount + 1> key{};
};
constexpr CardTables MakeCardTables() {
  CardTables tables;
  for (int n = 0; n < CardCount; ++n) {
    tables.bit[size_t(n)] = CardBit(n / 4 + 2, n % 4);
    tables.key[size_t(n)] = handeval::CardKeys[size_t(16 * (n % 4) + n / 4 + 2)];
  }
  return tables;
}
constexpr CardTables TheCards = MakeCardTables();
constexpr const CardTables& Cards() { return TheCards; }

// A small fast generator for the trials (a 64-bit linear congruential one, its high half),
// seeded from the strong players' one: one multiplication a number keeps the deal quick.
class TrialRandom {
 public:
  explicit TrialRandom(uint64_t seed) : state(seed) {}
  uint32_t Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return uint32_t(state >> 32);
  }
  uint32_t Below(uint32_t n) { return uint32_t((uint64_t(Next()) * n) >> 32); }
  // A card not in `used`, which it joins; NoCardNumber when every card is used.
  int FreeCard(uint64_t& used) {
    const auto& cards = Cards();
    for (int attempt = 0; attempt < 64; ++attempt) {
      const int n = int(Below(CardCount));
      if (cards.bit[size_t(n)] & used) continue;
      used |= cards.bit[size_t(n)];
      return n;
    }
    const uint64_t free = AllCardBits & ~used;
    if (!free) return NoCardNumber;
    for (int n = 0; n < CardCount; ++n)
      if (cards.bit[size_t(n)] == (free & (0 - free))) {
        used |= cards.bit[size_t(n)];
        return n;
      }
    return NoCardNumber;
  }
  // The same draw, quicker once most of the deck is used: after two tries of any card it takes
  // one of the free cards, evenly, in one go (the draw stays even: each try takes a free card as
  // likely as any other).
  int DrawFree(uint64_t& used) {
    const auto& cards = Cards();
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int n = int(Below(CardCount));
      if (cards.bit[size_t(n)] & used) continue;
      used |= cards.bit[size_t(n)];
      return n;
    }
    const uint64_t free = AllCardBits & ~used;
    const int left = std::popcount(free);
    if (left == 0) return NoCardNumber;
    const int bit = NthBit(free, Below(uint32_t(left)));
    used |= uint64_t(1) << bit;
    return NumberOfBit(bit);
  }

 private:
  uint64_t state;
};

// Which opponents take part in each trial: one whose presence is below 1 is dealt in on that
// share of the trials, spread evenly over them (a golden-ratio sequence from a random start), which
// costs no draw per trial and keeps the share exact.
class Presence {
 public:
  Presence(const std::vector<OpponentRange>& opponents, TrialRandom& random) {
    for (size_t i = 0; i < opponents.size() && i < size_t(MaxOpponents); ++i) {
      const float p = opponents[i].presence;
      always[i] = p >= 1;
      limit[i] = p <= 0 ? 0 : uint32_t(double(p) * 4294967295.0);
      phase[i] = random.Next();
    }
  }
  // Advances opponent i to the next trial; whether it is in that trial.
  bool In(int i) {
    if (always[i]) return true;
    phase[i] += 2654435769u;
    return phase[i] < limit[i];
  }

 private:
  bool always[MaxOpponents] = {};
  uint32_t limit[MaxOpponents] = {};
  uint32_t phase[MaxOpponents] = {};
};

// The running mean of the trials' shares, and whether it may stop: from a fifth of the trials
// on, every tenth, once the mean lies clearly to one side of every line of the query, or its
// standard error is the query's `enough`.
class TrialStop {
 public:
  explicit TrialStop(const EquityQuery& query)
      : lines(query.lines), enough(query.enough), every(std::max(1, query.trials / 10)),
        first(std::max(100, query.trials / 5)) {}
  // Adds one trial's share (0 to 1); whether the estimate is done.
  bool Add(float share) {
    sum += share;
    sumSquares += double(share) * share;
    ++done;
    if (lines.empty() || done < first || done % every != 0) return false;
    const double mean = sum / done;
    const double variance = std::max(0.0, sumSquares / done - mean * mean);
    const double error = std::sqrt(variance / done);
    if (error <= double(enough)) return true;
    const double margin = 2.5 * error + 0.005;
    for (float line : lines)
      if (std::abs(mean - double(line)) < margin) return false;
    return true;
  }
  float Mean() const { return done > 0 ? float(sum / done) : 0.0f; }

 private:
  const std::vector<float>& lines;
  float enough;
  int every;
  int first;
  int done = 0;
  double sum = 0;
  double sumSquares = 0;
};

inline HandKey KeyOfNumbers(const int* numbers, int count) {
  const auto& cards = Cards();
  HandKey hand;
  for (int k = 0; k < count; ++k) {
    hand.key += cards.key[size_t(numbers[k])];
    hand.bits |= cards.bit[size_t(numbers[k])];
  }
  return hand;
}

inline HandKey Plus(HandKey hand, int number) {
  hand.key += Cards().key[size_t(number)];
  hand.bits |= Cards().bit[size_t(number)];
  return hand;
}

// The board with two cards more; the card bits are needed only for a flush.
inline HandValue ValueWith(const HandKey& board, int a, int b) {
  HandKey hand{board.key + Cards().key[size_t(a)] + Cards().key[size_t(b)], 0};
  if (hand.key & handeval::FlushBits) [[unlikely]]
    hand.bits = board.bits | Cards().bit[size_t(a)] | Cards().bit[size_t(b)];
  return EvaluateHandKey(hand);
}

// Omaha: the best of the six pairs of own cards with the board.
inline HandValue OmahaValue(const HandKey& board, const int* four) {
  HandValue best = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) best = std::max(best, ValueWith(board, four[i], four[j]));
  return best;
}

// An Omaha hand by the table's rule on a board of `count` cards by number (`board` their sum): the
// house rule's best pair with the whole board, or the card room's exactly two own and three
// board cards, exact whenever it is above `floor` (ai/OmahaTwoAndThree.h). `cardRoom` is the
// card-room board of the same cards, made once for the hands valued on it.
inline HandValue OmahaValueBy(twoandthree::Board* cardRoom, const HandKey& board, const int* four, HandValue floor = 0) {
  if (!cardRoom) return OmahaValue(board, four);
  const auto& cards = Cards();
  twoandthree::KeyedCard own[4];
  for (int k = 0; k < 4; ++k) own[k] = {cards.key[size_t(four[k])], cards.bit[size_t(four[k])]};
  return cardRoom->Best(own, 4, floor);
}

// The card-room board of `count` cards by number.
inline twoandthree::Board CardRoomBoard(const int* numbers, int count) {
  const auto& cards = Cards();
  twoandthree::KeyedCard keyed[5];
  for (int k = 0; k < count && k < 5; ++k) keyed[k] = {cards.key[size_t(numbers[k])], cards.bit[size_t(numbers[k])]};
  return twoandthree::Board(keyed, std::min(count, 5));
}

inline uint64_t MaskOfCards(const std::vector<Card>& cards) {
  uint64_t bits = 0;
  for (const Card& card : cards)
    if (IsRealCard(card)) bits |= CardBit(card.rank, card.suit);
  return bits;
}

// The general strength of a starting hand as the share of hands that are better (StartingHands.cpp):
// two Hold'em cards by number, four Omaha cards by number.
float HoldemShareOf(int a, int b);
float OmahaShareOf(const int* four);

// Four card numbers in one word, 8 bits each.
inline uint32_t PackFour(const int* four) {
  return uint32_t(four[0]) | uint32_t(four[1]) << 8 | uint32_t(four[2]) << 16 | uint32_t(four[3]) << 24;
}
inline void UnpackFour(uint32_t packed, int* four) {
  for (int k = 0; k < 4; ++k) four[k] = int((packed >> (8 * k)) & 0xFFu);
}
// Every set of four Omaha cards (270,725), packed, the best first by OmahaShareOf; and how many
// from the start have a share of at most `keep` (exactly those for which OmahaShareOf <= keep).
const uint32_t* OmahaHandsByShare();
size_t OmahaHandsWithin(float keep);

}  // namespace trialdeal
