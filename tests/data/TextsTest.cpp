// The generated text files of both languages, checked against the list of keys the game looks up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/CodePage.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

const char* const Languages[] = {"RUS", "ENG"};
const char* const FileNames[] = {"glossary", "help", "text", "names"};
constexpr int HelpLinesRead = 99;

enum class KeyKind { Plain, List, Help };

struct KeySpec {
  std::string key;
  KeyKind kind = KeyKind::Plain;
  int minEntries = 0;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

std::vector<KeySpec> ReadKeyList() {
  std::vector<KeySpec> specs;
  std::istringstream in(ReadTestFile(std::string(POKER_BUILD_DIR) + "/test-data/keys.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    KeySpec spec;
    size_t tab = line.find('\t');
    spec.key = line.substr(0, tab);
    std::string kind = tab == std::string::npos ? "" : line.substr(tab + 1);
    if (kind.rfind("list ", 0) == 0) {
      spec.kind = KeyKind::List;
      spec.minEntries = std::atoi(kind.c_str() + 5);
    } else if (kind == "help") {
      spec.kind = KeyKind::Help;
    }
    specs.push_back(spec);
  }
  return specs;
}

std::string DatPath(const std::string& language, const std::string& name) {
  return std::string(POKER_BUILD_DIR) + "/Data/Text/" + language + "/" + name + ".dat";
}

// The table as the game fills it: the four files in the game's order.
TextTable LoadLanguage(const std::string& language) {
  TextTable table;
  for (const char* name : FileNames) table.Load(DatPath(language, name));
  return table;
}

// All keys the files define, read with a table of our own so that lookups add nothing.
std::set<std::string> DefinedKeys(const std::string& language) {
  std::set<std::string> keys;
  for (const char* name : FileNames) {
    std::istringstream in(ReadTestFile(DatPath(language, name)));
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '\t') keys.insert(Upper(line.substr(0, line.find('\t'))));
  }
  return keys;
}

int CountEntries(TextTable& table, const std::string& key) {
  int n = 0;
  while (!table.GetText(key + std::to_string(n + 1)).empty()) ++n;
  return n;
}

bool IsLayoutTag(const std::string& text) {
  static const std::set<std::string> tags = {"<ENDOFPAGE>", "<TO_CENTER>", "<TO_LEFT>", "<TO_RIGHT>"};
  return tags.count(text) > 0;
}

bool IsHandTag(const std::string& text) {
  static const std::set<std::string> tags = {"<PAIR>", "<TWOPAIRS>", "<THREEOFAKIND>", "<STRAIGHT>",
                                             "<ACESTRAIGHT>", "<FLUSH>", "<FULLHOUSE>", "<FOUROFAKIND>",
                                             "<STRAIGHTFLUSH>", "<ROYALFLUSH>"};
  return tags.count(text) > 0;
}

class TextsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TextsTest, EveryKeyHasText) {
  TextTable table = LoadLanguage(GetParam());
  std::vector<KeySpec> specs = ReadKeyList();
  ASSERT_FALSE(specs.empty()) << "test-data/keys.txt is missing or empty";
  for (const KeySpec& spec : specs) {
    EXPECT_FALSE(table.GetText(spec.key).empty()) << spec.key;
    if (spec.kind == KeyKind::List) {
      EXPECT_GE(CountEntries(table, spec.key), spec.minEntries) << spec.key;
    }
  }
}

// A help topic must end within the lines the help screen reads, and its mark-up must be exact:
// a misspelt tag is drawn as text, and a layout tag with a size would show its own name.
TEST_P(TextsTest, HelpTopicsEndAndTheirMarkupIsValid) {
  TextTable table = LoadLanguage(GetParam());
  for (const KeySpec& spec : ReadKeyList()) {
    if (spec.kind != KeyKind::Help) continue;
    bool ended = false;
    for (int n = 1; n <= HelpLinesRead && !ended; ++n) {
      std::string key = spec.key + std::to_string(n);
      std::string text = table.GetText(key);
      float size = table.GetNumber(key);
      ended = text == "<ENDOFTEXT>";
      if (ended) break;
      ASSERT_FALSE(text.empty()) << key << " is missing before <ENDOFTEXT>";
      if (text[0] == '<') {
        EXPECT_TRUE(IsLayoutTag(text) || IsHandTag(text)) << key << ": unknown tag " << text;
        if (IsLayoutTag(text)) {
          EXPECT_EQ(size, 0.0f) << key << " " << text;
        }
        if (IsHandTag(text)) {
          EXPECT_GT(size, 0.0f) << key << " " << text;
        }
      } else {
        EXPECT_GT(size, 0.0f) << key;
      }
    }
    EXPECT_TRUE(ended) << spec.key << " has no <ENDOFTEXT> within " << HelpLinesRead << " lines";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTest, ::testing::ValuesIn(Languages));

// The files define exactly the listed keys in both languages: list entries count as their list, and
// a plain key that occurs twice (so gets a numbered copy) is a mistake.
TEST(TextsKeySetTest, FilesDefineExactlyTheListedKeys) {
  std::set<std::string> expected, listBases;
  for (const KeySpec& spec : ReadKeyList()) {
    expected.insert(Upper(spec.key));
    if (spec.kind != KeyKind::Plain) listBases.insert(Upper(spec.key));
  }
  for (const char* language : Languages) {
    TextTable table = LoadLanguage(language);
    std::set<std::string> defined = DefinedKeys(language);
    for (const std::string& key : defined)
      EXPECT_TRUE(expected.count(key)) << language << ": key " << key << " is not in keys.txt";
    for (const std::string& key : expected)
      EXPECT_TRUE(defined.count(key)) << language << ": key " << key << " is not defined";
    for (const std::string& key : expected)
      if (!listBases.count(key)) {
        EXPECT_TRUE(table.GetText(key + "2").empty()) << language << ": key " << key << " is defined twice";
      }
  }
}

TEST(TextsFilesTest, EveryFileRoundTripsToItsSource) {
  for (const char* language : Languages) {
    for (const char* name : FileNames) {
      std::string dat = ReadTestFile(DatPath(language, name));
      std::string source = ReadTestFile(std::string(POKER_BUILD_DIR) + "/test-data/texts/" + language + "/" + name + ".txt");
      ASSERT_FALSE(source.empty()) << language << "/" << name;
      EXPECT_EQ(Cp1251ToUtf8(dat), source) << language << "/" << name;
    }
  }
}

}  // namespace
