#include "help/WrappedHelpText.h"

#include "gfx/TextDrawing.h"
#include "text/TextTable.h"

WrappedHelpText WrapHelpText(TextTable& table, const std::string& key, TextMeasure measure, float width) {
  WrappedHelpText out;
  out.text = table.GetText(key);
  if (out.text.empty() || out.text[0] != '<') out.text.insert(0, "  ");
  const int size = int(table.GetNumber(key));
  out.height = size;

  // Each word is measured with the space before it, so a break replaces exactly that space. A
  // break needs a word on the line before it: the indent alone never becomes a line of its own.
  float lineWidth = 0;
  size_t begin = 0;
  bool first = true;
  bool lineHasWord = false;
  while (begin <= out.text.size()) {
    size_t space = out.text.find(' ', begin);
    size_t end = space == std::string::npos ? out.text.size() : space;
    size_t wordStart = first ? begin : begin - 1;
    float w = measure(out.text.substr(wordStart, end - wordStart), float(size));
    lineWidth += w;
    if (lineWidth > width && !first && lineHasWord) {
      out.text[wordStart] = '\n';
      lineWidth = w;
      out.height += size;
      lineHasWord = false;
    }
    if (end > begin) lineHasWord = true;
    first = false;
    if (space == std::string::npos) break;
    begin = space + 1;
  }
  return out;
}

WrappedHelpText WrapHelpText(const std::string& key, float width) {
  return WrapHelpText(TheTextTable(), key, MeasureText, width);
}
