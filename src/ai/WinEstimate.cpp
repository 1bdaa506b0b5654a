#include "ai/WinEstimate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "ai/OmahaTwoAndThree.h"
#include "ai/SimulationDeck.h"
#include "base/Log.h"
#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"
#include "cards/PlayerHand.h"

namespace {

constexpr int StudSlots = 7;
constexpr int TrialBlock = 250; // trials dealt at a time, then evaluated
constexpr int MaxOpponentsKeyed = 7;  // the most opponents at a table of eight

// The cards of a block of trials, dealt in one go as places of the deck; made once per estimate.
class TrialCards {
 public:
  explicit TrialCards(size_t perTrial) : perTrial(perTrial), places(perTrial * TrialBlock) {}
  // Deals the next block, at most `left` trials; returns how many.
  int Deal(SimulationDeck& deck, int left) {
    const int count = std::min(left, TrialBlock);
    deck.DealPlaces(places.data(), uint32_t(perTrial), uint32_t(count));
    return count;
  }
  const uint8_t* Of(int trial) const { return places.data() + size_t(trial) * perTrial; }

 private:
  size_t perTrial;
  std::vector<uint8_t> places;
};

// The card bit and the evaluator's key of each place of the deck, NoPlace included (it adds
// nothing).
struct PlaceCards {
  explicit PlaceCards(const SimulationDeck& deck) {
    for (uint32_t place = 0; place <= SimulationDeck::NoPlace; ++place) {
      const uint8_t number = deck.NumberAt(uint8_t(place));
      bit[place] = SimulationDeck::BitOf(number);
      key[place] = handeval::CardKeys[number];
    }
  }
  HandKey With(HandKey hand, uint8_t place) const { return {hand.key + key[place], hand.bits | bit[place]}; }

  std::array<uint64_t, SimulationDeck::NoPlace + 1> bit;
  std::array<uint64_t, SimulationDeck::NoPlace + 1> key;
};

// One seven-card Stud hand as the evaluator's card bits, 0 for an empty slot.
using StudHand = std::array<uint64_t, StudSlots>;

uint64_t BitOf(const Card& card) { return IsRealCard(card) ? CardBit(card.rank, card.suit) : 0; }

// A drawn card joins a mask the way HandMask::Add takes a card: a blank adds nothing.
void AddBit(HandMask& mask, uint64_t bit) {
  mask.bits |= bit;
  mask.count += bit != 0;
}

HandMask MaskOf(const std::vector<Card>& cards) {
  HandMask mask;
  for (const Card& card : cards) mask.Add(card);
  return mask;
}

HandMask MaskOf(const StudHand& hand) {
  HandMask mask;
  for (uint64_t bit : hand) AddBit(mask, bit);
  return mask;
}

HandMask Joined(const HandMask& a, const HandMask& b) { return {a.count + b.count, a.bits | b.bits}; }

StudHand Widened(const std::vector<Card>& cards) {
  StudHand hand{};
  for (size_t k = 0; k < cards.size() && k < StudSlots; ++k) hand[k] = BitOf(cards[k]);
  return hand;
}

SimulationDeck ReferenceDeck(const std::vector<Card>& ownCards) {
  SimulationDeck deck(Deck::ShuffledOrder());
  deck.RemoveCards(ownCards);
  return deck;
}

// The player wins a trial unless an opponent is strictly better; values are never negative, so
// this is the same as comparing with a best value that starts at 0.
// holes: two cards for each opponent.
bool NoneBetter(HandValue mine, const uint8_t* holes, int opponents, const HandMask& board, const PlaceCards& places) {
  for (int k = 0; k < opponents; ++k) {
    HandMask theirs = board;
    AddBit(theirs, places.bit[holes[2 * k]]);
    AddBit(theirs, places.bit[holes[2 * k + 1]]);
    if (EvaluateHand(theirs) > mine) return false;
  }
  return true;
}

// The same on the evaluator's card-by-card path: the board's key is made once and shared, and an
// opponent's card bits are needed only for a flush. Every opponent is evaluated: the lookups then
// overlap, where stopping at the first better hand would wait for each one and often guess its
// outcome wrong.
bool NoneBetter(HandValue mine, const uint8_t* holes, int opponents, const HandKey& board, const PlaceCards& places) {
  HandValue best = 0;
  for (int k = 0; k < opponents; ++k) {
    const uint8_t first = holes[2 * k];
    const uint8_t second = holes[2 * k + 1];
    HandKey theirs{board.key + places.key[first] + places.key[second], 0};
    if (theirs.key & handeval::FlushBits) [[unlikely]]
      theirs.bits = board.bits | places.bit[first] | places.bit[second];
    best = std::max(best, EvaluateHandKey(theirs));
  }
  return best <= mine;
}

twoandthree::KeyedCard KeyedOf(uint64_t cardBit) {
  return {handeval::CardKeys[size_t(std::countr_zero(cardBit | handeval::NoCardBit))], cardBit};
}

HandKey KeyOf(uint64_t bits) {
  HandKey hand;
  for (; bits; bits &= bits - 1) hand = WithCard(hand, bits & -bits);
  return hand;
}

bool NoneBetter(HandValue mine, const std::vector<StudHand>& rivals) {
  return std::none_of(rivals.begin(), rivals.end(),
                      [&](const StudHand& rival) { return EvaluateHand(MaskOf(rival)) > mine; });
}

float Finish(Player& player, float sum, const SimulationDeck& deck, const char* name) {
  if (deck.RanOut()) Log::Warningf("%s: the simulated deals ran out of cards", name);
  player.winEstimate = sum * 0.001f;
  return player.winEstimate;
}

std::vector<Card> UpCards(const std::vector<Card>& cards) {
  const size_t first = std::min<size_t>(2, cards.size());
  const size_t end = std::min<size_t>(6, cards.size());
  return std::vector<Card>(cards.begin() + first, cards.begin() + end);
}

}  // namespace

float EstimateWinChance(Player& player, int32_t inHandCount, const GameParams& params) {
  const bool omaha = params.kind == OmahaKind;
  const float weight = omaha ? 0.8f : 1.0f;
  SimulationDeck deck = ReferenceDeck(player.cards);
  deck.RemoveCards(player.boardCards);

  const bool twoAndThree = omaha && CardRoomRules(params);
  const HandMask own = MaskOf(omaha ? BestOmahaPair(player.cards, player.boardCards,
                                                    twoAndThree ? OmahaHandRule::ExactlyTwo : OmahaHandRule::House)
                                    : player.cards);
  const HandMask dealtBoard = MaskOf(player.boardCards);
  const int64_t held = int64_t(player.cards.size()) + int64_t(player.boardCards.size());
  const int toDraw = int(std::max<int64_t>(7 - held, 0));
  const int opponents = std::max(inHandCount - 1, 0);
  TrialCards trials(2 * size_t(opponents) + size_t(toDraw));
  const PlaceCards places(deck);

  // The fast path needs hands of at most seven distinct cards: when every card held was found in
  // the deck and left out, they are real and distinct and no draw repeats one of them.
  const int boardCount = dealtBoard.count + toDraw;
  const bool keyed = PrepareHandEvaluator() && deck.Size() + held == 52 && std::max(own.count, 2) + boardCount <= 7;
  float sum = 0;
  if (keyed && twoAndThree && own.count == 2) {
    // Card-room Omaha: the pair and every opponent's two cards take exactly three board cards. The
    // board is drawn only before the flop (three cards, where every pair takes them all); later
    // it is the board seen, one for the whole estimate.
    const twoandthree::KeyedCard mine[2] = {KeyedOf(own.bits & (0 - own.bits)), KeyedOf(own.bits & (own.bits - 1))};
    std::vector<twoandthree::KeyedCard> dealt;
    for (uint64_t bits = dealtBoard.bits; bits; bits &= bits - 1) dealt.push_back(KeyedOf(bits & (0 - bits)));
    twoandthree::Board seen(dealt.data(), int(dealt.size()));
    // A board of four or five cards seen is the board of every trial.
    std::optional<twoandthree::FixedBoard> fixed;
    if (toDraw == 0 && dealt.size() > 3) fixed.emplace(dealt.data(), int(dealt.size()));
    const HandValue mineFixed = fixed ? fixed->Of(mine[0], mine[1]) : 0;
    // The rank place (rank - 2) and suit of every place of the deck; no card counts as a two.
    std::array<uint8_t, SimulationDeck::NoPlace + 1> rankAt{};
    std::array<bool, SimulationDeck::NoPlace + 1> inFlushSuit{};
    for (size_t place = 0; place < rankAt.size() && fixed; ++place) {
      const int index = std::countr_zero(places.bit[place] | handeval::NoCardBit);
      rankAt[place] = uint8_t(index < 63 ? index % 16 - 2 : 0);
      inFlushSuit[place] = index < 63 && index / 16 == fixed->FlushSuit();
    }
    for (int first = 0; first < EstimateTrials; first += TrialBlock) {
      const int count = trials.Deal(deck, EstimateTrials - first);
      for (int trial = 0; trial < count; ++trial) {
        const uint8_t* holes = trials.Of(trial);
        if (fixed) {
          // Every opponent is looked up, as on the house rule's path, so the reads overlap.
          HandValue best = 0;
          for (int k = 0; k < opponents; ++k) {
            const uint8_t a = holes[2 * k], b = holes[2 * k + 1];
            best = std::max(best, fixed->Of(rankAt[a], inFlushSuit[a], rankAt[b], inFlushSuit[b]));
          }
          if (best <= mineFixed) sum += weight;
          continue;
        }
        std::optional<twoandthree::Board> fresh;
        if (toDraw > 0) {
          twoandthree::KeyedCard drawn[5];
          int boardCards = 0;
          for (const twoandthree::KeyedCard& card : dealt) drawn[boardCards++] = card;
          for (int k = 0; k < toDraw && boardCards < 5; ++k)
            drawn[boardCards++] = {places.key[holes[2 * opponents + k]], places.bit[holes[2 * opponents + k]]};
          fresh.emplace(drawn, boardCards);
        }
        twoandthree::Board& board = fresh ? *fresh : seen;
        // Every hand's value with the whole board first, the lookups overlapping; only the hands
        // that would beat the player's by it are looked at more closely.
        twoandthree::KeyedCard theirs[2 * MaxOpponentsKeyed];
        twoandthree::Board::Pair pairs[MaxOpponentsKeyed];
        const int rivals = std::min(opponents, MaxOpponentsKeyed);
        for (int k = 0; k < rivals; ++k) {
          theirs[2 * k] = {places.key[holes[2 * k]], places.bit[holes[2 * k]]};
          theirs[2 * k + 1] = {places.key[holes[2 * k + 1]], places.bit[holes[2 * k + 1]]};
          board.Pairs(theirs + 2 * k, 2, pairs + k);
        }
        const HandValue value = board.Best(mine, 2);
        bool won = true;
        for (int k = 0; k < rivals && won; ++k)
          won = pairs[k].whole <= value || board.Resolve(pairs + k, 1, theirs + 2 * k, value) <= value;
        if (won) sum += weight;
      }
    }
    return Finish(player, sum, deck, "EstimateWinChance");
  }
  if (keyed) {
    const HandKey ownKey = KeyOf(own.bits);
    const HandKey dealtKey = KeyOf(dealtBoard.bits);
    for (int first = 0; first < EstimateTrials; first += TrialBlock) {
      const int count = trials.Deal(deck, EstimateTrials - first);
      for (int trial = 0; trial < count; ++trial) {
        const uint8_t* holes = trials.Of(trial);
        HandKey board = dealtKey;
        for (int k = 0; k < toDraw; ++k) board = places.With(board, holes[2 * opponents + k]);
        if (opponents == 0 || NoneBetter(EvaluateHandKey(Joined(ownKey, board)), holes, opponents, board, places))
          sum += weight;
      }
    }
    return Finish(player, sum, deck, "EstimateWinChance");
  }
  for (int first = 0; first < EstimateTrials; first += TrialBlock) {
    const int count = trials.Deal(deck, EstimateTrials - first);
    for (int trial = 0; trial < count; ++trial) {
      const uint8_t* holes = trials.Of(trial);
      HandMask board = dealtBoard;
      for (int k = 0; k < toDraw; ++k) AddBit(board, places.bit[holes[2 * opponents + k]]);
      if (opponents == 0 || NoneBetter(EvaluateHand(Joined(own, board)), holes, opponents, board, places))
        sum += weight;
    }
  }
  return Finish(player, sum, deck, "EstimateWinChance");
}

float EstimateWinChanceStud(Player& player, const std::vector<Player>& players, int32_t index) {
  SimulationDeck deck = ReferenceDeck(player.cards);
  StudHand mine = Widened(player.cards);
  std::vector<StudHand> rivals;
  for (size_t k = 0; k < players.size(); ++k) {
    if (int64_t(k) == index || players[k].folded) continue;
    rivals.push_back(Widened(players[k].cards));
    deck.RemoveCards(UpCards(players[k].cards));
  }
  const int held = int(std::min<size_t>(player.cards.size(), StudSlots));
  const int shared = std::max(StudSlots - 1 - held, 0);
  TrialCards trials(3 * rivals.size() + (held < StudSlots ? 1 : 0) + size_t(shared));
  const PlaceCards places(deck);

  float sum = 0;
  for (int first = 0; first < EstimateTrials; first += TrialBlock) {
    const int count = trials.Deal(deck, EstimateTrials - first);
    for (int trial = 0; trial < count; ++trial) {
      const uint8_t* place = trials.Of(trial);
      for (StudHand& rival : rivals) {
        rival[0] = places.bit[*place++];
        rival[1] = places.bit[*place++];
        rival[6] = places.bit[*place++];
      }
      if (held < StudSlots) mine[6] = places.bit[*place++];
      for (int slot = held; slot < StudSlots - 1; ++slot) {
        const uint64_t card = places.bit[*place++];
        mine[size_t(slot)] = card;
        for (StudHand& rival : rivals) rival[size_t(slot)] = card;
      }
      if (rivals.empty() || NoneBetter(EvaluateHand(MaskOf(mine)), rivals)) sum += 1.0f;
    }
  }
  return Finish(player, sum, deck, "EstimateWinChanceStud");
}
