#pragma once
// A help topic laid out into pages. The topic is the text lines PREFIX1, PREFIX2, ... of the
// text table, read up to the line "<ENDOFTEXT>" and never beyond line HelpMaxLines. Lines fill a
// page from y HelpTopY until the next would take the page past HelpPageHeight; such a line moves
// whole to the next page. A line taller than a whole page moves on as well (so a page it would
// have opened stays empty) and runs off the bottom of its page.
#include <string>
#include <vector>

#include "help/HelpMarkup.h"
#include "help/WrappedHelpText.h"

class TextTable;

constexpr int HelpMaxLines = 99;
constexpr int HelpTopY = 125;
constexpr int HelpPageHeight = 485;

// One line as it is drawn: text at (x, y) with `align` (a TextAlign) and `size`, or, for an
// example-hand tag, a row of cards of size by size with its top at y.
struct HelpLine {
  int number = 0;  // the line's number in the topic, from 1
  int page = 0;    // from 0
  int x = HelpLeftX;
  int y = HelpTopY;
  int align = 0;
  int size = 0;
  int height = 0;  // the room it takes on the page: size times its number of lines
  std::string text;
  HelpTag tag = HelpTag::None;
};

struct HelpLayout {
  int pageCount = 1;            // at least 1: a topic that ends at once has one empty page
  std::vector<HelpLine> lines;  // every laid-out line, in topic order (page breaks left out)
};

HelpLayout LayOutHelpTopic(TextTable& table, const std::string& prefix, TextMeasure measure);
// The same with the game's text table and fonts.
HelpLayout LayOutHelpTopic(const std::string& prefix);
