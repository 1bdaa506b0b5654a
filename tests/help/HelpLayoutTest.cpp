#include "help/HelpLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "help/WrappedHelpText.h"
#include "text/TextTable.h"

namespace {

// Every byte 10 units wide at any size: widths are easy to count.
float TenPerByte(const std::string& text, float) { return 10.0f * float(text.size()); }

// A topic "T" from (size, text) lines, read the way the text files are.
TextTable TopicOf(const std::vector<std::pair<int, std::string>>& lines) {
  TextTable table;
  std::string file;
  for (const auto& [size, text] : lines) file += "T\t" + std::to_string(size) + "\t" + text + "\n";
  table.LoadFromMemory(file);
  return table;
}

std::string Repeat(const std::string& word, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + word;
  return out;
}

TEST(WrapHelpTextTest, IndentsTextBreaksAtSpacesAndLeavesMarkUpAlone) {
  struct Case {
    const char* name;
    std::string text;
    float size;
    std::string wrapped;  // "" when only the height is checked
    int height;
  } cases[] = {
      {"short text is indented", "Hello world", 20, "  Hello world", 20},
      {"mark-up is not indented", "<PAIR>", 64, "<PAIR>", 64},
      {"sizes are truncated", "Hi", 20.9f, "  Hi", 20},
      // "  " and 56 bytes make exactly 580 units: no break.
      {"exactly the width", "ab " + std::string(53, 'c'), 20, "  ab " + std::string(53, 'c'), 20},
      {"one word over", Repeat("abcd", 11) + " " + std::string(14, 'b'), 20,
       "  " + Repeat("abcd", 11) + "\n" + std::string(14, 'b'), 40},
      // 11 words of four bytes to a line.
      {"many lines", Repeat("word", 40), 10, "", 40},
      {"a word wider than a line stays whole, indent and all", std::string(70, 'x'), 20,
       "  " + std::string(70, 'x'), 20},
      {"a wide word after a short one goes to its own line", "ab " + std::string(70, 'x'), 20,
       "  ab\n" + std::string(70, 'x'), 40},
      {"an unknown key is the indent alone", "", 0, "  ", 0},
  };
  for (const Case& c : cases) {
    TextTable table;
    if (!c.text.empty()) table.Insert("Key", c.size, c.text);
    WrappedHelpText w = WrapHelpText(table, "Key", TenPerByte, 580);
    if (!c.wrapped.empty()) {
      EXPECT_EQ(w.text, c.wrapped) << c.name;
    }
    EXPECT_EQ(w.height, c.height) << c.name;
  }
}

TEST(WrapHelpTextTest, NoWrappedLineIsWiderThanTheColumnUnlessItIsOneWord) {
  TextTable table;
  table.Insert("Key", 20, Repeat("a bb ccc dddd eeeee", 30));
  WrappedHelpText w = WrapHelpText(table, "Key", TenPerByte, 580);
  size_t begin = 0, lines = 0;
  while (begin <= w.text.size()) {
    size_t end = w.text.find('\n', begin);
    if (end == std::string::npos) end = w.text.size();
    EXPECT_LE(10 * (end - begin), 580u) << w.text.substr(begin, end - begin);
    ++lines;
    if (end == w.text.size()) break;
    begin = end + 1;
  }
  EXPECT_EQ(w.height, int(20 * lines));
  std::string joined = w.text;
  for (char& ch : joined)
    if (ch == '\n') ch = ' ';
  EXPECT_EQ(joined, "  " + Repeat("a bb ccc dddd eeeee", 30)) << "only spaces become breaks";
}

TEST(HelpLayoutTest, LinesFillPagesAndATooTallLineMovesWhole) {
  TextTable table = TopicOf({{200, "one"}, {200, "two"}, {100, "three"}, {85, "four"}, {20, "five"},
                             {0, "<ENDOFTEXT>"}, {20, "never"}});
  HelpLayout layout = LayOutHelpTopic(table, "T", TenPerByte);
  ASSERT_EQ(layout.lines.size(), 5u);
  struct Expect {
    int page, y;
  } expected[] = {{0, 125}, {0, 325}, {1, 125}, {1, 225}, {1, 310}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(layout.lines[i].page, expected[i].page) << i;
    EXPECT_EQ(layout.lines[i].y, expected[i].y) << i;
    EXPECT_EQ(layout.lines[i].number, int(i) + 1);
  }
  EXPECT_EQ(layout.pageCount, 2);
}

TEST(HelpLayoutTest, PageBreaksAndEmptyTopics) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> lines;
    int pageCount;
    size_t laidOut;
  } cases[] = {
      {"a topic that ends at once has one empty page", {{0, "<ENDOFTEXT>"}, {20, "x"}}, 1, 0},
      {"a page break starts a page and is not laid out", {{20, "a"}, {0, "<ENDOFPAGE>"}, {20, "b"}, {0, "<ENDOFTEXT>"}},
       2, 2},
      {"a break at the top of a page adds an empty page",
       {{20, "a"}, {0, "<ENDOFPAGE>"}, {0, "<ENDOFPAGE>"}, {20, "b"}, {0, "<ENDOFTEXT>"}}, 3, 2},
      {"a break as the very first line leaves page 1 empty", {{0, "<ENDOFPAGE>"}, {20, "a"}, {0, "<ENDOFTEXT>"}}, 2,
       1},
  };
  for (const Case& c : cases) {
    TextTable table = TopicOf(c.lines);
    HelpLayout layout = LayOutHelpTopic(table, "T", TenPerByte);
    EXPECT_EQ(layout.pageCount, c.pageCount) << c.name;
    EXPECT_EQ(layout.lines.size(), c.laidOut) << c.name;
  }
}

TEST(HelpLayoutTest, ATopicWithoutEndMarkStopsAtLine99) {
  // 120 lines of size 1 fit on one page; only the first 99 are read, and line 100's page break
  // never counts.
  std::vector<std::pair<int, std::string>> lines;
  for (int n = 1; n <= 120; ++n) lines.push_back({1, n == 100 ? "<ENDOFPAGE>" : "L" + std::to_string(n)});
  TextTable table = TopicOf(lines);
  HelpLayout layout = LayOutHelpTopic(table, "T", TenPerByte);
  ASSERT_EQ(layout.lines.size(), 99u);
  EXPECT_EQ(layout.lines.back().text, "  L99");
  EXPECT_EQ(layout.pageCount, 1);

  // A short topic without its end mark: the missing lines are empty and take no room.
  TextTable shortTable = TopicOf({{20, "only"}, {0, "<ENDOFPAGE>"}, {20, "two"}});
  HelpLayout shortLayout = LayOutHelpTopic(shortTable, "T", TenPerByte);
  EXPECT_EQ(shortLayout.pageCount, 2);
  ASSERT_FALSE(shortLayout.lines.empty());
  EXPECT_EQ(shortLayout.lines.back().number, 99);
  for (size_t i = 2; i < shortLayout.lines.size(); ++i) EXPECT_EQ(shortLayout.lines[i].size, 0);
}

TEST(HelpLayoutTest, AlignmentCarriesOverToLaterLinesAndPages) {
  TextTable table = TopicOf({{20, "left"}, {0, "<TO_CENTER>"}, {20, "centred"}, {0, "<ENDOFPAGE>"}, {20, "still"},
                             {0, "<TO_RIGHT>"}, {20, "right"}, {0, "<TO_LEFT>"}, {64, "<PAIR>"}, {0, "<ENDOFTEXT>"}});
  HelpLayout layout = LayOutHelpTopic(table, "T", TenPerByte);
  struct Expect {
    const char* text;
    int page, x, align;
    HelpTag tag;
  } expected[] = {
      {"  left", 0, 80, 0, HelpTag::None},          {"<TO_CENTER>", 0, 367, 2, HelpTag::ToCenter},
      {"  centred", 0, 367, 2, HelpTag::None},      {"  still", 1, 367, 2, HelpTag::None},
      {"<TO_RIGHT>", 1, 615, 1, HelpTag::ToRight},  {"  right", 1, 615, 1, HelpTag::None},
      {"<TO_LEFT>", 1, 80, 0, HelpTag::ToLeft},     {"<PAIR>", 1, 80, 0, HelpTag::Pair},
  };
  ASSERT_EQ(layout.lines.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const HelpLine& line = layout.lines[i];
    EXPECT_EQ(line.text, expected[i].text) << i;
    EXPECT_EQ(line.page, expected[i].page) << i;
    EXPECT_EQ(line.x, expected[i].x) << i;
    EXPECT_EQ(line.align, expected[i].align) << i;
    EXPECT_EQ(line.tag, expected[i].tag) << i;
  }
  EXPECT_EQ(layout.lines.back().size, 64);
  EXPECT_EQ(layout.lines.back().y, 125 + 20 + 20) << "the mark-up lines of size 0 take no room";
}

// The game's own help texts, as the build writes them: every topic reaches its end mark within
// the lines that are read, and every line that looks like mark-up is a tag the screen knows.
TEST(HelpLayoutTest, TheShippedTopicsEndInTimeAndUseOnlyKnownTags) {
  for (const char* language : {"ENG", "RUS"}) {
    TextTable table;
    std::string dir = std::string(POKER_BUILD_DIR) + "/Data/Text/" + language + "/";
    table.Load(dir + "help.dat");
    table.Load(dir + "glossary.dat");
    int handRows = 0;
    for (const char* prefix : {"HandsHelp", "RulesTexas", "RulesSevenCard", "RulesOmaha", "Glossary"}) {
      int end = 0;
      for (int n = 1; n <= HelpMaxLines && !end; ++n) {
        std::string text = table.GetText(prefix + std::to_string(n));
        HelpTag tag = ParseHelpTag(text);
        if (tag == HelpTag::EndOfText) end = n;
        if (!text.empty() && text[0] == '<') {
          EXPECT_NE(tag, HelpTag::None) << language << " " << prefix << n;
        }
        if (IsExampleHand(tag)) ++handRows;
      }
      EXPECT_GT(end, 1) << language << " " << prefix << " has no end mark within the lines read";
      EXPECT_GT(LayOutHelpTopic(table, prefix, TenPerByte).lines.size(), 3u) << language << " " << prefix;
    }
    EXPECT_EQ(handRows, 10) << language;
  }
}

}  // namespace
