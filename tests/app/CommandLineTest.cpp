#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, EachOptionABadValueAndAnUnknownOption) {
  ScopedTempDir dir;
  std::filesystem::create_directories("tree/Data");
  std::filesystem::create_directories("empty");
  const std::string tree = dir.Path() + "/tree";
  struct Case {
    std::vector<std::string> args;
    int exitCode;  // -1: the game runs
    int language, fullScreen;  // what the game runs with (only for exit code -1)
    std::string dataRoot;
    std::string printed;  // expected in the output (exit 0) or the error output (exit 2)
  } cases[] = {
      {{}, -1, -1, -1, "", ""},
      {{"--help"}, 0, -1, -1, "", "Usage: poker-table [OPTION]..."},
      {{"-h"}, 0, -1, -1, "", "--language rus|eng"},
      {{"--version"}, 0, -1, -1, "", "poker-table "},
      {{"--language", "eng"}, -1, 1, -1, "", ""},
      {{"--language=RUS"}, -1, 0, -1, "", ""},
      {{"--windowed"}, -1, -1, 0, "", ""},
      {{"--fullscreen"}, -1, -1, 1, "", ""},
      {{"--data", "tree/Data"}, -1, -1, -1, tree, ""},
      {{"--data=tree"}, -1, -1, -1, tree, ""},
      {{"--language", "eng", "--fullscreen", "--data", "tree"}, -1, 1, 1, tree, ""},
      {{"--language", "fr"}, 2, -1, -1, "", "poker-table: bad language 'fr' (use rus or eng)\nUsage:"},
      {{"--language"}, 2, -1, -1, "", "poker-table: option '--language' needs a value\nUsage:"},
      {{"--data="}, 2, -1, -1, "", "poker-table: option '--data' needs a value\nUsage:"},
      {{"--data", "empty"}, 2, -1, -1, "", "poker-table: no Data folder at 'empty'\nUsage:"},
      {{"--data", "missing/Data"}, 2, -1, -1, "", "no Data folder at 'missing/Data'"},
      {{"--fullscreen=yes"}, 2, -1, -1, "", "option '--fullscreen' takes no value"},
      {{"--windowed", "--fullscreen"}, 2, -1, -1, "", "--windowed and --fullscreen cannot be used together"},
      {{"--bogus"}, 2, -1, -1, "", "poker-table: unknown option '--bogus'\nUsage:"},
      {{"eng"}, 2, -1, -1, "", "unexpected argument 'eng'"},
      {{"--bogus", "--help"}, 2, -1, -1, "", "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    CommandLine line = ParseCommandLine(c.args);
    std::string out, err;
    EXPECT_EQ(CommandLineExit(line, "poker-table", out, err), c.exitCode) << joined;
    if (c.exitCode == -1) {
      EXPECT_EQ(line.textLanguage, c.language) << joined;
      EXPECT_EQ(line.fullScreen, c.fullScreen) << joined;
      EXPECT_EQ(line.dataRoot, c.dataRoot) << joined;
    }
    const std::string& printed = c.exitCode == 2 ? err : out;
    EXPECT_NE(printed.find(c.printed), std::string::npos) << joined << "printed:\n" << printed;
    if (c.exitCode != 0) {
      EXPECT_EQ(out, "") << joined;
    }
    if (c.exitCode != 2) {
      EXPECT_EQ(err, "") << joined;
    }
  }
}

// A new copy started after a change of display mode keeps the language and the data of this run,
// but not a display option: the player has just chosen the mode.
TEST(CommandLineTest, RelaunchKeepsLanguageAndDataButNotTheDisplayOption) {
  ScopedTempDir dir;
  std::filesystem::create_directories("tree/Data");
  CommandLine line = ParseCommandLine({"--windowed", "--language", "ENG", "--data", "tree"});
  ASSERT_EQ(line.action, Action::Run);
  EXPECT_EQ(line.relaunchArguments, (std::vector<std::string>{"--language=eng", "--data=" + dir.Path() + "/tree"}));
  EXPECT_EQ(ParseCommandLine(line.relaunchArguments).dataRoot, dir.Path() + "/tree");
}

}  // namespace
