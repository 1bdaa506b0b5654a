#include "help/HelpMarkup.h"

#include "gfx/TextDrawing.h"

namespace {

struct TagName {
  const char* text;
  HelpTag tag;
};

constexpr TagName TagNames[] = {
    {"<ENDOFTEXT>", HelpTag::EndOfText},
    {"<ENDOFPAGE>", HelpTag::EndOfPage},
    {"<TO_CENTER>", HelpTag::ToCenter},
    {"<TO_LEFT>", HelpTag::ToLeft},
    {"<TO_RIGHT>", HelpTag::ToRight},
    {"<PAIR>", HelpTag::Pair},
    {"<TWOPAIRS>", HelpTag::TwoPairs},
    {"<THREEOFAKIND>", HelpTag::ThreeOfAKind},
    {"<STRAIGHT>", HelpTag::Straight},
    {"<ACESTRAIGHT>", HelpTag::AceStraight},
    {"<FLUSH>", HelpTag::Flush},
    {"<FULLHOUSE>", HelpTag::FullHouse},
    {"<FOUROFAKIND>", HelpTag::FourOfAKind},
    {"<STRAIGHTFLUSH>", HelpTag::StraightFlush},
    {"<ROYALFLUSH>", HelpTag::RoyalFlush},
};

}  // namespace

HelpTag ParseHelpTag(const std::string& text) {
  if (text.empty() || text[0] != '<') return HelpTag::None;
  for (const TagName& t : TagNames)
    if (text == t.text) return t.tag;
  return HelpTag::None;
}

bool IsExampleHand(HelpTag tag) { return tag >= HelpTag::Pair && tag <= HelpTag::RoyalFlush; }

bool IsAlignmentTag(HelpTag tag) {
  return tag == HelpTag::ToCenter || tag == HelpTag::ToLeft || tag == HelpTag::ToRight;
}

float HelpLineWidth(int align) {
  if (align == AlignCenter) return float(2 * (HelpRightX - HelpCenterX));
  return float(HelpRightX - HelpLeftX);
}

void ApplyAlignmentTag(HelpTag tag, int& align, int& x) {
  switch (tag) {
    case HelpTag::ToCenter:
      align = AlignCenter;
      x = HelpCenterX;
      break;
    case HelpTag::ToLeft:
      align = AlignLeft;
      x = HelpLeftX;
      break;
    case HelpTag::ToRight:
      align = AlignRight;
      x = HelpRightX;
      break;
    default:
      break;
  }
}

ExampleHandRow ExampleHandOf(HelpTag tag, int a) {
  // Rows of two and four cards start a whole number of cards left of the centre; rows of three and
  // five start half a card further right so that the middle card sits on the centre.
  const int even2 = HelpCenterX - a;
  const int even4 = HelpCenterX - 2 * a;
  const int odd3 = HelpCenterX + a / 2 - 2 * a;
  const int odd5 = HelpCenterX + a / 2 - 3 * a;
  switch (tag) {
    case HelpTag::Pair: return {{24, 27}, even2};
    case HelpTag::TwoPairs: return {{32, 35, 40, 41}, even4};
    case HelpTag::ThreeOfAKind: return {{16, 17, 18}, odd3};
    case HelpTag::Straight: return {{32, 37, 42, 47, 48}, odd5};
    case HelpTag::AceStraight: return {{48, 0, 5, 10, 15}, odd5};
    // The king of the same suit fills the flush: it neither repeats a card nor makes a straight.
    case HelpTag::Flush: return {{3, 11, 35, 47, 19}, odd5};
    case HelpTag::FullHouse: return {{12, 13, 14, 32, 33}, odd5};
    case HelpTag::FourOfAKind: return {{28, 29, 30, 31}, even4};
    case HelpTag::StraightFlush: return {{18, 22, 26, 30, 34}, odd5};
    case HelpTag::RoyalFlush: return {{32, 36, 40, 44, 48}, odd5};
    default: return {};
  }
}
