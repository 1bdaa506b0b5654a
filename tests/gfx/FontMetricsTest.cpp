/*
 * Parses metric files built in memory, then reads broken ones from disk. A file is a line height
 * of 4 bytes followed by 256 glyph records of 17 bytes, 4356 in all, and any other length is
 * refused.
 */
#include "gfx/FontMetrics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "support/RenderTestFiles.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(FontMetricsTest, ReadsEveryFieldInByteOrder) {
  // Code 255 is the last record, so it also checks the end of the table.
  std::string file = MakeFontMetricsFile(0.125f, {{'A', 0.5f, 0.25f, 0.0625f, 0.075f}, {255, 0.9f, 0.8f, 0.05f, 0.06f}});
  ASSERT_EQ(file.size(), FontMetrics::FileSize);
  FontMetrics m;
  ASSERT_TRUE(m.Parse(Bytes(file)));
  EXPECT_FLOAT_EQ(m.lineHeight, 0.125f);
  EXPECT_TRUE(m.present['A']);
  EXPECT_FLOAT_EQ(m.left['A'], 0.5f);
  EXPECT_FLOAT_EQ(m.top['A'], 0.25f);
  EXPECT_FLOAT_EQ(m.width['A'], 0.0625f);
  EXPECT_FLOAT_EQ(m.advance['A'], 0.075f);
  EXPECT_TRUE(m.present[255]);
  EXPECT_FLOAT_EQ(m.advance[255], 0.06f);
  EXPECT_FALSE(m.present['B']);
}

TEST(FontMetricsTest, FilesThatDoNotFitLeaveEveryGlyphAbsent) {
  std::string good = MakeFontMetricsFile(0.125f, {{'A', 0, 0, 0.1f, 0.1f}});
  std::string zeroLine = MakeFontMetricsFile(0.0f, {{'A', 0, 0, 0.1f, 0.1f}});
  std::string nanWidth = good;
  // Glyph 'A' starts at 4 + 17 * 65 = 1109. Its width lies 9 bytes in, at 1118, and becomes a NaN.
  PatchU32(nanWidth, 4 + 17 * 'A' + 9, 0x7fc00000);
  const std::string cases[] = {good.substr(0, 4355), good + "x", zeroLine, nanWidth, ""};
  for (const std::string& c : cases) {
    FontMetrics m;
    // A good parse comes first, so that the absent glyph afterwards proves a failed parse clears
    // the old data.
    ASSERT_TRUE(m.Parse(Bytes(good)));
    EXPECT_FALSE(m.Parse(Bytes(c)));
    EXPECT_FALSE(m.present['A']);
  }
}

TEST(FontMetricsTest, MissingOrShortFileLogsTheMessage) {
  ScopedTempDir dir;
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  WriteTestFile("short.ftm", MakeFontMetricsFile(0.1f, {{'A', 0, 0, 0.1f, 0.1f}}).substr(0, 100));
  FontMetrics m;
  EXPECT_FALSE(m.ReadFile("missing.ftm"));
  EXPECT_FALSE(m.ReadFile("short.ftm"));
  Log::SetEnabledForTesting(false);
  std::ifstream log("file.log");
  std::string line;
  int messages = 0;
  while (std::getline(log, line))
    if (line.find("Can't load font texture metric file!") != std::string::npos) ++messages;
  // One message for each file: a missing file and a short one are reported alike.
  EXPECT_EQ(messages, 2);
}

}  // namespace
