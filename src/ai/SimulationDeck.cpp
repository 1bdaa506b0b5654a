#include "ai/SimulationDeck.h"

#include <algorithm>
#include <bit>

#include "base/Random.h"
#include "cards/HandMask.h"

namespace {

constexpr uint32_t RandomRange = uint32_t(RandomMax) + 1;

uint64_t PlaceFlag(uint32_t place) { return uint64_t(1) << place; }

}  // namespace

SimulationDeck::SimulationDeck(const Deck& deck) {
  const uint32_t count = uint32_t(std::min<size_t>(deck.Size(), Capacity));
  for (uint32_t k = 0; k < count; ++k) {
    const Card& card = deck.cards[k];
    ranks[k] = card.rank;
    suits[k] = card.suit;
    bits[k] = IsRealCard(card) ? CardBit(card.rank, card.suit) : 0;
    if (card.rank == TakenRank) takenInReference |= PlaceFlag(k);
  }
  SetSize(count);
}

void SimulationDeck::SetSize(uint32_t newSize) {
  size = newSize;
  limit = size == 0 ? 0 : RandomRange - RandomRange % size;
  // Remainder by multiplication (Lemire's method, exact for 16-bit operands); the factor wraps to
  // 0 for a size of 1, which still yields the right remainder of 0.
  modFactor = size == 0 ? 0 : uint32_t(UINT32_MAX / size + 1);
}

void SimulationDeck::RemoveCards(const std::vector<Card>& toRemove) {
  for (auto it = toRemove.rbegin(); it != toRemove.rend(); ++it) {
    uint32_t place = 0;
    while (place < size && !(ranks[place] == it->rank && suits[place] == it->suit)) ++place;
    if (place == size) break;
    for (uint32_t k = place; k + 1 < size; ++k) {
      ranks[k] = ranks[k + 1];
      suits[k] = suits[k + 1];
      bits[k] = bits[k + 1];
    }
    const uint64_t below = PlaceFlag(place) - 1;
    takenInReference = (takenInReference & below) | ((takenInReference >> 1) & ~below);
    SetSize(size - 1);
  }
}

// After 4 x size misses in a row Deck::TakeRandom counts the cards left and picks among them.
uint64_t SimulationDeck::TakeByScan() {
  const uint64_t all = size == Capacity ? ~uint64_t(0) : PlaceFlag(size) - 1;
  uint64_t left = all & ~taken;
  const uint32_t remaining = uint32_t(std::popcount(left));
  if (remaining == 0) {
    ranOut = true;
    return 0;
  }
  const uint32_t scanLimit = RandomRange - RandomRange % remaining;
  uint32_t value = uint32_t(NextRandom());
  while (value >= scanLimit) value = uint32_t(NextRandom());
  for (uint32_t pick = value % remaining; pick > 0; --pick) left &= left - 1;
  const uint32_t place = uint32_t(std::countr_zero(left));
  taken |= PlaceFlag(place);
  return bits[place];
}

// One trial the way Deck::TakeRandom deals it, attempt by attempt with its limit of misses.
void SimulationDeck::DealTrialExactly(uint64_t* out, uint32_t perTrial, RandomSequence& random) {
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
    out[dealt] = bits[place];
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

void SimulationDeck::DealTrials(uint64_t* out, uint32_t perTrial, uint32_t trials) {
  const uint32_t total = perTrial * trials;
  if (size == 0) {
    std::fill(out, out + total, 0);
    ranOut = ranOut || total > 0;
    return;
  }
  // A value's outcome is judged without branching on it: late in a trial a taken place is common
  // and unpredictable, and mispredictions would cost more than the judging. Marking the place
  // taken on every attempt changes nothing for a place already taken. Values at or above the
  // limit (no attempt, redrawn) are rare enough for a branch. A trial of fewer attempts in all
  // than the limit of misses in a row cannot have met that limit, so the quick loop counts only
  // the attempts; a trial that reaches the limit is dealt again from its start, exactly.
  const uint32_t places = size;
  const uint32_t valueLimit = limit;
  const uint32_t factor = modFactor;
  const uint64_t reference = takenInReference;
  const uint32_t attemptLimit = 4 * places;
  // The generator's state stays in registers for the loop instead of going through memory.
  RandomLookahead random(RandomState());
  for (uint32_t trial = 0; trial < trials; ++trial, out += perTrial) {
    const RandomLookahead atStart = random;
    uint64_t takenNow = reference;
    uint32_t dealt = 0;
    uint32_t attempts = 0;
    while (dealt < perTrial) {
      const uint32_t value = uint32_t(random.Next());
      if (value >= valueLimit) [[unlikely]]
        continue;
      const uint32_t place = uint32_t((uint64_t(factor * value) * places) >> 32);
      const uint32_t wasTaken = uint32_t(takenNow >> place) & 1;
      out[dealt] = bits[place];
      dealt += 1 - wasTaken;
      takenNow |= PlaceFlag(place);
      if (++attempts == attemptLimit) [[unlikely]]
        break;
    }
    if (attempts == attemptLimit) [[unlikely]] {
      RandomSequence exact(atStart.State());
      DealTrialExactly(out, perTrial, exact);
      random = RandomLookahead(exact.State());
    }
  }
  SetRandomState(random.State());
}
