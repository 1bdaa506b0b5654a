#include "settings/PlayerSettings.h"

#include "base/KeyValueFile.h"
#include "base/Notices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
PlayerSettings Decoded(const std::string& text) { return DecodeSettings(KeyValueFile::Parse(text)); }
}  // namespace

TEST(PlayerSettingsTest, MissingFileGivesTheDefaults) {
  ScopedTempDir dir;
  SetCurrentSettings(PlayerSettings{.language = 1, .speed = GameSpeed::Fast});
  LoadSettings();
  const PlayerSettings& s = CurrentSettings();
  EXPECT_FALSE(s.language);
  EXPECT_EQ(s.speed, GameSpeed::Normal);
  EXPECT_FALSE(s.showOdds);
  EXPECT_EQ(s.opponents, OpponentLevel::Classic);
  EXPECT_TRUE(s.askBeforeFreeFold) << "a free fold asks first until the player turns it off";
}

TEST(PlayerSettingsTest, ReadsEveryValueAndIgnoresBadOnes) {
  PlayerSettings s = Decoded(
      "language = eng\nspeed = fastest\nodds = on\nopponents = strong\nreplay = slow\nrules = card-room\n"
      "foldquestion = off\nnotes = on\n");
  EXPECT_EQ(s.rules, RulesChoice::CardRoom);
  EXPECT_EQ(s.language, 1);
  EXPECT_EQ(s.speed, GameSpeed::Fastest);
  EXPECT_TRUE(s.showOdds);
  EXPECT_EQ(s.opponents, OpponentLevel::Strong);
  EXPECT_FALSE(s.askBeforeFreeFold);
  EXPECT_TRUE(s.showNotes);
  EXPECT_EQ(s.replaySpeed, ReplaySpeed::Slow);
  EXPECT_EQ(Decoded("replay = fast").replaySpeed, ReplaySpeed::Fast);

  PlayerSettings bad = Decoded(
      "language = fr\nspeed = Fast\nodds = maybe\nopponents = 3\nreplay = fastest\nrules = casino\n"
      "foldquestion = never\nnotes = some\n");
  EXPECT_EQ(bad.rules, RulesChoice::House);
  EXPECT_FALSE(bad.language);
  EXPECT_EQ(bad.speed, GameSpeed::Normal);
  EXPECT_FALSE(bad.showOdds);
  EXPECT_EQ(bad.opponents, OpponentLevel::Classic);
  EXPECT_TRUE(bad.askBeforeFreeFold);
  EXPECT_FALSE(bad.showNotes);
  EXPECT_EQ(bad.replaySpeed, ReplaySpeed::Normal);
  EXPECT_EQ(Decoded("language = rus").language, 0);
}

TEST(PlayerSettingsTest, SaveKeepsUnknownLinesAndReadsBackTheSame) {
  ScopedTempDir dir;
  ASSERT_TRUE(WriteTestFile("settings.ini", "# mine\ntheme = dark\nspeed = fast\n"));
  LoadSettings();
  PlayerSettings s = CurrentSettings();
  EXPECT_EQ(s.speed, GameSpeed::Fast);
  s.language = 0;
  s.opponents = OpponentLevel::Strong;
  s.rules = RulesChoice::CardRoom;
  SetCurrentSettings(s);
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadTestFile("settings.ini"),
            "# mine\ntheme = dark\nspeed = fast\nlanguage = rus\nodds = off\nopponents = strong\nreplay = normal\n"
            "rules = card-room\nfoldquestion = on\nnotes = off\n");
  SetCurrentSettings(PlayerSettings{});
  LoadSettings();
  EXPECT_EQ(CurrentSettings().language, 0);
  EXPECT_EQ(CurrentSettings().opponents, OpponentLevel::Strong);
  SetCurrentSettings(PlayerSettings{});
}

TEST(PlayerSettingsTest, FailedSaveSaysSoAndLeavesTheOldFile) {
  ScopedTempDir dir;
  ASSERT_TRUE(WriteTestFile("settings.ini", "speed = fast\n"));
  LoadSettings();
  SetCurrentSettings(PlayerSettings{});
  BlockNextTemporary("settings.ini");
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(ReadTestFile("settings.ini"), "speed = fast\n");
}

// A settings file far larger than any the game writes is set aside unread (the player told), and
// the next save writes a fresh one beside the copy.
TEST(PlayerSettingsTest, AnOversizedFileIsSetAsideUnreadAndKept) {
  ScopedTempDir dir;
  ClearNotices();
  const std::string huge = "speed = fast\n" + std::string(2 << 20, '#') + "\n";
  ASSERT_TRUE(WriteTestFile("settings.ini", huge));
  LoadSettings();
  EXPECT_EQ(CurrentSettings().speed, GameSpeed::Normal);
  ASSERT_EQ(PendingNotices().size(), 1u);
  EXPECT_EQ(PendingNotices()[0].copy, "settings.ini.bak");
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadTestFile("settings.ini.bak"), huge);
  EXPECT_LT(ReadTestFile("settings.ini").size(), 1000u);
  ClearNotices();
}
