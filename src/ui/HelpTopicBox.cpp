#include "ui/HelpTopicBox.h"

#include "base/Format.h"
#include "gfx/TextDrawing.h"
#include "text/TextTable.h"

namespace {
constexpr int TopicLinesMax = 99;  // as the help screen reads a topic
}

std::vector<std::string> WrapText(const std::string& text, float size, float width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && MeasureText(longer, size) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  lines.push_back(line);
  return lines;
}

namespace {

// Walks the topic's lines as they are laid out from y = 0, calling `line(text, y, size)` for each
// wrapped line; returns the height of the whole topic.
template <typename Line>
float WalkTopic(const std::string& topic, float width, Line line) {
  TextTable& texts = TheTextTable();
  float y = 0, below = 0;
  for (int n = 1; n <= TopicLinesMax; ++n) {
    const std::string key = Format("%s%d", topic.c_str(), n);
    const std::string text = texts.GetText(key);
    if (text == "<ENDOFTEXT>" || text.empty()) break;
    const float size = float(int(texts.GetNumber(key)));
    if (text[0] == '<' || size <= 0) continue;  // mark-up of the help screen: no text here
    for (const std::string& wrapped : WrapText(text, size, width)) {
      line(wrapped, y, size);
      y += size;
      below = y;
    }
    y += size / 3;
  }
  return below;
}

}  // namespace

float DrawHelpTopic(const std::string& topic, float left, float top, float width, float bottom) {
  float below = top;
  WalkTopic(topic, width, [&](const std::string& text, float y, float size) {
    if (top + y >= bottom) return;
    DrawText(text, left, top + y, size, AlignLeft, true);
    below = top + y + size;
  });
  return below;
}

float HelpTopicHeight(const std::string& topic, float width) {
  return WalkTopic(topic, width, [](const std::string&, float, float) {});
}
