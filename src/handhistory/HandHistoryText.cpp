/*
 * Turns cards, chip amounts, hand values, stakes and times into the English fragments that
 * HandRecord joins into the lines of a hand. Every function works from its arguments alone, with
 * no shared state beyond constant tables, so calls may come in any order. The hand names rest on
 * the rank helpers, which answer an empty string for a rank outside the tables. KickerText
 * compares finished names from EnglishHandName, so a change to that wording also changes when a
 * kicker phrase appears.
 */
#include "handhistory/HandHistoryText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Indexed by the rank itself, so the two empty entries hold the places of ranks 0 and 1.
constexpr const char* RankNames[AceRank + 1] = {
    "", "", "Deuce", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"};
constexpr const char* RankPlurals[AceRank + 1] = {
    "", "", "Deuces", "Threes", "Fours", "Fives", "Sixes", "Sevens", "Eights", "Nines", "Tens", "Jacks", "Queens",
    "Kings", "Aces"};

std::string Rank(int rank) { return rank >= LowestRank && rank <= AceRank ? RankNames[rank] : ""; }
std::string Ranks(int rank) { return rank >= LowestRank && rank <= AceRank ? RankPlurals[rank] : ""; }

// "Nine to King"; the wheel runs from the ace.
std::string Run(int top) { return (top == 5 ? Rank(AceRank) : Rank(top - 4)) + " to " + Rank(top); }

}  // namespace

std::string CardText(const Card& card) {
  // Must come first, since rank and suit index the arrays below without a further check.
  if (!IsRealCard(card)) return "??";
  static const char Ranks[] = "23456789TJQKA";
  static const char Suits[] = "cdhs";
  return {Ranks[card.rank - LowestRank], Suits[card.suit]};
}

std::string CardsText(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards) {
    if (!text.empty()) text += ' ';
    text += CardText(card);
  }
  return text;
}

std::string Chips(int64_t amount) { return std::to_string(amount); }

std::string RomanNumeral(int level) {
  static const struct {
    int value;
    const char* digits;
  } Digits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string text;
  // Greedy from the largest value down, so the order of the table matters: 14 takes X, then IV
  // before any I, giving "XIV". A level below 1 matches nothing and leaves the text empty.
  for (const auto& digit : Digits)
    for (; level >= digit.value; level -= digit.value) text += digit.digits;
  return text;
}

std::string EnglishHandName(HandValue value) {
  if (value == 0) return "";
  // Matched cards fill the first slots: Kings full of Fours is K K K 4 4, so slot 1 names the
  // triple and slot 4 the pair. Straights are named from slot 5, their top card.
  const int s1 = HandSlot(value, 1), s3 = HandSlot(value, 3), s4 = HandSlot(value, 4), s5 = HandSlot(value, 5);
  switch (CategoryOf(value)) {
    case HandCategory::HighestCard: return "high card " + Rank(s1);
    case HandCategory::OnePair: return "a pair of " + Ranks(s1);
    case HandCategory::TwoPairs: return "two pair, " + Ranks(s1) + " and " + Ranks(s3);
    case HandCategory::ThreeOfaKind: return "three of a kind, " + Ranks(s1);
    case HandCategory::Straight: return "a straight, " + Run(s5);
    case HandCategory::Flush: return "a flush, " + Rank(s1) + " high";
    case HandCategory::FullHouse: return "a full house, " + Ranks(s1) + " full of " + Ranks(s4);
    case HandCategory::FourOfaKind: return "four of a kind, " + Ranks(s1);
    case HandCategory::StraightFlush: return s5 == AceRank ? "a Royal Flush" : "a straight flush, " + Run(s5);
  }
  return "";
}

std::string KickerText(HandValue shown, HandValue bestBefore) {
  // Equal names with unequal values mean that only cards the name leaves out differ.
  if (bestBefore == 0 || shown == bestBefore || EnglishHandName(shown) != EnglishHandName(bestBefore)) return "";
  const HandCategory category = CategoryOf(shown);
  if (shown < bestBefore) return category == HandCategory::Flush ? " - lower cards" : " - lower kicker";
  // The slots after the ranks that the name already gives.
  int first = 0;
  switch (category) {
    case HandCategory::HighestCard: first = 2; break;
    case HandCategory::OnePair: first = 3; break;
    case HandCategory::TwoPairs: first = 5; break;
    case HandCategory::ThreeOfaKind: first = 4; break;
    case HandCategory::FourOfaKind: first = 5; break;
    default: return "";
  }
  std::string kickers;
  for (int slot = first; slot <= 5; ++slot) {
    const std::string rank = Rank(HandSlot(shown, slot));
    // An empty slot means there is no kicker to name, so the whole phrase is dropped.
    if (rank.empty()) return "";
    kickers += (kickers.empty() ? "" : "+") + rank;
    // The kickers collected so far include the deciding one. Kings with A-Q-9 against Kings with
    // A-J-9 tie on the ace and part at the queen: " - Ace+Queen kicker".
    if (HandSlot(shown, slot) != HandSlot(bestBefore, slot)) return " - " + kickers + " kicker";
  }
  return "";
}

std::string GameName(const GameParams& params) {
  // Any other kind is written as Hold'em, and any other bet type below as Limit.
  const char* game = params.kind == OmahaKind ? "Omaha" : params.kind == StudKind ? "7 Card Stud" : "Hold'em";
  const char* betting = params.betType == PotLimitBetting   ? " Pot Limit"
                        : params.betType == NoLimitBetting ? " No Limit"
                                                           : " Limit";
  return std::string(game) + betting;
}

std::string StakesText(const GameParams& params, int32_t stake) {
  // The blinds of a no-limit or pot-limit board game; the small and big bet otherwise (a house
  // limit game bets the first of them on every street).
  if (params.betType != LimitBetting && params.kind != StudKind) return Chips(stake / 2) + "/" + Chips(stake);
  // Widened before doubling, so a large stake cannot overflow 32 bits.
  return Chips(stake) + "/" + Chips(int64_t(stake) * 2);
}

int StakeLevel(const GameParams& params, int32_t stake) {
  int level = 1;
  // Starts from at least 1, as doubling 0 would never reach the stake. From 10, a stake of 40 is
  // level 3, and so is 30, because a stake between two doublings counts as the higher.
  for (int64_t at = std::max(InitialStake(params), 1); at < stake && level < 64; at *= 2) ++level;
  return level;
}

std::string EasternTime(int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds utc{seconds{unixSeconds}};
  // The UTC year may be one ahead of the Eastern year around New Year, which is harmless: both
  // sides fall in standard time.
  const year y = year_month_day{floor<days>(utc)}.year();
  // Daylight time from 2 a.m. on the second Sunday of March to 2 a.m. on the first Sunday of
  // November, local time: 7:00 and 6:00 UTC.
  const sys_seconds summerFrom = sys_days{y / March / Sunday[2]} + hours{7};
  const sys_seconds summerTo = sys_days{y / November / Sunday[1]} + hours{6};
  // The end is exclusive: at 6:00 UTC in November the clock falls back to 1:00, so that hour's
  // texts occur twice.
  const sys_seconds eastern = utc + (utc >= summerFrom && utc < summerTo ? hours{-4} : hours{-5});
  // The day is split off after the shift, so 03:00 UTC in winter becomes 22:00 of the day before.
  const sys_days day = floor<days>(eastern);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{eastern - day};
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u %d:%02d:%02d", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                int(time.seconds().count()));
  return text;
}
