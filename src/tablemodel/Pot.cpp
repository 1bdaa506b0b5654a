#include "tablemodel/Pot.h"

#include <algorithm>

Pot::Pot() { markerSprite.Setup("Dealer", 32, 32, 4, 1, 0.0f, false); }

namespace {

// Uncapped pots sort after every capped one.
bool CapsBefore(const SidePot& a, const SidePot& b) { return a.cap != 0 && (b.cap == 0 || a.cap < b.cap); }

}  // namespace

// A capped pot holds the slice of every seat's round bet between the cap below it and its own
// cap, so an all-in seat can win from each other seat exactly as much as it put in itself.
void Pot::Add(int32_t seat, int32_t amount) {
  recentlyAdded += amount;
  addTimer.Start(1.0);
  Collect(seat, amount);
}

void Pot::Collect(int32_t seat, int32_t amount) {
  total += amount;
  if (amount > 0) roundChips.push_back({seat, amount});
  Slice(seat, amount);
}

void Pot::Slice(int32_t seat, int32_t amount) {
  int32_t level = 0;
  for (SidePot& side : sidePots) {
    if (side.closed || amount <= 0) continue;
    const int32_t slice = side.cap == 0 ? amount : std::min(amount, side.cap - level);
    if (side.cap != 0) level = std::max(level, side.cap);
    if (slice <= 0) continue;
    side.contributors.push_back(seat);
    side.amount += slice;
    amount -= slice;
  }
  if (amount <= 0) return;
  AddSidePot(0);
  sidePots.back().amount += amount;
  sidePots.back().contributors.push_back(seat);
}

void Pot::AddSidePot(int32_t cap) {
  SidePot side;
  side.cap = cap;
  sidePots.push_back(side);
  std::stable_sort(sidePots.begin(), sidePots.end(), CapsBefore);
  if (cap != 0 && !roundChips.empty()) SliceRoundAgain();
}

// A seat that folded before an all-in must pay into the all-in's pot up to its cap like every
// other seat; otherwise its chips stay in a pot that the all-in seat cannot win. The open pots
// hold only this round's chips, so they are emptied and the chips laid in again.
void Pot::SliceRoundAgain() {
  std::erase_if(sidePots, [](const SidePot& side) { return !side.closed && side.cap == 0; });
  for (SidePot& side : sidePots) {
    if (side.closed) continue;
    side.amount = 0;
    side.contributors.clear();
  }
  for (const Contribution& chip : roundChips) Slice(chip.seat, chip.amount);
}

void Pot::CloseAll() {
  for (SidePot& side : sidePots) side.closed = true;
  roundChips.clear();
}

void Pot::Reset() {
  total = 0;
  awarding = false;
  sidePots.clear();
  roundChips.clear();
}

int32_t Pot::TakeLast(std::vector<int32_t>& contributors) {
  awardTimer.Start(1.0);
  awarding = true;
  if (sidePots.empty()) return -1;
  contributors = sidePots.back().contributors;
  int32_t amount = sidePots.back().amount;
  sidePots.pop_back();
  return amount;
}

int32_t Pot::Unawarded() const {
  int32_t sum = 0;
  for (const SidePot& side : sidePots) sum += side.amount;
  return sum;
}
