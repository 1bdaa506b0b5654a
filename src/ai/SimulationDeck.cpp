#include "ai/SimulationDeck.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Random.h"

namespace {

constexpr uint32_t RandomRange = uint32_t(RandomMax) + 1;

uint64_t PlaceFlag(uint32_t place) { return uint64_t(1) << place; }

// A value to be redrawn stands in the stream of places as this place, which every trial counts as
// taken, so it is never dealt: the last place, used only by a deck of 64, which deals without the
// stream.
constexpr uint32_t RedrawPlace = SimulationDeck::Capacity - 1;
// Put in the stream after the last attempt a trial may make, it ends the trial's loop.
constexpr uint8_t StopPlace = SimulationDeck::Capacity;

using Lanes = uint32_t __attribute__((vector_size(16)));
using SignedLanes = int32_t __attribute__((vector_size(16)));

// The generator's numbers turned into places of the deck ahead of the deal, 16 at a time in four
// vectors of four lanes, each lane holding the state of its next number: the place is value mod
// size, or RedrawPlace for a value at or above the limit. The remainder is the value less size x q,
// q = value x magic >> shift (exact for every 15-bit value: magic is 2^shift / size rounded up,
// shift = 15 + the bit width of size - 1).
class PlaceStream {
 public:
  static constexpr uint32_t Room = 1024;
  static constexpr uint32_t Group = 16;

  PlaceStream(uint32_t state, uint32_t deckSize, uint32_t valueLimit)
      : size(int32_t(deckSize)),
        lastValue(int32_t(valueLimit) - 1),
        shift(15 + int32_t(std::bit_width(deckSize - 1))),
        magic(int32_t(((uint32_t(1) << shift) + deckSize - 1) / deckSize)) {
    Restart(state);
  }

  // The places from the first one not consumed on, at least `needed` of them (at most Room);
  // `wanted` more if the places must be made anew, to keep the numbers made and never used few.
  uint8_t* Ahead(uint32_t needed, uint32_t wanted) {
    if (end - first < needed) Refill(std::clamp(wanted, needed, Room));
    return places.data() + first;
  }
  void Consume(uint32_t count) {
    first += count;
    consumed += count;
  }
  // The generator's state after the places consumed.
  uint32_t State() const { return RandomSequence::JumpOf(consumed).From(startState); }
  // Goes on from another state, as if every place made so far had been consumed.
  void Restart(uint32_t state) {
    startState = state;
    consumed = 0;
    first = end = 0;
    uint32_t s = state;
    uint32_t byValue[Group];
    for (uint32_t& laneState : byValue) laneState = s = RandomSequence::Step(s);
    // Vector v, lane j, makes the numbers 4j + v of each group, so that the vectors' places, each
    // put in byte v of its lane, lie in memory in the order they were drawn.
    for (uint32_t v = 0; v < 4; ++v) lanes[v] = Lanes{byValue[v], byValue[4 + v], byValue[8 + v], byValue[12 + v]};
  }

 private:
  static constexpr RandomSequence::Jump GroupJump = RandomSequence::JumpOf(Group);
  // The shift that puts a place into byte v (in memory order) of a 32-bit lane.
  static constexpr int ByteShift(int v) { return 8 * (std::endian::native == std::endian::little ? v : 3 - v); }

  struct Divisor {
    int32_t size, lastValue, shift, magic;
  };

  static SignedLanes PlacesOf(Lanes& state, const Divisor& by) {
    const SignedLanes value = SignedLanes((state >> 16) & uint32_t(RandomMax));
    state = state * GroupJump.multiplier + GroupJump.increment;
    const SignedLanes place = value - ((value * by.magic) >> by.shift) * by.size;
    return place | ((value > by.lastValue) & int32_t(RedrawPlace));
  }

  void Refill(uint32_t wanted) {
    const uint32_t left = end - first;
    std::memmove(places.data(), places.data() + first, left);
    first = 0;
    // Locals, which the stores into places cannot alias.
    const Divisor by{size, lastValue, shift, magic};
    Lanes a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
    uint8_t* const out = places.data();
    uint32_t made = left;
    for (; made < wanted; made += Group) {
      const SignedLanes packed = PlacesOf(a, by) << ByteShift(0) | PlacesOf(b, by) << ByteShift(1) |
                                 PlacesOf(c, by) << ByteShift(2) | PlacesOf(d, by) << ByteShift(3);
      std::memcpy(out + made, &packed, Group);
    }
    end = made;
    lanes[0] = a, lanes[1] = b, lanes[2] = c, lanes[3] = d;
  }

  const int32_t size;
  const int32_t lastValue;
  const int32_t shift;
  const int32_t magic;
  Lanes lanes[4];
  uint32_t startState = 0;
  uint32_t consumed = 0;   // places consumed since startState
  uint32_t first = 0;      // places[first, end) are made and not consumed
  uint32_t end = 0;
  std::array<uint8_t, Room + Group> places;   // read only where made
};

}  // namespace

SimulationDeck::SimulationDeck(const Deck& deck) {
  const uint32_t count = uint32_t(std::min<size_t>(deck.Size(), Capacity));
  for (uint32_t k = 0; k < count; ++k) SetPlace(k, deck.cards[k].rank, deck.cards[k].suit);
  SetSize(count);
}

SimulationDeck::SimulationDeck(const std::array<CardIdentity, DeckSize>& order) {
  for (uint32_t k = 0; k < DeckSize; ++k) SetPlace(k, order[k].rank, order[k].suit);
  SetSize(DeckSize);
}

void SimulationDeck::SetPlace(uint32_t place, int32_t rank, int32_t suit) {
  ranks[place] = rank;
  suits[place] = suit;
  numbers[place] = IsRealCard(rank, suit) ? uint8_t(16 * suit + rank) : NoCard;
  if (rank == TakenRank) takenInReference |= PlaceFlag(place);
}

void SimulationDeck::SetSize(uint32_t newSize) {
  size = newSize;
  limit = size == 0 ? 0 : RandomRange - RandomRange % size;
  // Remainder by multiplication (Lemire's method, exact for 16-bit operands); the factor wraps to
  // 0 for a size of 1, which still yields the right remainder of 0.
  modFactor = size == 0 ? 0 : uint32_t(UINT32_MAX / size + 1);
  numbers[NoPlace] = NoCard;
}

void SimulationDeck::RemoveCards(const std::vector<Card>& toRemove) {
  for (auto it = toRemove.rbegin(); it != toRemove.rend(); ++it) {
    uint32_t place = 0;
    while (place < size && !(ranks[place] == it->rank && suits[place] == it->suit)) ++place;
    if (place == size) break;
    for (uint32_t k = place; k + 1 < size; ++k) {
      ranks[k] = ranks[k + 1];
      suits[k] = suits[k + 1];
      numbers[k] = numbers[k + 1];
    }
    const uint64_t below = PlaceFlag(place) - 1;
    takenInReference = (takenInReference & below) | ((takenInReference >> 1) & ~below);
    SetSize(size - 1);
  }
}

// After 4 x size misses in a row Deck::TakeRandom counts the cards left and picks among them.
uint8_t SimulationDeck::TakeByScan() {
  const uint64_t all = size == Capacity ? ~uint64_t(0) : PlaceFlag(size) - 1;
  uint64_t left = all & ~taken;
  const uint32_t remaining = uint32_t(std::popcount(left));
  if (remaining == 0) {
    ranOut = true;
    return NoPlace;
  }
  const uint32_t scanLimit = RandomRange - RandomRange % remaining;
  uint32_t value = uint32_t(NextRandom());
  while (value >= scanLimit) value = uint32_t(NextRandom());
  for (uint32_t pick = value % remaining; pick > 0; --pick) left &= left - 1;
  const uint32_t place = uint32_t(std::countr_zero(left));
  taken |= PlaceFlag(place);
  return uint8_t(place);
}

// One trial the way Deck::TakeRandom deals it, attempt by attempt with its limit of misses.
void SimulationDeck::DealTrialExactly(uint8_t* out, uint32_t perTrial, RandomSequence& random) {
  const uint32_t places = size;
  const uint32_t missLimit = 4 * places;
  uint64_t takenNow = takenInReference;
  uint32_t dealt = 0;
  uint32_t misses = 0;
  while (dealt < perTrial) {
    const uint32_t value = uint32_t(random.Next());
    if (value >= limit) continue;
    const uint32_t place = uint32_t((uint64_t(modFactor * value) * places) >> 32);
    const uint32_t free = uint32_t(~takenNow >> place) & 1;
    out[dealt] = uint8_t(place);
    dealt += free;
    takenNow |= PlaceFlag(place);
    misses = (misses + 1) & (free - 1);
    if (misses == missLimit) {
      taken = takenNow;
      SetRandomState(random.State());
      out[dealt++] = TakeByScan();
      random = RandomSequence(RandomState());
      takenNow = taken;
      misses = 0;
    }
  }
}

void SimulationDeck::DealPlaces(uint8_t* out, uint32_t perTrial, uint32_t trials) {
  const uint32_t total = perTrial * trials;
  if (size == 0) {
    std::fill(out, out + total, NoPlace);
    ranOut = ranOut || total > 0;
    return;
  }
  if (total == 0) return;
  const uint32_t free = size - uint32_t(std::popcount(takenInReference));
  // A deck of 64 places leaves none for the redrawn values, and in a trial of more cards than
  // the deck holds (a dry deck) every trial goes to the exact deal.
  if (size > RedrawPlace || perTrial > free) {
    RandomSequence random(RandomState());
    for (uint32_t trial = 0; trial < trials; ++trial) DealTrialExactly(out + trial * perTrial, perTrial, random);
    SetRandomState(random.State());
    return;
  }
  // The numbers are turned into places ahead (PlaceStream), so an attempt only reads its place.
  // Its outcome is judged without branching on it: late in a trial a taken place is common and
  // unpredictable, and mispredictions would cost more than the judging. Every attempt writes its
  // place where the next card goes and adds the place's flag to those dealt; the flags set count
  // the cards dealt. A place already dealt adds nothing, and neither does one that cannot be dealt
  // (taken in the reference, or standing for a redrawn value), so their attempts deal nothing.
  // A trial dealt in no more attempts in all (redrawn values counted too) than the limit of misses
  // in a row cannot have met that limit, as its last attempt dealt a card. So the quick loop only
  // stops at the limit, by StopPlace (its flag has every bit, so the count passes any trial's),
  // and a trial that reaches it is dealt again from its start, exactly.
  const uint32_t attemptLimit = 4 * size;
  std::array<uint64_t, Capacity + 1> flags{};
  for (uint32_t place = 0; place < size; ++place)
    if (!(takenInReference & PlaceFlag(place))) flags[place] = PlaceFlag(place);
  flags[StopPlace] = ~uint64_t(0);
  // The attempts a trial is expected to take, to make about as many places as the deal uses.
  float expectedAttempts = 0;
  for (uint32_t k = 0; k < perTrial; ++k) expectedAttempts += float(size) / float(free - k);
  PlaceStream stream(RandomState(), size, limit);
  for (uint32_t trial = 0; trial < trials; ++trial, out += perTrial) {
    const uint32_t wanted = uint32_t(float(trials - trial) * expectedAttempts * 1.05f) + attemptLimit + 1;
    uint8_t* const from = stream.Ahead(attemptLimit + 1, wanted);
    uint8_t* const stop = from + attemptLimit;
    const uint8_t kept = *stop;
    *stop = StopPlace;
    const uint8_t* next = from;
    uint64_t dealtFlags = 0;
    uint64_t count = 0;
    do {
      const uint32_t place = *next++;
      out[count] = uint8_t(place);
      dealtFlags |= flags[place];
      count = uint64_t(std::popcount(dealtFlags));
    } while (count < perTrial);
    *stop = kept;
    if (count != perTrial) [[unlikely]] {
      RandomSequence exact(stream.State());
      DealTrialExactly(out, perTrial, exact);
      stream.Restart(exact.State());
    } else {
      stream.Consume(uint32_t(next - from));
    }
  }
  SetRandomState(stream.State());
}

void SimulationDeck::DealTrials(uint64_t* out, uint32_t perTrial, uint32_t trials) {
  // The places are dealt into the front of the same memory and widened from the back, so that
  // no place is overwritten before it is read.
  uint8_t* const dealt = reinterpret_cast<uint8_t*>(out);
  DealPlaces(dealt, perTrial, trials);
  for (size_t k = size_t(perTrial) * trials; k-- > 0;) out[k] = BitOf(numbers[dealt[k]]);
}
