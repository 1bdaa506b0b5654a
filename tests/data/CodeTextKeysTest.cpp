// Every text key the game's code looks up has a text in both languages. The keys are collected
// from the sources themselves: string literals passed to GetText, GetNumber or DrawTextByKey (or
// to a local `text(...)` helper), and the literals of tables introduced by a "// Text keys:"
// comment. A key with "%i" stands for a list: its first entry (key with 1) must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

std::set<std::string> CollectKeys() {
  std::set<std::string> keys;
  const std::regex call(R"((?:GetText|GetNumber|DrawTextByKey|\btext)\(\s*"([^"]*)\")");
  const std::regex literal("\"([^\"]*)\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(POKER_SOURCE_DIR) + "/src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::string source = ReadTestFile(entry.path().string());
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
    size_t marker = 0;
    while ((marker = source.find("// Text keys:", marker)) != std::string::npos) {
      size_t tableEnd = source.find("};", marker);
      std::string table = source.substr(marker, tableEnd - marker);
      size_t bodyStart = table.find('\n');
      std::string body = table.substr(bodyStart == std::string::npos ? 0 : bodyStart);
      for (std::sregex_iterator it(body.begin(), body.end(), literal), end; it != end; ++it)
        if (!(*it)[1].str().empty()) keys.insert((*it)[1]);
      marker = tableEnd;
    }
  }
  keys.erase("");
  return keys;
}

TextTable LoadLanguage(const std::string& language) {
  TextTable table;
  std::string dir = std::string(POKER_BUILD_DIR) + "/Data/Text/" + language + "/";
  for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"}) table.Load(dir + file);
  return table;
}

TEST(CodeTextKeysTest, EveryKeyTheCodeLooksUpHasATextInBothLanguages) {
  std::set<std::string> keys = CollectKeys();
  ASSERT_FALSE(keys.empty());
  for (const char* language : {"RUS", "ENG"}) {
    TextTable table = LoadLanguage(language);
    for (std::string key : keys) {
      size_t list = key.find("%i");
      if (list != std::string::npos) key = key.substr(0, list) + "1" + key.substr(list + 2);
      EXPECT_FALSE(table.GetText(key).empty()) << language << ": no text for \"" << key << "\"";
    }
  }
}

}  // namespace
