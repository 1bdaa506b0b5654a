#include "handhistory/ReplayChoice.h"

#include <optional>

namespace {
std::optional<ReadHand> Chosen;
bool BackToList = false;
}  // namespace

void ChooseHandToReplay(const ReadHand& hand) { Chosen = hand; }

const ReadHand* HandToReplay() { return Chosen ? &*Chosen : nullptr; }

void ReturnToHandList() { BackToList = true; }

bool TakeReturnToHandList() {
  const bool back = BackToList;
  BackToList = false;
  return back;
}
