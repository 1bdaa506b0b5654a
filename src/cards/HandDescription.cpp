#include "cards/HandDescription.h"

#include "cards/HandEvaluator.h"
#include "text/TextTable.h"

namespace {

struct RankNames {
  const char* plural;
  const char* singular;
};

// Text keys: the rank names after a hand name (plural) and on a line of their own (singular).
constexpr RankNames RankNameKeys[AceRank + 1] = {
    {"", ""},           {"", ""},         {"TWOES", "TWO"},   {"THREES", "THREE"}, {"FOURS", "FOUR"},
    {"FIVES", "FIVE"},  {"SIXES", "SIX"}, {"SEVENS", "SEVEN"}, {"EIGHTS", "EIGHT"}, {"NINES", "NINE"},
    {"TENS", "TEN"},    {"JACKS", "JACK"}, {"QUEENS", "QUEEN"}, {"KINGS", "KING"}, {"ACES", "ACE"},
};

}  // namespace

std::string DescribeHandValue(HandValue value, TextTable& texts) {
  if (value == 0) return "";
  auto plural = [&](int rank) { return texts.GetText(RankNameKeys[rank].plural); };
  auto singular = [&](int rank) { return texts.GetText(RankNameKeys[rank].singular); };
  auto text = [&](const char* key) { return texts.GetText(key); };
  const int s1 = HandSlot(value, 1), s3 = HandSlot(value, 3), s4 = HandSlot(value, 4), s5 = HandSlot(value, 5);
  switch (CategoryOf(value)) {
    case HandCategory::StraightFlush:
      if (s5 == AceRank) return "\n" + text("RoyalFlush");
      return text("StraightFlush") + "\n" + text("HighestCard") + "\n" + singular(s5);
    case HandCategory::FourOfaKind:
      return text("FourOfaKind") + "\n" + plural(s1);
    case HandCategory::FullHouse:
      return text("FullHouse") + "\n" + plural(s1) + " " + text("AND") + " " + plural(s4);
    case HandCategory::Flush:
      return text("Flush") + "\n" + text("HighestCard") + "\n" + singular(s1);
    case HandCategory::Straight:
      return text("Straight") + "\n" + text("HighestCard") + "\n" + singular(s5);
    case HandCategory::ThreeOfaKind:
      return text("ThreeOfaKind") + "\n" + plural(s1);
    case HandCategory::TwoPairs:
      return text("TwoPairs") + "\n" + plural(s1) + " " + text("AND") + " " + plural(s3);
    case HandCategory::OnePair:
      return text("OnePair") + "\n" + plural(s1);
    case HandCategory::HighestCard:
      return text("HighestCard") + "\n" + singular(s1);
  }
  return "";
}

std::string DescribeHand(const HandMask& mask) { return DescribeHandValue(EvaluateHand(mask), TheTextTable()); }
