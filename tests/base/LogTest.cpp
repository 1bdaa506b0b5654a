#include "base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <regex>
#include <sstream>
#include <vector>

namespace {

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
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"( Log started at \d\d/\d\d/\d{4} \d\d:\d\d:\d\d\.\d\d\d)")))
      << lines[1];
  EXPECT_EQ(lines[2], std::string(40, '-'));
  EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d Stop Engine)"))) << lines[3];
  EXPECT_TRUE(std::regex_match(lines[4], std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d Texture loaded: a\.bmp)")))
      << lines[4];
}

}  // namespace
