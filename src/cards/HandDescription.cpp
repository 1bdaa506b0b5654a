#include "cards/HandDescription.h"

#include "cards/HandEvaluator.h"
#include "text/TextTable.h"

namespace {

// Text keys of a rank's words, as the hand names use them (the game's original plural and singular and
// three more forms, so that each language can say the hand as its players do):
//   plural   after the category: "Four of a kind, kings", "Каре королей";
//   singular the high card on its own: "High card, ace", "Старшая карта, туз";
//   top      the top of a run or a flush: "Straight, ten high", "Стрит до десятки";
//   over     the ranks that make two pair and a full house's three: "aces and sixes", "тузы";
//   under    the pair under a full house's three: "full of eights", "на восьмёрках".
struct RankWords {
  const char* plural;
  const char* singular;
  const char* top;
  const char* over;
  const char* under;
};

constexpr RankWords RankWordKeys[AceRank + 1] = {
    {"", "", "", "", ""},
    {"", "", "", "", ""},
    {"TWOES", "TWO", "TWOTOP", "TWOESOVER", "TWOESUNDER"},
    {"THREES", "THREE", "THREETOP", "THREESOVER", "THREESUNDER"},
    {"FOURS", "FOUR", "FOURTOP", "FOURSOVER", "FOURSUNDER"},
    {"FIVES", "FIVE", "FIVETOP", "FIVESOVER", "FIVESUNDER"},
    {"SIXES", "SIX", "SIXTOP", "SIXESOVER", "SIXESUNDER"},
    {"SEVENS", "SEVEN", "SEVENTOP", "SEVENSOVER", "SEVENSUNDER"},
    {"EIGHTS", "EIGHT", "EIGHTTOP", "EIGHTSOVER", "EIGHTSUNDER"},
    {"NINES", "NINE", "NINETOP", "NINESOVER", "NINESUNDER"},
    {"TENS", "TEN", "TENTOP", "TENSOVER", "TENSUNDER"},
    {"JACKS", "JACK", "JACKTOP", "JACKSOVER", "JACKSUNDER"},
    {"QUEENS", "QUEEN", "QUEENTOP", "QUEENSOVER", "QUEENSUNDER"},
    {"KINGS", "KING", "KINGTOP", "KINGSOVER", "KINGSUNDER"},
    {"ACES", "ACE", "ACETOP", "ACESOVER", "ACESUNDER"},
};

// The pattern with "%1" and "%2" replaced (the texts' own "%" signs are left alone).
std::string Fill(std::string pattern, const std::string& first, const std::string& second) {
  for (size_t at = 0; (at = pattern.find('%', at)) != std::string::npos;) {
    const char which = at + 1 < pattern.size() ? pattern[at + 1] : 0;
    if (which != '1' && which != '2') {
      ++at;
      continue;
    }
    const std::string& word = which == '1' ? first : second;
    pattern.replace(at, 2, word);
    at += word.size();
  }
  return pattern;
}

}  // namespace

std::string DescribeHandValue(HandValue value, TextTable& texts) {
  if (value == 0) return "";
  auto text = [&](const char* key) { return texts.GetText(key); };
  auto words = [&](int rank) -> const RankWords& { return RankWordKeys[rank < 0 || rank > AceRank ? 0 : rank]; };
  // "Straight, ten high": the category and the top card, in the language's own order.
  auto topped = [&](const char* category, int rank) { return Fill(text("HandTopped"), text(category), text(words(rank).top)); };
  // "Four of a kind, kings": the category and the rank that makes it.
  auto ofRank = [&](const char* category, int rank) {
    return Fill(text("HandOfRank"), text(category), text(words(rank).plural));
  };
  const int s1 = HandSlot(value, 1), s3 = HandSlot(value, 3), s4 = HandSlot(value, 4), s5 = HandSlot(value, 5);
  switch (CategoryOf(value)) {
    case HandCategory::StraightFlush:
      if (s5 == AceRank) return text("RoyalFlush");
      return topped("StraightFlush", s5);
    case HandCategory::FourOfaKind:
      return ofRank("FourOfaKind", s1);
    case HandCategory::FullHouse:
      return text("FullHouse") + ", " + text(words(s1).over) + " " + text("FULLOF") + " " + text(words(s4).under);
    case HandCategory::Flush:
      return topped("Flush", s1);
    case HandCategory::Straight:
      return topped("Straight", s5);
    case HandCategory::ThreeOfaKind:
      return ofRank("ThreeOfaKind", s1);
    case HandCategory::TwoPairs:
      return text("TwoPairs") + ", " + text(words(s1).over) + " " + text("AND") + " " + text(words(s3).over);
    case HandCategory::OnePair:
      return ofRank("OnePair", s1);
    case HandCategory::HighestCard:
      return text("HighestCard") + ", " + text(words(s1).singular);
  }
  return "";
}

std::string DescribeHand(const HandMask& mask) { return DescribeHandValue(EvaluateHand(mask), TheTextTable()); }
