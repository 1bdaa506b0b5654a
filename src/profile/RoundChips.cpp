#include "profile/RoundChips.h"

#include <cstdlib>
#include <sstream>

#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "profile/SavedTable.h"

namespace {

const char Key[] = "round-chips";

bool FoldedSeat(const TableState& table, int32_t seat) {
  for (const Player& player : table.players)
    if (player.seat == seat) return player.folded;
  return false;
}

// "seat:chips" with both numbers plain decimals; false otherwise.
bool ParseEntry(const std::string& entry, Pot::Contribution& chip) {
  const size_t colon = entry.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= entry.size() || entry.size() > 20) return false;
  for (size_t i = 0; i < entry.size(); ++i)
    if (i != colon && (entry[i] < '0' || entry[i] > '9')) return false;
  const long long seat = std::atoll(entry.substr(0, colon).c_str());
  const long long amount = std::atoll(entry.substr(colon + 1).c_str());
  if (seat > 9 || amount > MaxSavedChips) return false;
  chip.seat = int32_t(seat);
  chip.amount = int32_t(amount);
  return true;
}

}  // namespace

std::string RoundChipsText(const TableState& table, const std::string& previous) {
  std::string value;
  for (const Pot::Contribution& chip : table.pot.roundChips)
    value += (value.empty() ? "" : " ") + std::to_string(chip.seat) + ":" + std::to_string(chip.amount);
  KeyValueFile file = KeyValueFile::Parse(
      previous.empty() ? "# Chips folded into the pot in the betting round of the saved game: seat:chips, in order\n"
                       : previous);
  file.Set(Key, value);
  return file.Text();
}

bool ReadRoundChips(const std::string& text, TableState& table) {
  table.pot.roundChips.clear();
  const std::string value = KeyValueFile::Parse(text).Get(Key).value_or("");
  std::vector<Pot::Contribution> chips;
  std::istringstream entries(value);
  int64_t sum = 0;
  bool fits = true;
  for (std::string entry; fits && entries >> entry;) {
    Pot::Contribution chip;
    fits = ParseEntry(entry, chip) && chip.amount > 0 && FoldedSeat(table, chip.seat) &&
           chips.size() < size_t(MaxSavedSeats * 4);
    sum += chip.amount;
    chips.push_back(chip);
  }
  if (chips.empty()) return true;
  int64_t open = 0;
  for (const SidePot& side : table.pot.sidePots)
    if (!side.closed) open += side.amount;
  if (!fits || sum != open) {
    Log::Warning("The folded chips kept beside the saved game do not fit it; they are left out");
    return false;
  }
  table.pot.roundChips = std::move(chips);
  return true;
}
