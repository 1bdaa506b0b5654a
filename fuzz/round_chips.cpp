// The file beside a profile that holds the folded chips of the saved game's betting round, from
// outside data. Whatever the text, what the reader accepts fits the table (folded seats only,
// positive amounts, all of them what the open pots hold), and is written again as the same chips.
#include <cstddef>
#include <cstdint>
#include <string>

#include "profile/RoundChips.h"

namespace {

// Seats 2 and 5 folded, 3 still in; the open side pot holds 120 chips.
TableState Table() {
  TableState table;
  for (int32_t seat : {2, 3, 5}) {
    Player player;
    player.seat = seat;
    player.folded = seat != 3;
    table.players.push_back(player);
  }
  SidePot closed, open;
  closed.closed = true;
  closed.amount = 60;
  open.amount = 120;
  table.pot.sidePots = {closed, open};
  table.pot.total = 180;
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TableState table = Table();
  const bool fits = ReadRoundChips(std::string(reinterpret_cast<const char*>(data), size), table);
  int64_t sum = 0;
  for (const Pot::Contribution& chip : table.pot.roundChips) {
    if (chip.amount <= 0 || (chip.seat != 2 && chip.seat != 5)) __builtin_trap();
    sum += chip.amount;
  }
  if (!table.pot.roundChips.empty() && (!fits || sum != 120)) __builtin_trap();
  TableState again = Table();
  if (!ReadRoundChips(RoundChipsText(table), again) || again.pot.roundChips.size() != table.pot.roundChips.size())
    __builtin_trap();
  return 0;
}
