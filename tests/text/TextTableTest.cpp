#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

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

// The numbering rule written out as literally as it reads: probe KEY1, KEY2, ... from the start on
// every repeat. The table must store exactly what it stores, whatever came before.
std::string UpperForTest(std::string key) {
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return key;
}

class LiteralNumbering {
 public:
  void Insert(const std::string& key, const std::string& text) {
    if (!entries_.count(key)) {
      entries_[key] = text;
      return;
    }
    for (unsigned n = 1;; ++n) {
      std::string numbered = key + std::to_string(n);
      if (entries_.count(numbered)) continue;
      entries_[numbered] = n == 1 ? entries_[key] : text;
      if (n > 1) return;
    }
  }
  std::string Get(const std::string& key) { return entries_[key]; }
  size_t Size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string> entries_;
};

TEST(TextTableTest, RepeatedKeysFollowTheNumberingRuleWhateverCameBefore) {
  // Keys chosen so that numbered names collide ("A" + "11" and "A1" + "1"), numbered keys appear
  // in the files as keys of their own, and lookups add empty entries between repeats.
  const char* const keys[] = {"A", "A1", "A11", "a2", "B", "B3", "B31"};
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    TextTable table;
    LiteralNumbering literal;
    std::vector<std::string> seen;
    for (int step = 0; step < 300; ++step) {
      std::string key = UpperForTest(keys[random() % std::size(keys)]);
      if (random() % 8 == 0) {
        std::string probe = key + std::to_string(random() % 30);
        table.GetText(probe);
        literal.Get(probe);
        seen.push_back(probe);
        continue;
      }
      std::string text = "t" + std::to_string(step);
      table.LoadFromMemory(key + "\t0\t" + text + "\n");
      literal.Insert(key, text);
      seen.push_back(key);
    }
    ASSERT_EQ(table.Size(), literal.Size()) << "round " << round;
    for (const std::string& key : seen)
      for (int n = -1; n < 40; ++n) {
        std::string probe = n < 0 ? key : key + std::to_string(n);
        ASSERT_EQ(table.GetText(probe), literal.Get(probe)) << "round " << round << " key " << probe;
      }
  }
}
