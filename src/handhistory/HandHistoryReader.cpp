#include "handhistory/HandHistoryReader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "cards/HandValue.h"
#include "cards/PlayerHand.h"
#include "handhistory/FinishingPlaces.h"
#include "handhistory/HandHistoryText.h"

namespace {

using std::string_view;

// By kind, each as limit, no limit and pot limit (the betTypes).
const char* const Games[] = {"Hold'em Limit",     "Hold'em No Limit",     "Hold'em Pot Limit",
                             "Omaha Limit",       "Omaha No Limit",       "Omaha Pot Limit",
                             "7 Card Stud Limit", "7 Card Stud No Limit", "7 Card Stud Pot Limit"};
const GameKind GameKinds[] = {HoldemKind, OmahaKind, StudKind};

bool Eat(string_view& s, string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

bool EatNumber(string_view& s, int64_t& out) {
  size_t n = 0;
  out = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9' && n < 18) out = out * 10 + (s[n++] - '0');
  s.remove_prefix(n);
  return n > 0;
}

bool EatChips(string_view& s, int64_t& out) { return EatNumber(s, out); }

bool EatCard(string_view& s, Card& card) {
  static const string_view Ranks = "23456789TJQKA", Suits = "cdhs";
  if (s.size() < 2) return false;
  const size_t rank = Ranks.find(s[0]), suit = Suits.find(s[1]);
  if (rank == string_view::npos || suit == string_view::npos) return false;
  card = Card{};
  card.rank = int32_t(rank) + LowestRank;
  card.suit = int32_t(suit);
  s.remove_prefix(2);
  return true;
}

// "[Ah Kd ...]", at least one card.
bool EatCards(string_view& s, std::vector<Card>& cards) {
  if (!Eat(s, "[")) return false;
  for (Card card; EatCard(s, card);) {
    cards.push_back(card);
    if (Eat(s, "]")) return true;
    if (!Eat(s, " ")) return false;
  }
  return false;
}

bool SameCards(const std::vector<Card>& a, const std::vector<Card>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameCard);
}

const char* const RankWord[] = {"Deuce", "Three", "Four", "Five", "Six", "Seven", "Eight",
                                "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};

// What the layout adds to a shown hand that carries the same name as the best one shown before
// it: the kickers down to the deciding one ("Ace+King kicker") when it is better, "lower kicker"
// ("lower cards" for a flush) when it is worse; nothing for a tie or a hand without kickers.
std::string KickerPhrase(HandValue value, HandValue best) {
  if (best == 0 || value == best || CategoryOf(value) != CategoryOf(best)) return "";
  // The slots that the name gives; the rest are kickers.
  static const int Named[] = {1, 2, 4, 3, 5, 5, 5, 4, 5};
  const int category = int(CategoryOf(value));
  const bool flush = CategoryOf(value) == HandCategory::Flush;
  const int named = flush ? 1 : Named[category];
  for (int slot = 1; slot <= named; ++slot)
    if (HandSlot(value, slot) != HandSlot(best, slot)) return "";  // different names
  if (named == 5) return "";
  if (value < best) return flush ? " - lower cards" : " - lower kicker";
  if (flush) return "";
  std::string kickers;
  for (int slot = named + 1; slot <= 5; ++slot) {
    const int rank = HandSlot(value, slot);
    if (rank < LowestRank || rank > AceRank) return "";
    kickers += std::string(kickers.empty() ? "" : "+") + RankWord[rank - LowestRank];
    if (rank != HandSlot(best, slot)) break;
  }
  return " - " + kickers + " kicker";
}

struct Stack {
  ReadSeat* seat = nullptr;
  int64_t chips = 0;       // behind, as the lines so far leave it
  int64_t street = 0;      // this street's bets
  int64_t putIn = 0;
  int64_t antes = 0;
  int64_t returned = 0;
  int64_t collected = 0;
  bool folded = false;
  bool summarised = false;
  std::vector<Card> shown;
  bool hasShown = false;
};

class Replay {
 public:
  explicit Replay(ReadHand& hand) : hand_(hand) {}

  void Line(string_view line) {
    if (lines_++ == 0) return Header(line);
    if (lines_ == 2) return TableLine(line);
    if (!seatsDone_ && Eat(line, "Seat ")) return SeatLine(line);
    seatsDone_ = true;
    StartStreets();
    if (line.substr(0, 4) == "*** ") return Marker(line);
    if (summary_) return SummaryLine(line);
    if (Eat(line, "Dealt to ")) return Dealt(line);
    if (Eat(line, "Uncalled bet (")) return Uncalled(line);
    for (Stack& s : stacks_) {
      string_view rest = line;
      if (Eat(rest, s.seat->name) && Eat(rest, ": ")) return Action(s, rest);
      rest = line;
      if (Eat(rest, s.seat->name) && Eat(rest, " collected ")) return Collected(s, rest);
      rest = line;
      if (Eat(rest, s.seat->name) && Eat(rest, " finished the tournament in ")) return FinishedIn(s, rest);
      rest = line;
      if (Eat(rest, s.seat->name) && Eat(rest, " wins the tournament and receives ")) return WinsTheTournament(s, rest);
    }
    Problem("unknown line", line);
  }

  void Finish() {
    if (!summary_) Problem("no summary", "");
    KnownCards();
    if (!potLine_) Problem("no total pot", "");
    for (Stack& s : stacks_) {
      if (!s.summarised) Problem("no summary line for", s.seat->name);
      s.seat->endChips = s.seat->startChips - s.putIn + s.returned + s.collected;
      if (s.seat->endChips != s.chips) Problem("chips do not add up for", s.seat->name);
      if (s.hasShown) ++hand_.shows;
    }
    int64_t collected = 0;
    for (const Stack& s : stacks_) collected += s.collected;
    if (collected != hand_.totalPot) Problem("the collections are not the total pot", "");
    // Every seat that lost its last chip finished the tournament, below the seats still in it and
    // by its stack at the start of the hand.
    size_t broke = 0, withChips = 0;
    std::vector<int64_t> brokeStacks;
    for (const ReadSeat& seat : hand_.seats) {
      (seat.endChips == 0 ? broke : withChips) += 1;
      if (seat.endChips == 0) brokeStacks.push_back(seat.startChips);
    }
    const std::vector<int> places = BustPlaces(int(withChips), brokeStacks);
    size_t nextBroke = 0;
    for (const ReadSeat& seat : hand_.seats) {
      const auto finish = std::find_if(hand_.finishes.begin(), hand_.finishes.end(),
                                       [&](const ReadFinish& f) { return f.name == seat.name; });
      const bool listed = finish != hand_.finishes.end();
      if (seat.endChips == 0 && (!listed || finish->place != places[nextBroke++]))
        Problem("no place or a wrong one for", seat.name);
      if (seat.endChips != 0 && listed && (finish->place != 1 || withChips != 1 || broke == 0))
        Problem("a seat with chips finished", seat.name);
    }
    if (withChips == 1 && broke > 0 && hand_.finishes.size() != broke + 1) Problem("the tournament has no winner", "");
  }

 private:
  void Problem(const std::string& what, string_view line) {
    hand_.problems.push_back("hand #" + std::to_string(hand_.number) + ": " + what + " '" + std::string(line) + "'");
  }

  Stack* Named(string_view name) {
    for (Stack& s : stacks_)
      if (s.seat->name == name) return &s;
    return nullptr;
  }

  int Round() const { return std::max(street_ - 1, 0); }

  HandStep& Step(StepKind kind, const Stack* s) {
    HandStep step;
    step.kind = kind;
    step.seat = s ? int(s - stacks_.data()) : -1;
    step.street = Round();
    hand_.steps.push_back(step);
    return hand_.steps.back();
  }

  // Each seat's cards as far as the text names them: all of the hero's, a shown hand, and the
  // Stud up cards of the others; the rest stay blank.
  void KnownCards() {
    const size_t count = stud_ ? 7u : omaha_ ? 4u : 2u;
    for (size_t k = 0; k < stacks_.size(); ++k) {
      const Stack& st = stacks_[k];
      std::vector<Card> cards = st.hasShown ? st.shown : k == size_t(hand_.heroIndex) ? heroCards_ : upCards_[k];
      if (!st.hasShown && k != size_t(hand_.heroIndex) && stud_) {
        // Up cards lie third to sixth: two hidden cards come first.
        cards.insert(cards.begin(), 2, Card{});
      }
      if (!st.hasShown && k != size_t(hand_.heroIndex) && !stud_) cards.assign(count, Card{});
      if (cards.size() > count) cards.resize(count);
      st.seat->cards = cards;
      st.seat->shown = st.hasShown;
    }
  }

  int64_t Highest() const {
    int64_t highest = 0;
    for (const Stack& s : stacks_) highest = std::max(highest, s.street);
    return highest;
  }

  // "PokerStars Hand #n: Tournament #t, 1000+0 Hold'em No Limit - Level IV (40/80) - <date> ET"
  void Header(string_view line) {
    string_view s = line;
    int64_t fee = -1;
    if (!Eat(s, "PokerStars Hand #") || !EatNumber(s, hand_.number) || !Eat(s, ": Tournament #") ||
        !EatNumber(s, hand_.tournament) || !Eat(s, ", ") || !EatChips(s, hand_.buyIn) || !Eat(s, "+") ||
        !EatChips(s, fee) || !Eat(s, " "))
      return Problem("header", line);
    for (size_t k = 0; k < std::size(Games); ++k)
      if (s.substr(0, std::string_view(Games[k]).size() + 3) == std::string(Games[k]) + " - ") {
        hand_.game = Games[k];
        hand_.kind = int(GameKinds[k / 3]);
        hand_.betType = int(k % 3);
      }
    if (hand_.game.empty() || !Eat(s, hand_.game) || !Eat(s, " - Level ")) return Problem("header", line);
    const size_t space = s.find(' ');
    if (space == string_view::npos) return Problem("header level", line);
    hand_.level = RomanValue(std::string(s.substr(0, space)));
    s.remove_prefix(space);
    if (hand_.level == 0 || !Eat(s, " (") || !EatChips(s, hand_.stakes[0]) || !Eat(s, "/") ||
        !EatChips(s, hand_.stakes[1]) || !Eat(s, ") - ") || hand_.stakes[0] <= 0 || hand_.stakes[1] < hand_.stakes[0])
      return Problem("header level", line);
    int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (!EatNumber(s, y) || !Eat(s, "/") || !EatNumber(s, mo) || !Eat(s, "/") || !EatNumber(s, d) || !Eat(s, " ") ||
        !EatNumber(s, h) || !Eat(s, ":") || !EatNumber(s, mi) || !Eat(s, ":") || !EatNumber(s, se) || s != " ET" ||
        mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59)
      return Problem("header time", line);
    const std::optional<int64_t> started = EasternToUnix(int(y), int(mo), int(d), int(h), int(mi), int(se));
    if (!started) return Problem("header time", line);
    hand_.startedAt = *started;
    stud_ = hand_.game.find("Stud") != std::string::npos;
    omaha_ = hand_.game.find("Omaha") != std::string::npos;
    omahaRule_ = OmahaHandRule::House;
  }

  // "Table '<tournament> <k>' <N>-max", then the button's seat but in Stud.
  void TableLine(string_view line) {
    string_view s = line;
    if (!Eat(s, "Table '")) return Problem("table line", line);
    const size_t quote = s.find('\'');
    if (quote == string_view::npos) return Problem("table line", line);
    hand_.table = std::string(s.substr(0, quote));
    s.remove_prefix(quote + 1);
    string_view name = hand_.table;
    int64_t tournament = 0, tableNumber = 0, seats = 0;
    if (!EatNumber(name, tournament) || tournament != hand_.tournament || !Eat(name, " ") ||
        !EatNumber(name, tableNumber) || !name.empty() || tableNumber < 1)
      return Problem("table name", line);
    if (!Eat(s, " ") || !EatNumber(s, seats) || !Eat(s, "-max") || seats < 2 || seats > 10)
      return Problem("table line", line);
    hand_.maxSeats = int(seats);
    if (stud_ && !s.empty()) return Problem("a button in Stud", line);
    if (!stud_ && (!Eat(s, " Seat #") || !EatNumber(s, button_) || s != " is the button"))
      return Problem("table line", line);
    hand_.button = int(button_);
  }

  void SeatLine(string_view line) {
    ReadSeat seat;
    int64_t number = 0;
    string_view s = line;
    if (!EatNumber(s, number) || !Eat(s, ": ")) return Problem("seat line", line);
    const size_t open = s.rfind(" (");
    if (open == string_view::npos || open == 0) return Problem("seat line", line);
    seat.seat = int(number);
    seat.name = std::string(s.substr(0, open));
    s.remove_prefix(open);
    if (!Eat(s, " (") || !EatChips(s, seat.startChips) || s != " in chips)" ||
        (!hand_.seats.empty() && hand_.seats.back().seat >= seat.seat) || seat.seat < 1 || seat.seat > hand_.maxSeats)
      return Problem("seat line", line);
    hand_.seats.push_back(seat);
  }

  void StartStreets() {
    if (!stacks_.empty()) return;
    for (ReadSeat& seat : hand_.seats) {
      Stack s;
      s.seat = &seat;
      s.chips = seat.startChips;
      stacks_.push_back(s);
    }
    upCards_.assign(stacks_.size(), {});
  }

  void NewStreet() {
    for (Stack& s : stacks_) s.street = 0;
  }

  void Marker(string_view line) {
    StartStreets();
    string_view s = line;
    if (line == "*** SUMMARY ***") {
      summary_ = true;
      return;
    }
    if (line == "*** SHOW DOWN ***") return;
    std::vector<Card> cards;
    if (stud_) {
      static const char* const Streets[] = {"*** 3rd STREET ***", "*** 4th STREET ***", "*** 5th STREET ***",
                                            "*** 6th STREET ***"};
      if (street_ < 4 && line == Streets[street_]) {
        if (street_ == 0)
          for (const Stack& st : stacks_)
            if (st.antes == 0) Problem("no ante from", st.seat->name);
        ++street_;
        Step(StepKind::Street, nullptr);
        return NewStreet();
      }
      const size_t boardBefore = board_.size();
      if (street_ == 4 && Eat(s, "*** RIVER ***") && (s.empty() || (Eat(s, " ") && EatCards(s, board_) && s.empty()))) {
        ++street_;
        Step(StepKind::Street, nullptr).cards.assign(board_.begin() + std::ptrdiff_t(boardBefore), board_.end());
        return NewStreet();
      }
      return Problem("street marker", line);
    }
    // The blinds posted before the hole cards are bets of the first street.
    if (street_ == 0 && line == "*** HOLE CARDS ***") {
      ++street_;
      Step(StepKind::Street, nullptr);
      return;
    }
    static const char* const Streets[] = {"*** FLOP *** ", "*** TURN *** ", "*** RIVER *** "};
    if (street_ >= 1 && street_ <= 3 && Eat(s, Streets[street_ - 1])) {
      std::vector<Card> before, dealt;
      if (street_ > 1 && !(EatCards(s, before) && Eat(s, " "))) return Problem("street marker", line);
      if (!EatCards(s, dealt) || !s.empty() || !SameCards(before, board_) || dealt.size() != (street_ == 1 ? 3u : 1u))
        return Problem("street marker", line);
      board_.insert(board_.end(), dealt.begin(), dealt.end());
      ++street_;
      Step(StepKind::Street, nullptr).cards = dealt;
      return NewStreet();
    }
    Problem("street marker", line);
  }

  // Hold'em and Omaha show the hole cards of one seat only, the hero's; Stud shows every seat's up
  // cards and all of the hero's, the seventh street only to him.
  void Dealt(string_view line) {
    std::vector<Card> cards, seen;
    for (const Stack& s : stacks_) {
      string_view rest = line;
      if (!Eat(rest, s.seat->name) || !Eat(rest, " ")) continue;
      if (!EatCards(rest, cards)) break;
      size_t before = 0;
      if (!rest.empty()) {
        before = cards.size();
        if (!Eat(rest, " ") || !EatCards(rest, cards) || !rest.empty()) break;
      }
      const size_t heroCards = stud_ ? size_t(street_) + 2 : omaha_ ? 4u : 2u;
      const bool hero = cards.size() == heroCards;
      if (s.folded || (!hero && (!stud_ || cards.size() != size_t(street_) || street_ > 4)))
        return Problem("dealt cards", line);
      if (hero && !hand_.hero.empty() && hand_.hero != s.seat->name) return Problem("a second hero", line);
      if (hero) hand_.hero = s.seat->name;
      if (!stud_ && heroDealt_++) return Problem("hole cards dealt twice", line);
      const size_t k = size_t(&s - stacks_.data());
      if (hero) {
        hand_.heroIndex = int(k);
        heroCards_ = cards;
      } else {
        upCards_[k] = cards;
      }
      Step(StepKind::Dealt, &s).cards.assign(cards.begin() + std::ptrdiff_t(before), cards.end());
      return;
    }
    Problem("dealt cards", line);
  }

  void Uncalled(string_view line) {
    string_view s = line;
    int64_t amount = 0;
    if (!EatChips(s, amount) || !Eat(s, ") returned to ")) return Problem("uncalled bet", line);
    Stack* to = Named(s);
    if (!to) return Problem("uncalled bet", line);
    int64_t others = 0;
    for (const Stack& o : stacks_)
      if (&o != to) others = std::max(others, o.street);
    if (amount <= 0 || amount != to->street - others) return Problem("uncalled bet is not the unmatched part", line);
    to->street -= amount;
    to->returned += amount;
    to->chips += amount;
    Step(StepKind::Returned, to).chips = amount;
  }

  void Collected(Stack& s, string_view rest) {
    int64_t amount = 0;
    if (!EatChips(rest, amount) || !Eat(rest, " from ") || amount <= 0) return Problem("collected", rest);
    const std::string pot(rest);
    if (pot != "pot" && pot != "main pot" && pot != "side pot" && pot.rfind("side pot-", 0) != 0)
      return Problem("collected from", rest);
    if (s.folded) return Problem("a folded seat collects", rest);
    s.collected += amount;
    s.chips += amount;
    collectedFrom_[pot] += amount;
    Step(StepKind::Collect, &s).chips = amount;
  }

  // "3rd place"; a seat finishes once, after the pots are paid.
  void FinishedIn(Stack& s, string_view rest) {
    int64_t place = 0;
    static const char* const Suffixes[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
    if (!EatNumber(rest, place) || place < 2 || !Eat(rest, place >= 11 && place <= 13 ? "th" : Suffixes[place % 10]) ||
        rest != " place")
      return Problem("finished the tournament", rest);
    Finished(s, int(place), 0);
  }

  // "7000 - congratulations!": every seat's buy-in.
  void WinsTheTournament(Stack& s, string_view rest) {
    int64_t prize = 0;
    if (!EatChips(rest, prize) || rest != " - congratulations!" || prize != hand_.buyIn * hand_.maxSeats)
      return Problem("wins the tournament", rest);
    Finished(s, 1, prize);
  }

  void Finished(Stack& s, int place, int64_t prize) {
    for (const ReadFinish& finish : hand_.finishes)
      if (finish.name == s.seat->name) return Problem("finished twice", s.seat->name);
    if (!potLine_ && collectedFrom_.empty()) Problem("finished before the pots were paid", s.seat->name);
    hand_.finishes.push_back({s.seat->name, place, prize});
  }

  void PutIn(Stack& s, int64_t amount, bool dead, string_view rest, string_view line, StepKind kind, int64_t to = 0) {
    const bool allIn = rest == " and is all-in";
    if (!rest.empty() && !allIn) return Problem("action", line);
    HandStep& step = Step(kind, &s);
    step.chips = amount;
    step.to = to;
    step.allIn = allIn;
    s.chips -= amount;
    s.putIn += amount;
    if (dead)
      s.antes += amount;
    else
      s.street += amount;
    if (s.chips < 0) Problem("stack below 0", line);
    if (allIn != (s.chips == 0)) Problem("all-in does not match the stack", line);
  }

  void Action(Stack& s, string_view rest) {
    const string_view line = rest;
    int64_t amount = 0, to = 0;
    StartStreets();
    StepKind kind = StepKind::SmallBlind;
    int64_t* forced = nullptr;
    if (Eat(rest, "posts small blind ")) {
      forced = &hand_.smallBlind;
    } else if (Eat(rest, "posts big blind ")) {
      forced = &hand_.bigBlind;
      kind = StepKind::BigBlind;
    } else if (Eat(rest, "brings in for ")) {
      forced = &hand_.bringIn;
      kind = StepKind::BringIn;
    }
    if (forced) {
      if (!EatChips(rest, amount) || amount <= 0) return Problem("post", line);
      if (rest.empty()) *forced = amount;
      return PutIn(s, amount, false, rest, line, kind);
    }
    if (Eat(rest, "posts the ante ")) {
      if (!stud_ || !EatChips(rest, amount) || amount <= 0 || street_ != 0) return Problem("ante", line);
      if (s.seat->seat <= lastAnteSeat_) Problem("antes out of seat order", line);
      lastAnteSeat_ = s.seat->seat;
      if (rest.empty()) hand_.ante = amount;
      return PutIn(s, amount, true, rest, line, StepKind::Ante);
    }
    if (s.folded) return Problem("a folded seat acts", line);
    if (rest == "folds") {
      s.folded = true;
      Step(StepKind::Fold, &s);
      return;
    }
    if (rest == "checks") {
      if (s.street != Highest()) Problem("checks facing a bet", line);
      Step(StepKind::Check, &s);
      return;
    }
    if (Eat(rest, "calls ")) {
      if (!EatChips(rest, amount) || amount <= 0) return Problem("call", line);
      const int64_t highest = Highest();
      PutIn(s, amount, false, rest, line, StepKind::Call);
      if (s.street > highest || (s.street < highest && s.chips != 0)) Problem("call is not the highest bet", line);
      return;
    }
    if (Eat(rest, "bets ")) {
      if (Highest() != 0 || !EatChips(rest, amount) || amount <= 0) return Problem("bet", line);
      return PutIn(s, amount, false, rest, line, StepKind::Bet);
    }
    if (Eat(rest, "raises ")) {
      const int64_t highest = Highest();
      if (!EatChips(rest, amount) || !Eat(rest, " to ") || !EatChips(rest, to) || highest == 0 ||
          to - highest != amount || amount <= 0)
        return Problem("raise", line);
      return PutIn(s, to - s.street, false, rest, line, StepKind::Raise, to);
    }
    if (Eat(rest, "shows ")) {
      std::vector<Card> cards;
      if (!EatCards(rest, cards) || !Eat(rest, " (") || rest.empty() || rest.back() != ')')
        return Problem("shows", line);
      const std::string name(rest.substr(0, rest.size() - 1));
      // The header says no rules: an Omaha hand named by the card-room rule (exactly two own and
      // three board cards) where the house rule names it otherwise sets the rule of the hand.
      if (omaha_ && omahaRule_ == OmahaHandRule::House && name != ShownName(cards, OmahaHandRule::House) &&
          name == ShownName(cards, OmahaHandRule::ExactlyTwo))
        hand_.omahaRule = omahaRule_ = OmahaHandRule::ExactlyTwo;
      const HandValue value = HandValueOf(cards, board_, omaha_, omahaRule_);
      if (name != ShownName(cards, omahaRule_)) Problem("shown hand's name", line);
      bestShown_ = std::max(bestShown_, value);
      s.shown = cards;
      s.hasShown = true;
      Step(StepKind::Show, &s).cards = cards;
      return;
    }
    if (rest == "mucks hand") {
      Step(StepKind::Muck, &s);
      return;
    }
    if (rest == "doesn't show hand") return;
    Problem("unknown action", line);
  }

  void SummaryLine(string_view line) {
    string_view s = line;
    if (Eat(s, "Total pot ")) return PotLine(line, s);
    if (Eat(s, "Board ")) {
      std::vector<Card> cards;
      if (!EatCards(s, cards) || !s.empty() || !SameCards(cards, board_)) Problem("board", line);
      hand_.board = cards;
      return;
    }
    if (Eat(s, "Seat ")) return SeatResult(line, s);
    Problem("unknown summary line", line);
  }

  void PotLine(string_view line, string_view s) {
    potLine_ = true;
    int64_t total = 0, rake = -1;
    if (!EatChips(s, total)) return Problem("total pot", line);
    hand_.totalPot = total;
    int64_t putIn = 0;
    for (const Stack& st : stacks_) putIn += st.putIn - st.returned;
    if (total != putIn) Problem("total pot is not the chips put in", line);
    std::map<std::string, int64_t> pots;
    if (Eat(s, " Main pot ")) {
      int64_t amount = 0;
      if (!EatChips(s, amount) || !Eat(s, ".")) return Problem("main pot", line);
      pots["main pot"] = amount;
      for (int k = 1; Eat(s, " Side pot"); ++k) {
        std::string name = "side pot";
        if (Eat(s, "-")) {
          int64_t n = 0;
          if (!EatNumber(s, n) || n != k) return Problem("side pot", line);
          name += "-" + std::to_string(n);
        }
        if (!Eat(s, " ") || !EatChips(s, amount) || !Eat(s, ".")) return Problem("side pot", line);
        pots[name] = amount;
      }
    } else {
      pots["pot"] = total;
    }
    if (!Eat(s, " | Rake ") || !EatChips(s, rake) || !s.empty() || rake != 0) return Problem("rake", line);
    int64_t sum = 0;
    for (const auto& [name, amount] : pots) sum += amount;
    if (sum != total) Problem("the pots do not add up to the total", line);
    for (const auto& [name, amount] : collectedFrom_)
      if (pots.count(name) == 0) Problem("collected from a pot the summary does not list: " + name, line);
    for (const auto& [name, amount] : pots)
      if (amount != (collectedFrom_.count(name) ? collectedFrom_.at(name) : 0) && amount != 0)
        Problem("a pot is not what was collected from it: " + name, line);
  }

  void SeatResult(string_view line, string_view s) {
    int64_t number = 0;
    if (!EatNumber(s, number) || !Eat(s, ": ")) return Problem("summary seat", line);
    Stack* st = nullptr;
    for (Stack& candidate : stacks_)
      if (candidate.seat->seat == number) st = &candidate;
    if (!st || !Eat(s, st->seat->name) || st->summarised) return Problem("summary seat", line);
    st->summarised = true;
    for (const char* tag : {" (button)", " (small blind)", " (big blind)"})
      if (Eat(s, tag) && stud_) Problem("a position in Stud", line);
    if (!Eat(s, " ")) return Problem("summary seat", line);
    int64_t amount = 0;
    if (s.substr(0, 7) == "folded ") {
      if (!st->folded || st->collected != 0) Problem("summary says folded", line);
      constexpr string_view DidntBet = " (didn't bet)";
      const bool didntBet = s.size() > DidntBet.size() && s.substr(s.size() - DidntBet.size()) == DidntBet;
      if (didntBet != (st->putIn - st->antes == 0)) Problem("(didn't bet)", line);
      if (didntBet) s.remove_suffix(DidntBet.size());
      static const char* const Board[] = {"folded before Flop", "folded on the Flop", "folded on the Turn",
                                          "folded on the River"};
      static const char* const Stud[] = {"folded on the 3rd Street", "folded on the 4th Street",
                                         "folded on the 5th Street", "folded on the 6th Street",
                                         "folded on the River"};
      bool known = false;
      for (const char* form : Board) known = known || (!stud_ && s == form);
      for (const char* form : Stud) known = known || (stud_ && s == form);
      if (!known) Problem("summary fold", line);
      return;
    }
    if (st->folded) return Problem("a folded seat's summary", line);
    if (s == "mucked") {
      if (st->collected != 0 || st->hasShown) Problem("mucked", line);
      return;
    }
    if (Eat(s, "collected (")) {
      if (!EatChips(s, amount) || s != ")" || amount != st->collected || amount == 0) Problem("summary collected", line);
      return;
    }
    std::vector<Card> cards;
    if (!Eat(s, "showed ") || !EatCards(s, cards) || !st->hasShown || !SameCards(cards, st->shown))
      return Problem("summary showed", line);
    if (Eat(s, " and won (")) {
      if (!EatChips(s, amount) || !Eat(s, ") with ") || amount != st->collected || amount == 0)
        return Problem("summary won", line);
    } else if (!Eat(s, " and lost with ") || st->collected != 0) {
      return Problem("summary lost", line);
    }
    if (std::string(s) != LayoutHandName(cards, board_, omaha_, omahaRule_)) Problem("summary hand name", line);
  }

  ReadHand& hand_;
  int lines_ = 0;
  bool seatsDone_ = false;
  bool summary_ = false;
  bool potLine_ = false;
  bool stud_ = false;
  bool omaha_ = false;
  OmahaHandRule omahaRule_ = OmahaHandRule::House;

  // The name a shown hand is given, its kicker against the best shown before included.
  std::string ShownName(const std::vector<Card>& cards, OmahaHandRule rule) const {
    return LayoutHandName(cards, board_, omaha_, rule) +
           KickerPhrase(HandValueOf(cards, board_, omaha_, rule), bestShown_);
  }
  int64_t button_ = 0;
  int lastAnteSeat_ = 0;
  HandValue bestShown_ = 0;  // the best hand shown so far
  int street_ = 0;
  int heroDealt_ = 0;
  std::vector<Card> board_;
  std::vector<Stack> stacks_;
  std::vector<Card> heroCards_;              // all of the hero's cards so far
  std::vector<std::vector<Card>> upCards_;   // the others' up cards named so far
  std::map<std::string, int64_t> collectedFrom_;
};

void ReadOne(const std::vector<string_view>& lines, std::vector<ReadHand>& hands) {
  hands.emplace_back();
  Replay replay(hands.back());
  for (string_view line : lines) replay.Line(line);
  replay.Finish();
}

}  // namespace

std::vector<ReadHand> ReadHandHistory(const std::string& text) {
  std::vector<ReadHand> hands;
  std::vector<string_view> lines;
  string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const string_view line = rest.substr(0, end);
    rest.remove_prefix(end == string_view::npos ? rest.size() : end + 1);
    if (line.empty()) {
      if (!lines.empty()) ReadOne(lines, hands);
      lines.clear();
      continue;
    }
    lines.push_back(line);
  }
  if (!lines.empty()) ReadOne(lines, hands);
  return hands;
}

std::optional<int64_t> EasternToUnix(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t asUtc = duration_cast<seconds>(sys_days{date}.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", year, month, day, hour, minute, second);
  // Eastern time is four hours behind in summer, five in winter: the one whose writing matches.
  for (int64_t behind : {4, 5})
    if (EasternTime(asUtc + behind * 3600) == text) return asUtc + behind * 3600;
  return std::nullopt;
}

int RomanValue(const std::string& text) {
  static const char* const Ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  static const char* const Tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* const Hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  for (int value = 1; value < 1000; ++value)
    if (text == std::string(Hundreds[value / 100]) + Tens[value / 10 % 10] + Ones[value % 10]) return value;
  return 0;
}

std::string LayoutHandName(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                           OmahaHandRule rule) {
  static const char* const One[] = {"Deuce", "Three", "Four", "Five", "Six", "Seven", "Eight",
                                    "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};
  static const char* const Many[] = {"Deuces", "Threes", "Fours", "Fives", "Sixes", "Sevens", "Eights",
                                     "Nines",  "Tens",   "Jacks", "Queens", "Kings", "Aces"};
  const HandValue value = HandValueOf(own, board, omaha, rule);
  auto slot = [&](int k) { return std::clamp(HandSlot(value, k), LowestRank, int(AceRank)) - LowestRank; };
  // Straights: slot 5 holds the top card; the wheel starts from the ace.
  const std::string top = One[slot(5)];
  const std::string bottom = slot(5) == 5 - LowestRank ? "Ace" : One[std::max(slot(5) - 4, 0)];
  switch (CategoryOf(value)) {
    case HandCategory::HighestCard: return std::string("high card ") + One[slot(1)];
    case HandCategory::OnePair: return std::string("a pair of ") + Many[slot(1)];
    case HandCategory::TwoPairs: return std::string("two pair, ") + Many[slot(1)] + " and " + Many[slot(3)];
    case HandCategory::ThreeOfaKind: return std::string("three of a kind, ") + Many[slot(1)];
    case HandCategory::Straight: return "a straight, " + bottom + " to " + top;
    case HandCategory::Flush: return std::string("a flush, ") + One[slot(1)] + " high";
    case HandCategory::FullHouse: return std::string("a full house, ") + Many[slot(1)] + " full of " + Many[slot(4)];
    case HandCategory::FourOfaKind: return std::string("four of a kind, ") + Many[slot(1)];
    case HandCategory::StraightFlush: return top == "Ace" ? "a Royal Flush" : "a straight flush, " + bottom + " to " + top;
  }
  return "";
}
