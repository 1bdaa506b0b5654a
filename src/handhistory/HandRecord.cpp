#include "handhistory/HandRecord.h"

#include <algorithm>

#include "base/ByteStream.h"
#include "base/CodePage.h"
#include "handhistory/FinishingPlaces.h"
#include "profile/StoredGameParams.h"
#include "handhistory/HandHistoryText.h"
#include "tablemodel/PlayerHandValue.h"
#include "tablemodel/TablePlaces.h"

namespace {

constexpr int StudStreets = 5;  // third to seventh

// A name the layout can carry on one line; a seat without a name is called by its seat.
std::string WrittenName(const std::string& raw, int32_t layoutSeat) {
  std::string name = Cp1251ToUtf8(raw);
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (name.empty()) name = "Player " + std::to_string(layoutSeat);
  return name;
}

std::string StudStreetName(int street) {
  static const char* const Names[StudStreets] = {"3rd", "4th", "5th", "6th", "7th"};
  return Names[std::clamp(street, 0, StudStreets - 1)];
}

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string Ordinal(size_t n) {
  const size_t tens = n % 100, ones = n % 10;
  const char* suffix = tens >= 11 && tens <= 13 ? "th" : ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

std::string Bracketed(const std::vector<Card>& cards) { return "[" + CardsText(cards) + "]"; }

std::vector<Card> Slice(const std::vector<Card>& cards, size_t from, size_t to) {
  to = std::min(to, cards.size());
  if (from >= to) return {};
  return {cards.begin() + std::ptrdiff_t(from), cards.begin() + std::ptrdiff_t(to)};
}

const Player* PlayerAt(const TableState& table, int32_t seat) {
  for (const Player& player : table.players)
    if (player.seat == seat) return &player;
  return nullptr;
}

bool Shown(const Player& player) { return !player.folded && player.cardsShown && !player.mucked && !player.cards.empty(); }

}  // namespace

HandRecord::HandRecord(const TableState& table, const GameParams& params, int64_t startedAt)
    : params_(params),
      stake_(table.stake),
      level_(StakeLevel(params, table.stake)),
      tableSeats_(PlayerCount(params)),
      startedAt_(startedAt),
      stud_(params.kind == StudKind) {
  // A table keeps the seats it started with; one that has somehow more is written as it is.
  tableSeats_ = std::max(tableSeats_, int(table.players.size()));
  for (const Player& player : table.players) {
    Seat seat;
    seat.seat = player.seat;
    seat.number = PlaceNumber(player.seat, tableSeats_);
    seat.rawName = player.name;
    seat.name = WrittenName(player.name, seat.number);
    seat.startChips = player.moneyAtHandStart;
    seat.button = !stud_ && player.dealer;
    seat.smallBlind = !stud_ && player.smallBlind;
    seat.bigBlind = !stud_ && player.bigBlind;
    seat.tableBet = player.bet;
    seats_.push_back(seat);
  }
  // Seats that are not the places of such a table (a table not made by the game) are numbered in
  // their order, so no two share a number.
  const bool places = std::all_of(table.players.begin(), table.players.end(),
                                  [&](const Player& player) { return PlaceTaken(player.seat, tableSeats_); });
  if (places) return;
  for (Seat& seat : seats_)
    seat.number = 1 + int32_t(std::count_if(seats_.begin(), seats_.end(), [&](const Seat& other) { return other.seat < seat.seat; }));
}

HandRecord::Seat* HandRecord::Find(int32_t seat) {
  for (Seat& s : seats_)
    if (s.seat == seat) return &s;
  return nullptr;
}

const HandRecord::Seat* HandRecord::Find(int32_t seat) const {
  for (const Seat& s : seats_)
    if (s.seat == seat) return &s;
  return nullptr;
}

int32_t HandRecord::HighestStreetBet() const {
  int32_t highest = 0;
  for (const Seat& s : seats_) highest = std::max(highest, s.street);
  return highest;
}

void HandRecord::Posted(const Player& player, ForcedBet bet) {
  Seat* seat = Find(player.seat);
  if (!seat) return;
  const int32_t added = player.bet - seat->tableBet;
  seat->tableBet = player.bet;
  if (added <= 0) return;
  seat->putIn += added;
  if (bet != ForcedBet::Ante) {
    seat->street += added;
    seat->bet = true;
  }
  static const char* const Verbs[] = {"posts small blind", "posts big blind", "posts the ante", "brings in for"};
  std::string line = seat->name + ": " + Verbs[int(bet)] + " " + Chips(added);
  line += player.money == 0 ? " and is all-in\n" : "\n";
  if (bet == ForcedBet::Ante) {
    antes_.push_back({seat->seat, line});
    return;
  }
  WriteAntes();
  body_ += line;
}

// The table takes the antes in the order of the hand; the layout lists them in seat order.
void HandRecord::WriteAntes() {
  std::stable_sort(antes_.begin(), antes_.end(), [](const Ante& a, const Ante& b) { return a.seat < b.seat; });
  for (const Ante& ante : antes_) body_ += ante.line;
  antes_.clear();
}

void HandRecord::StreetDealt(const TableState& table) {
  WriteAntes();
  if (streetMarked_) ++street_;
  streetMarked_ = true;
  if (stud_)
    WriteStudStreet(table);
  else
    WriteBoardStreet(table);
}

void HandRecord::WriteBoardStreet(const TableState& table) {
  const std::vector<Card>& board = table.board.cards;
  switch (street_) {
    case 0: {
      body_ += "*** HOLE CARDS ***\n";
      const Player* human = PlayerAt(table, HumanSeat);
      const Seat* seat = Find(HumanSeat);
      if (human && seat && !human->folded && !human->cards.empty())
        body_ += "Dealt to " + seat->name + " " + Bracketed(human->cards) + "\n";
      break;
    }
    case 1: body_ += "*** FLOP *** " + Bracketed(Slice(board, 0, 3)) + "\n"; break;
    case 2: body_ += "*** TURN *** " + Bracketed(Slice(board, 0, 3)) + " " + Bracketed(Slice(board, 3, 4)) + "\n"; break;
    default: body_ += "*** RIVER *** " + Bracketed(Slice(board, 0, 4)) + " " + Bracketed(Slice(board, 4, 5)) + "\n"; break;
  }
}

// Third street shows the human's three cards and every other seat's up card; the next three
// streets add one up card each, the last one a card only the human sees. When the deck could not
// give everyone a seventh card, the one card dealt face up to the middle is in the marker.
void HandRecord::WriteStudStreet(const TableState& table) {
  if (street_ < StudStreets - 1)
    body_ += "*** " + StudStreetName(street_) + " STREET ***\n";
  else if (!table.board.cards.empty())
    body_ += "*** RIVER *** " + Bracketed(table.board.cards) + "\n";
  else
    body_ += "*** RIVER ***\n";
  const size_t ownCards = size_t(street_) + 3;
  for (const Seat* seat : InSeatOrder()) {
    const Player* player = PlayerAt(table, seat->seat);
    if (!player || player->folded || player->cards.size() != ownCards) continue;
    const std::vector<Card>& cards = player->cards;
    std::string dealt;
    if (player->IsHuman())
      dealt = street_ == 0 ? Bracketed(cards) : Bracketed(Slice(cards, 0, ownCards - 1)) + " " +
                                                    Bracketed(Slice(cards, ownCards - 1, ownCards));
    else if (street_ == 0)
      dealt = Bracketed(Slice(cards, 2, 3));
    else if (street_ < StudStreets - 1)
      dealt = Bracketed(Slice(cards, 2, ownCards - 1)) + " " + Bracketed(Slice(cards, ownCards - 1, ownCards));
    if (!dealt.empty()) body_ += "Dealt to " + seat->name + " " + dealt + "\n";
  }
}

// The verb follows from the chips: nothing put in is a check, up to the highest bet of the street
// a call, above it a bet when nobody had bet yet and a raise otherwise.
void HandRecord::Acted(const Player& player) {
  Seat* seat = Find(player.seat);
  if (!seat) return;
  WriteAntes();
  lastActionStreet_ = street_;
  if (player.folded) {
    seat->folded = true;
    seat->foldedOn = street_;
    body_ += seat->name + ": folds\n";
    return;
  }
  const int32_t added = std::max(0, player.bet - seat->tableBet);
  seat->tableBet = player.bet;
  if (added == 0) {
    body_ += seat->name + ": checks\n";
    return;
  }
  const int32_t highest = HighestStreetBet();
  const int32_t total = seat->street + added;
  std::string line = seat->name + ": ";
  if (total <= highest) {
    line += "calls " + Chips(added);
  } else {
    line += highest == 0 ? "bets " + Chips(added) : "raises " + Chips(total - highest) + " to " + Chips(total);
    aggressor_ = seat->seat;
    aggressorStreet_ = street_;
  }
  seat->street = total;
  seat->putIn += added;
  seat->bet = true;
  body_ += line + (player.money == 0 ? " and is all-in\n" : "\n");
}

void HandRecord::BetsCollected() {
  WriteAntes();
  Seat* top = nullptr;
  int32_t second = 0;
  for (Seat& seat : seats_) {
    if (!top || seat.street > top->street) {
      if (top) second = std::max(second, top->street);
      top = &seat;
    } else {
      second = std::max(second, seat.street);
    }
  }
  // A walk where nobody else put in a chip (heads-up, where only the big blind is posted): real
  // files give no chip back then, and the big blind collects the pot of its own blind.
  bool othersPutIn = false;
  for (const Seat& seat : seats_) othersPutIn = othersPutIn || (&seat != top && seat.putIn > 0);
  if (top && top->street > second && othersPutIn) {
    const int32_t uncalled = top->street - second;
    top->returned += uncalled;
    body_ += "Uncalled bet (" + Chips(uncalled) + ") returned to " + top->name + "\n";
  }
  for (Seat& seat : seats_) seat.street = seat.tableBet = 0;
}

void HandRecord::PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips) {
  std::vector<int32_t> sorted = eligible;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  shares_.push_back({sorted, seat, chips});
}

// The table's pots joined by the seats that could win them (pots of several rounds with the same
// contenders are one pot of the layout), the returned chips taken out of the pots that only
// their owner could win, from the widest pot (the main pot) to the narrowest.
std::vector<HandRecord::PotTotal> HandRecord::Pots() const {
  std::vector<Share> shares = shares_;
  for (const Seat& seat : seats_) {
    int64_t toReturn = seat.returned;
    for (Share& share : shares) {
      if (toReturn == 0) break;
      if (share.seat != seat.seat || share.eligible != std::vector<int32_t>{seat.seat}) continue;
      const int64_t taken = std::min(toReturn, share.chips);
      share.chips -= taken;
      toReturn -= taken;
    }
  }
  std::vector<PotTotal> pots;
  for (const Share& share : shares) {
    if (share.chips <= 0) continue;
    auto pot = std::find_if(pots.begin(), pots.end(), [&](const PotTotal& p) { return p.eligible == share.eligible; });
    if (pot == pots.end()) pot = pots.insert(pots.end(), PotTotal{share.eligible, {}, 0});
    auto same = std::find_if(pot->shares.begin(), pot->shares.end(), [&](const Share& s) { return s.seat == share.seat; });
    if (same == pot->shares.end())
      pot->shares.push_back(share);
    else
      same->chips += share.chips;
    pot->amount += share.chips;
  }
  std::stable_sort(pots.begin(), pots.end(),
                   [](const PotTotal& a, const PotTotal& b) { return a.eligible.size() > b.eligible.size(); });
  return pots;
}

// The seats still in the hand in the order of the last street, from the last seat that bet or
// raised on the last street anyone acted on.
std::vector<int32_t> HandRecord::ShowingOrder(const TableState& table) const {
  std::vector<int32_t> order;
  if (!showOrder_.empty()) {
    for (int32_t seat : showOrder_) {
      const Player* player = PlayerAt(table, seat);
      if (player && !player->folded && Find(seat)) order.push_back(seat);
    }
    return order;
  }
  for (const Player& player : table.players)
    if (!player.folded && Find(player.seat)) order.push_back(player.seat);
  auto first = std::find(order.begin(), order.end(), aggressor_);
  if (aggressorStreet_ == lastActionStreet_ && first != order.end()) std::rotate(order.begin(), first, order.end());
  return order;
}

std::string HandRecord::Shows(const Player& player, HandValue bestBefore) const {
  const HandValue value = PlayerHandValue(player, params_.kind, OmahaRuleOf(params_));
  return Find(player.seat)->name + ": shows " + Bracketed(player.cards) + " (" + EnglishHandName(value) +
         KickerText(value, bestBefore) + ")\n";
}

// A sit-and-go: the tournament's buy-in is the start money every seat paid (no fee), its one
// table is table 1, and the level counts the doublings of the stake.
std::string HandRecord::Finish(const TableState& table, int64_t handNumber, int64_t tournament) const {
  std::string text = "PokerStars Hand #" + std::to_string(handNumber) + ": Tournament #" + std::to_string(tournament) +
                     ", " + Chips(StartMoney(params_)) + "+0 " + GameName(params_) + " - Level " + RomanNumeral(level_) +
                     " (" + StakesText(params_, stake_) + ") - " + EasternTime(startedAt_) + " ET\n";
  text += "Table '" + std::to_string(tournament) + " 1' " + std::to_string(tableSeats_) + "-max";
  for (const Seat& seat : seats_)
    if (seat.button) text += " Seat #" + std::to_string(seat.number) + " is the button";
  text += "\n";
  for (const Seat* seat : InSeatOrder())
    text += "Seat " + std::to_string(seat->number) + ": " + seat->name + " (" + Chips(seat->startChips) + " in chips)\n";
  const std::vector<PotTotal> pots = Pots();
  return text + body_ + Showdown(table, pots) + Finishes(table) + Summary(table, pots);
}

// Seats that lost their last chip in the hand take the places below those still in the game, by
// their stacks at the start of the hand; the last seat with chips wins every seat's buy-in.
std::string HandRecord::Finishes(const TableState& table) const {
  std::vector<const Seat*> broke;
  std::vector<int64_t> brokeStacks;
  const Seat* last = nullptr;
  int withChips = 0;
  for (const Seat* seat : InSeatOrder()) {
    const Player* player = PlayerAt(table, seat->seat);
    if (!player) continue;
    if (player->money > 0) {
      ++withChips;
      last = seat;
    } else {
      broke.push_back(seat);
      brokeStacks.push_back(seat->startChips);
    }
  }
  std::string text;
  const std::vector<int> places = BustPlaces(int(seats_.size() - broke.size()), brokeStacks);
  for (size_t i = 0; i < broke.size(); ++i)
    text += broke[i]->name + " finished the tournament in " + Ordinal(size_t(places[i])) + " place\n";
  if (withChips == 1 && !broke.empty())
    text += last->name + " wins the tournament and receives " + Chips(int64_t(StartMoney(params_)) * PlayerCount(params_)) +
            " - congratulations!\n";
  return text;
}

std::vector<const HandRecord::Seat*> HandRecord::InSeatOrder() const {
  std::vector<const Seat*> inSeatOrder;
  for (const Seat& seat : seats_) inSeatOrder.push_back(&seat);
  std::sort(inSeatOrder.begin(), inSeatOrder.end(), [](const Seat* a, const Seat* b) { return a->seat < b->seat; });
  return inSeatOrder;
}

// With more than one seat left: the shows (or mucks) in the order the table turned the hands
// over, then the collections pot by pot from the narrowest side pot to the main pot. With one
// seat left: its collection and whether it showed.
std::string HandRecord::Showdown(const TableState& table, const std::vector<PotTotal>& pots) const {
  auto potName = [&](size_t i) -> std::string {
    if (pots.size() == 1) return "pot";
    if (i == 0) return "main pot";
    return pots.size() == 2 ? "side pot" : "side pot-" + std::to_string(i);
  };
  const std::vector<int32_t> order = ShowingOrder(table);
  std::string text;
  auto collect = [&](size_t i) {
    for (int32_t seat : order)
      for (const Share& share : pots[i].shares)
        if (share.seat == seat) text += Find(seat)->name + " collected " + Chips(share.chips) + " from " + potName(i) + "\n";
  };
  if (order.size() <= 1) {
    for (size_t i = 0; i < pots.size(); ++i) collect(i);
    for (int32_t seat : order) {
      const Player* player = PlayerAt(table, seat);
      text += Shown(*player) ? Shows(*player, 0) : Find(seat)->name + ": doesn't show hand\n";
    }
    return text;
  }
  text += "*** SHOW DOWN ***\n";
  HandValue best = 0;  // the best hand shown so far, which the kickers of the next are told against
  for (int32_t seat : order) {
    const Player* player = PlayerAt(table, seat);
    if (!Shown(*player)) {
      text += Find(seat)->name + ": mucks hand\n";
      continue;
    }
    text += Shows(*player, best);
    best = std::max(best, PlayerHandValue(*player, params_.kind, OmahaRuleOf(params_)));
  }
  for (size_t i = pots.size(); i-- > 0;) collect(i);
  return text;
}

std::string HandRecord::Summary(const TableState& table, const std::vector<PotTotal>& pots) const {
  int64_t total = 0;
  for (const Seat& seat : seats_) total += seat.putIn - seat.returned;
  std::string text = "*** SUMMARY ***\nTotal pot " + Chips(total);
  if (pots.size() > 1) {
    text += " Main pot " + Chips(pots[0].amount) + ".";
    for (size_t i = 1; i < pots.size(); ++i)
      text += (pots.size() == 2 ? " Side pot " : " Side pot-" + std::to_string(i) + " ") + Chips(pots[i].amount) + ".";
  }
  text += " | Rake 0\n";
  if (!table.board.cards.empty()) text += "Board " + Bracketed(table.board.cards) + "\n";
  size_t inHand = 0;
  for (const Player& player : table.players) inHand += !player.folded && Find(player.seat);
  for (const Seat* seat : InSeatOrder()) {
    int64_t won = 0;
    for (const PotTotal& pot : pots)
      for (const Share& share : pot.shares)
        if (share.seat == seat->seat) won += share.chips;
    text += "Seat " + std::to_string(seat->number) + ": " + seat->name;
    if (seat->button) text += " (button)";
    if (seat->smallBlind) text += " (small blind)";
    if (seat->bigBlind) text += " (big blind)";
    text += " " + SeatResult(*seat, PlayerAt(table, seat->seat), inHand > 1, won) + "\n";
  }
  return text;
}

std::string HandRecord::SeatResult(const Seat& seat, const Player* player, bool contested, int64_t won) const {
  if (seat.folded || !player || player->folded) {
    std::string result;
    if (stud_)
      result = seat.foldedOn >= StudStreets - 1 ? "folded on the River"
                                                : "folded on the " + StudStreetName(seat.foldedOn) + " Street";
    else
      result = seat.foldedOn == 0 ? "folded before Flop"
                                  : std::string("folded on the ") + (seat.foldedOn == 1 ? "Flop" : seat.foldedOn == 2 ? "Turn" : "River");
    return seat.bet ? result : result + " (didn't bet)";
  }
  if (contested && Shown(*player)) {
    const std::string cards = "showed " + Bracketed(player->cards);
    const std::string name = EnglishHandName(PlayerHandValue(*player, params_.kind, OmahaRuleOf(params_)));
    return won > 0 ? cards + " and won (" + Chips(won) + ") with " + name : cards + " and lost with " + name;
  }
  if (contested && won == 0) return "mucked";
  return "collected (" + Chips(won) + ")";
}

bool HandRecord::SameHandAs(const TableState& table) const {
  if (table.players.size() != seats_.size()) return false;
  for (const Player& player : table.players) {
    const Seat* seat = Find(player.seat);
    if (!seat || seat->rawName != player.name || seat->startChips != player.moneyAtHandStart) return false;
  }
  return true;
}

namespace {

constexpr uint32_t RecordFormat = 1;
constexpr size_t MaxStoredText = 1 << 20;
constexpr uint32_t MaxStoredSeats = 8;
constexpr uint32_t MaxStoredShares = 64;

void WriteText(ByteWriter& out, const std::string& text) {
  out.U32(uint32_t(text.size()));
  out.Bytes(text.data(), text.size());
}

std::string ReadText(ByteReader& in) {
  const uint32_t size = in.U32();
  if (size > MaxStoredText || size > in.Remaining()) {
    in.Fail();
    return {};
  }
  std::string text(size, '\0');
  in.Bytes(text.data(), size);
  return text;
}

void WriteSeats(ByteWriter& out, const std::vector<int32_t>& seats) {
  out.U32(uint32_t(seats.size()));
  for (int32_t seat : seats) out.I32(seat);
}

std::vector<int32_t> ReadSeats(ByteReader& in) {
  const uint32_t count = in.U32();
  if (count > MaxStoredSeats + 1) {
    in.Fail();
    return {};
  }
  std::vector<int32_t> seats(count);
  for (int32_t& seat : seats) seat = in.I32();
  return seats;
}

}  // namespace

void HandRecord::Write(ByteWriter& out) const {
  out.U32(RecordFormat);
  WriteGameParams(out, params_);
  out.I32(stake_);
  out.I32(level_);
  out.I32(tableSeats_);
  out.U64(uint64_t(startedAt_));
  out.Bool(stud_);
  out.U32(uint32_t(seats_.size()));
  for (const Seat& seat : seats_) {
    out.I32(seat.seat);
    out.I32(seat.number);
    WriteText(out, seat.rawName);
    WriteText(out, seat.name);
    out.I32(seat.startChips);
    out.Bool(seat.button);
    out.Bool(seat.smallBlind);
    out.Bool(seat.bigBlind);
    out.I32(seat.tableBet);
    out.I32(seat.street);
    out.U64(uint64_t(seat.putIn));
    out.Bool(seat.bet);
    out.U64(uint64_t(seat.returned));
    out.Bool(seat.folded);
    out.I32(seat.foldedOn);
  }
  WriteText(out, body_);
  out.U32(uint32_t(antes_.size()));
  for (const Ante& ante : antes_) {
    out.I32(ante.seat);
    WriteText(out, ante.line);
  }
  out.I32(street_);
  out.Bool(streetMarked_);
  out.I32(aggressor_);
  out.I32(aggressorStreet_);
  out.I32(lastActionStreet_);
  out.U32(uint32_t(shares_.size()));
  for (const Share& share : shares_) {
    WriteSeats(out, share.eligible);
    out.I32(share.seat);
    out.U64(uint64_t(share.chips));
  }
}

std::optional<HandRecord> HandRecord::Read(ByteReader& in) {
  HandRecord record;
  if (in.U32() != RecordFormat) return std::nullopt;
  ReadGameParams(in, record.params_);
  record.stake_ = in.I32();
  record.level_ = in.I32();
  record.tableSeats_ = in.I32();
  record.startedAt_ = int64_t(in.U64());
  record.stud_ = in.Bool();
  const uint32_t seats = in.U32();
  if (in.Failed() || seats > MaxStoredSeats || record.tableSeats_ < 0 || record.tableSeats_ > int(MaxStoredSeats) ||
      record.stake_ < 0 || record.level_ < 1 || record.level_ > 64)
    return std::nullopt;
  for (uint32_t i = 0; i < seats && !in.Failed(); ++i) {
    Seat seat;
    seat.seat = in.I32();
    seat.number = in.I32();
    seat.rawName = ReadText(in);
    seat.name = ReadText(in);
    seat.startChips = in.I32();
    seat.button = in.Bool();
    seat.smallBlind = in.Bool();
    seat.bigBlind = in.Bool();
    seat.tableBet = in.I32();
    seat.street = in.I32();
    seat.putIn = int64_t(in.U64());
    seat.bet = in.Bool();
    seat.returned = int64_t(in.U64());
    seat.folded = in.Bool();
    seat.foldedOn = in.I32();
    record.seats_.push_back(std::move(seat));
  }
  record.body_ = ReadText(in);
  const uint32_t antes = in.U32();
  if (antes > MaxStoredSeats) return std::nullopt;
  for (uint32_t i = 0; i < antes && !in.Failed(); ++i) {
    Ante ante;
    ante.seat = in.I32();
    ante.line = ReadText(in);
    record.antes_.push_back(std::move(ante));
  }
  record.street_ = in.I32();
  record.streetMarked_ = in.Bool();
  record.aggressor_ = in.I32();
  record.aggressorStreet_ = in.I32();
  record.lastActionStreet_ = in.I32();
  const uint32_t shares = in.U32();
  if (shares > MaxStoredShares) return std::nullopt;
  for (uint32_t i = 0; i < shares && !in.Failed(); ++i) {
    Share share;
    share.eligible = ReadSeats(in);
    share.seat = in.I32();
    share.chips = int64_t(in.U64());
    record.shares_.push_back(std::move(share));
  }
  if (in.Failed() || !in.AtEnd() || record.street_ < 0 || record.street_ > 8) return std::nullopt;
  return record;
}
