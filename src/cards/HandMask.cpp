#include "cards/HandMask.h"

#include "base/Log.h"

namespace {

void AddList(HandMask& mask, const std::vector<Card>& cards) {
  for (const Card& card : cards) {
    if (!IsRealCard(card)) {
      Log::Warningf("MakeHandMask: card with rank %d and suit %d left out", int(card.rank), int(card.suit));
      continue;
    }
    mask.Add(card);
  }
}

}  // namespace

HandMask MakeHandMask(const std::vector<Card>& first, const std::vector<Card>& second) {
  HandMask mask;
  AddList(mask, first);
  AddList(mask, second);
  return mask;
}
