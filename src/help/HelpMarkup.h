#pragma once
// The mark-up of the help texts: a text line whose whole text is one of the tags below ends the
// topic, breaks the page, changes the alignment of the lines that follow, or stands for a row of
// example cards. Any other text, "<" or not, is an ordinary line.
#include <string>
#include <vector>

enum class HelpTag {
  None,           // ordinary text
  EndOfText,      // "<ENDOFTEXT>": the topic ends here
  EndOfPage,      // "<ENDOFPAGE>": a new page starts; the line itself is not laid out
  ToCenter,       // "<TO_CENTER>"
  ToLeft,         // "<TO_LEFT>"
  ToRight,        // "<TO_RIGHT>"
  Pair,           // "<PAIR>" and the rest: rows of example cards
  TwoPairs,
  ThreeOfAKind,
  Straight,
  AceStraight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};

// The tag that `text` is exactly (case and all), or HelpTag::None.
HelpTag ParseHelpTag(const std::string& text);

bool IsExampleHand(HelpTag tag);
bool IsAlignmentTag(HelpTag tag);

// The help page's text column: left edge, centre and right edge in logical units. The column
// ends before the title picture in the top right corner (its drawing starts near x 625), so no
// line of either language runs into it.
constexpr int HelpLeftX = 80;
constexpr int HelpCenterX = 367;
constexpr int HelpRightX = 615;

// The widest a line may be at `align` (a TextAlign) and stay within the column: from its x to
// the column's far edge, and for a centred line twice the room to the right edge.
float HelpLineWidth(int align);

// For an alignment tag: its TextAlign value and the x it aligns on; other tags leave both alone.
void ApplyAlignmentTag(HelpTag tag, int& align, int& x);

// A row of example cards: the card sheet's face cells from left to right, and the left edge of
// the first card when each card is `cardSize` units wide, so that the row is centred on
// HelpCenterX. Empty for a tag that is not an example hand.
struct ExampleHandRow {
  std::vector<int> cells;
  int firstX = 0;
};
ExampleHandRow ExampleHandOf(HelpTag tag, int cardSize);
