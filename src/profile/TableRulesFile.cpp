#include "profile/TableRulesFile.h"

#include <cstdlib>
#include <sstream>

#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "profile/SavedTable.h"

namespace {

const char RulesKey[] = "rules";
const char BettingKey[] = "betting";
const char FullRaiseKey[] = "full-raise";
const char ActedKey[] = "acted";

// A plain decimal of at most `digits` digits, optionally negative; false otherwise.
bool ParseNumber(const std::string& text, long long& value, bool mayBeNegative) {
  const size_t start = mayBeNegative && !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() <= start || text.size() > 11) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  value = std::atoll(text.c_str());
  return true;
}

bool SeatAtTable(const TableState& table, long long seat) {
  for (const Player& player : table.players)
    if (player.seat == seat) return true;
  return false;
}

// The round record of the text for `table`; false when it does not fit it.
bool ReadRound(const KeyValueFile& file, const TableState& table, RoundRecord& round) {
  long long value = 0;
  const std::string fullRaise = file.Get(FullRaiseKey).value_or("0");
  if (!ParseNumber(fullRaise, value, false) || value > MaxSavedChips) return false;
  round.fullRaise = int32_t(value);
  std::istringstream entries(file.Get(ActedKey).value_or(""));
  for (std::string entry; entries >> entry;) {
    const size_t colon = entry.find(':');
    long long seat = 0, level = 0;
    if (colon == std::string::npos || !ParseNumber(entry.substr(0, colon), seat, false) ||
        !ParseNumber(entry.substr(colon + 1), level, false))
      return false;
    if (!SeatAtTable(table, seat) || seat >= int32_t(RoundRecord::SeatSlots) || level > MaxSavedChips) return false;
    round.MarkActed(int32_t(seat), int32_t(level));
  }
  return true;
}

}  // namespace

const char* TableRulesName(TableRules rules) { return rules == TableRules::CardRoom ? "card-room" : "house"; }

bool TableRulesFromName(const std::string& name, TableRules& rules) {
  if (name == "house") rules = TableRules::House;
  else if (name == "card-room") rules = TableRules::CardRoom;
  else return false;
  return true;
}

const char* BettingName(int32_t betType) {
  return betType == PotLimitBetting ? "pot-limit" : betType == NoLimitBetting ? "no-limit" : "limit";
}

std::string TableRulesText(const GameParams& params, const TableState* savedTable, const std::string& previous) {
  KeyValueFile file = KeyValueFile::Parse(
      previous.empty() ? "# The rules of this profile's game: house or card-room, the betting, and the betting round "
                         "of the saved game\n"
                       : previous);
  file.Set(RulesKey, TableRulesName(params.rules));
  file.Set(BettingKey, BettingName(params.betType));
  const RoundRecord round = savedTable ? savedTable->round : RoundRecord();
  file.Set(FullRaiseKey, std::to_string(round.fullRaise));
  std::string acted;
  for (size_t seat = 0; seat < RoundRecord::SeatSlots; ++seat)
    if (round.actedAt[seat] != RoundRecord::NotActed)
      acted += (acted.empty() ? "" : " ") + std::to_string(seat) + ":" + std::to_string(round.actedAt[seat]);
  file.Set(ActedKey, acted);
  return file.Text();
}

bool ReadTableRules(const std::string& text, GameParams& params, TableState* savedTable) {
  const KeyValueFile file = KeyValueFile::Parse(text);
  TableRules rules = TableRules::House;
  const std::string betting = file.Get(BettingKey).value_or("");
  bool fits = TableRulesFromName(file.Get(RulesKey).value_or(""), rules);
  // The profile file keeps a pot-limit game as no limit.
  const bool potLimit = betting == "pot-limit";
  fits = fits && (potLimit ? params.betType == NoLimitBetting : betting == BettingName(params.betType));
  RoundRecord round;
  if (fits && savedTable) fits = ReadRound(file, *savedTable, round);
  if (!fits) {
    Log::Warning("The rules record beside the profile does not read; the game is played by the house rules");
    params.rules = TableRules::House;
    if (savedTable) savedTable->round = RoundRecord();
    return false;
  }
  params.rules = rules;
  if (potLimit) params.betType = PotLimitBetting;
  if (savedTable) savedTable->round = round;
  return true;
}
