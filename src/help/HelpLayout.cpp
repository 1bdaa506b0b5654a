#include "help/HelpLayout.h"

#include "gfx/TextDrawing.h"
#include "text/TextTable.h"

HelpLayout LayOutHelpTopic(TextTable& table, const std::string& prefix, TextMeasure measure) {
  HelpLayout layout;
  int pageIndex = 0;
  int pageHeight = 0;
  int align = AlignLeft;
  int x = HelpLeftX;
  int y = HelpTopY;
  for (int n = 1; n <= HelpMaxLines; ++n) {
    std::string key = prefix + std::to_string(n);
    // The alignment in force is the one of the lines before: a line is wrapped to fit the column
    // as it will be placed.
    WrappedHelpText wrapped = WrapHelpText(table, key, measure, HelpLineWidth(align));
    HelpTag tag = ParseHelpTag(wrapped.text);
    if (tag == HelpTag::EndOfText) break;
    if (pageHeight + wrapped.height > HelpPageHeight || tag == HelpTag::EndOfPage) {
      ++pageIndex;
      pageHeight = 0;
      y = HelpTopY;
      if (tag == HelpTag::EndOfPage) continue;
    }
    ApplyAlignmentTag(tag, align, x);
    pageHeight += wrapped.height;

    HelpLine line;
    line.number = n;
    line.page = pageIndex;
    line.x = x;
    line.y = y;
    line.align = align;
    line.size = int(table.GetNumber(key));
    line.height = wrapped.height;
    line.text = std::move(wrapped.text);
    line.tag = tag;
    layout.lines.push_back(std::move(line));
    y += wrapped.height;
  }
  layout.pageCount = pageIndex + 1;
  return layout;
}

HelpLayout LayOutHelpTopic(const std::string& prefix) { return LayOutHelpTopic(TheTextTable(), prefix, MeasureText); }
