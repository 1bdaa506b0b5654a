#include "base/KeyValueFile.h"

#include <gtest/gtest.h>

TEST(KeyValueFileTest, ReadsKeysAroundCommentsBlanksAndCarriageReturns) {
  KeyValueFile file = KeyValueFile::Parse("# the player's\n\n  speed =  fast \r\nname=a = b\nodds\n");
  EXPECT_EQ(file.Get("speed"), "fast");
  EXPECT_EQ(file.Get("name"), "a = b");
  EXPECT_FALSE(file.Get("odds"));
  EXPECT_FALSE(file.Get("# the player's"));
}

TEST(KeyValueFileTest, RewriteKeepsEveryOtherLineInItsPlace) {
  const std::string text = "# comment\nfuture_key = 42\nspeed=fast\nbroken line\nspeed = fastest\nlast = x";
  KeyValueFile file = KeyValueFile::Parse(text);
  EXPECT_EQ(file.Get("speed"), "fast") << "the first line of a key counts";
  file.Set("speed", "normal");
  file.Set("odds", "on\nlanguage = eng");
  EXPECT_EQ(file.Text(),
            "# comment\nfuture_key = 42\nspeed = normal\nbroken line\nspeed = fastest\nlast = x\nodds = on language = eng\n");
  EXPECT_FALSE(KeyValueFile::Parse(file.Text()).Get("language")) << "a value cannot add a line";
}

TEST(KeyValueFileTest, SettingTheSameValueLeavesTheLineAsWritten) {
  KeyValueFile file = KeyValueFile::Parse("speed=fast   # spaces kept\n");
  file.Set("speed", "fast   # spaces kept");
  EXPECT_EQ(file.Text(), "speed=fast   # spaces kept\n");
}

TEST(KeyValueFileTest, LinesWithCarriageReturnsAreKeptByteForByteAcrossRewrites) {
  const std::string text = "# made elsewhere\r\nspeed = fast\r\nodds = on\r\r\nlast = x\r";
  KeyValueFile file = KeyValueFile::Parse(text);
  EXPECT_EQ(file.Get("odds"), "on");
  EXPECT_EQ(file.Get("last"), "x");
  file.Set("language", "eng");
  for (int rewrite = 0; rewrite < 3; ++rewrite) file = KeyValueFile::Parse(file.Text());
  EXPECT_EQ(file.Text(), text + "\nlanguage = eng\n");
}
