#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTableTest, ColumnsNumbersAndCaseInsensitiveKeys) {
  TextTable t;
  t.LoadFromMemory("Quit\t1.5\tExit the game\n");
  EXPECT_EQ(t.GetText("QUIT"), "Exit the game");
  EXPECT_FLOAT_EQ(t.GetNumber("quit"), 1.5f);
  EXPECT_EQ(t.GetText("unknown"), "");
  EXPECT_FLOAT_EQ(t.GetNumber("unknown"), 0.0f);
}

TEST(TextTableTest, TextCleaning) {
  struct Case {
    const char* line;
    const char* text;
  } cases[] = {
      {"K\t0\t\"say \"\"hi\"\"\"\n", "say \"hi\""},
      {"K\t0\tabc\t\n", "abc"},
      {"K\t0\tabc\t\t\n", "abc\t"},
      {"K\t0\tabc\r\n", "abc"},
      {"K\t7\n", "K\t7"},            // one tab: the whole line is the text
      {"Lonely\n", "Lonely"},        // no tab: key and text are the line
      {"K\tx\tnot a number\n", "not a number"},
  };
  for (const Case& c : cases) {
    TextTable t;
    t.LoadFromMemory(c.line);
    std::string key = std::string(c.line).substr(0, std::string(c.line).find_first_of("\t\n"));
    EXPECT_EQ(t.GetText(key), c.text) << c.line;
  }
}

TEST(TextTableTest, DuplicateKeysAreNumbered) {
  TextTable t;
  t.LoadFromMemory("NAME\t0\tAnna\nname\t0\tBoris\nName\t0\tVera\n");
  EXPECT_EQ(t.GetText("NAME"), "Anna");
  EXPECT_EQ(t.GetText("NAME1"), "Anna");
  EXPECT_EQ(t.GetText("NAME2"), "Boris");
  EXPECT_EQ(t.GetText("NAME3"), "Vera");
  EXPECT_EQ(t.GetText("NAME4"), "");
}

TEST(TextTableTest, CommentsAndLastLineEnd) {
  TextTable t;
  t.LoadFromMemory("\tA\t1\tcomment\nB\t2\tbee\n");
  EXPECT_EQ(t.Size(), 1u) << "the comment adds nothing and the final line feed adds no empty line";
  EXPECT_EQ(t.GetText("B"), "bee");
}

TEST(TextTableTest, OverlongLinesAreCut) {
  TextTable t;
  std::string line = "LONG\t1\t" + std::string(10000, 'x') + "\n";
  t.LoadFromMemory(line);
  EXPECT_EQ(t.GetText("LONG").size(), 9999u - 7u);
}

}  // namespace
