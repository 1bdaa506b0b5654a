#include "base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <cctype>
#include <sstream>
#include <vector>

namespace {

// True when `text` matches `pattern`, where '9' stands for any digit and every other byte for itself.
bool MatchesDigits(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i]) return false;
  }
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Log::SetEnabledForTesting(POKER_LOG_ENABLED);
    Log::ResetHeaderForTesting();
  }
  ScopedTempDir dir;
};

TEST_F(LogTest, DisabledLogNeverTouchesTheFile) {
  Log::SetEnabledForTesting(false);
  Log::ResetHeaderForTesting();
  WriteTestFile("file.log", "old");
  Log::Write("hello");
  EXPECT_EQ(ReadTestFile("file.log"), "old");
  std::remove("file.log");
  Log::Write("hello");
  EXPECT_EQ(ReadTestFile("file.log"), "");
  EXPECT_FALSE(std::ifstream("file.log").good());
}

TEST_F(LogTest, FirstWriteEmptiesTheFileAndWritesTheHeaderThenAppends) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  WriteTestFile("file.log", "an earlier run\n");
  Log::Write("Stop Engine");
  Log::Writef("Texture loaded: %s", "a.bmp");

  auto lines = Lines(ReadTestFile("file.log"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], std::string(40, '-'));
  EXPECT_TRUE(MatchesDigits(lines[1], " Log started at 99/99/9999 99:99:99.999"))
      << lines[1];
  EXPECT_EQ(lines[2], std::string(40, '-'));
  EXPECT_TRUE(MatchesDigits(lines[3], "99:99:99.999 Stop Engine")) << lines[3];
  EXPECT_TRUE(MatchesDigits(lines[4], "99:99:99.999 Texture loaded: a.bmp"))
      << lines[4];
}

}  // namespace

TEST_F(LogTest, WarningsReachStandardErrorWithTheLogOnOrOff) {
  for (bool enabled : {false, true}) {
    Log::SetEnabledForTesting(enabled);
    Log::ResetHeaderForTesting();
    std::remove("file.log");
    testing::internal::CaptureStderr();
    Log::Warningf("Texture not loaded: %s", "cut.bmp");
    Log::Write("Texture loaded: fine.bmp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "poker: Texture not loaded: cut.bmp\n") << enabled;
    std::string file = ReadTestFile("file.log");
    EXPECT_EQ(file.find("Texture not loaded: cut.bmp") != std::string::npos, enabled) << file;
  }
}

// The installed program is started as "poker-table" (or through a link of another name): its lines
// on standard error carry the name it was started with.
TEST_F(LogTest, StandardErrorLinesNameTheProgramAsStarted) {
  Log::SetProgramName("poker-table");
  testing::internal::CaptureStderr();
  Log::Warning("Can't Save options.ini");
  Log::SetProgramName("");
  Log::ToStandardError("ERROR! Can't init render. Exiting!");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "poker-table: Can't Save options.ini\npoker: ERROR! Can't init render. Exiting!\n")
      << "an empty name falls back to the game's own";
}
