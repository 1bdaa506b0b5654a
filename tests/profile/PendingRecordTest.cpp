// The record still to write: its text reads back whatever the hands hold, damage is refused whole,
// a text read back from disk is not appended twice, and the order of the texts holds when a write
// fails.
#include "profile/PendingRecord.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "support/TempDir.h"

namespace {

// Leaves fromDisk at its default, so a test of the read-back case sets that flag itself.
PendingAppend Append(const std::string& file, const std::string& mark, const std::string& text) {
  PendingAppend append;
  append.file = file;
  append.mark = mark;
  append.text = text;
  return append;
}

TEST(PendingRecordTest, TheTextReadsBackEveryByteOfTheHandAndTheAppends) {
  // Holds a backslash followed by the letter n, a real tab, '=' and '#'. An escape done in one
  // direction only would turn the pair into a line break or cut the value short.
  const std::string hand = "12345 00ff\\n\t=#";
  const std::vector<PendingAppend> appends = {
      Append("Data/HandHistory/HH20260704 Ann.txt", "PokerStars Hand #7: x", "PokerStars Hand #7: x\r\nback\\slash\n\n\n"),
      Append("Data/Profiles/Ann.games", "a line = with # and \t", "a line = with # and \t\n"),
  };
  std::string readHand;
  std::vector<PendingAppend> read;
  ASSERT_TRUE(ReadPendingText(PendingText(hand, appends), readHand, read));
  EXPECT_EQ(readHand, hand);
  EXPECT_EQ(read, appends);
  // Reading sets fromDisk, and that flag makes WritePending look for the text in the file before
  // appending it.
  for (const PendingAppend& append : read) EXPECT_TRUE(append.fromDisk);
}

TEST(PendingRecordTest, DamageIsRefusedWhole) {
  // Sound on its own, since the text contains its mark. It follows each damaged piece below, so a
  // reader that skipped bad lines and went on would return true and fail the test.
  const std::string good = PendingText("", {Append("a/HH1 b.txt", "mark", "mark\n")});
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"an escape the writer never makes", "hand = a\\qb\n"},
      {"a backslash at the end", "hand = a\\\n"},
      {"an append without its mark", "append1-file = x.games\nappend1-text = t\n"},
      {"a mark the text does not hold", "append1-file = x.games\nappend1-mark = m\nappend1-text = t\n"},
      {"a file the game never appends to", "append1-file = /etc/passwd\nappend1-mark = m\nappend1-text = m\n"},
  };
  for (const Case& c : cases) {
    // Both outputs start filled, so the checks below show that a refused read clears them and does
    // not merely leave them alone.
    std::string hand = "old";
    std::vector<PendingAppend> appends{Append("f", "m", "m")};
    // A key counts by its first line: the damage comes before the sound lines.
    EXPECT_FALSE(ReadPendingText(c.text + good, hand, appends)) << c.what;
    EXPECT_TRUE(hand.empty()) << c.what;
    EXPECT_TRUE(appends.empty()) << c.what;
  }
}

TEST(PendingRecordTest, ATextReadBackFromDiskIsWrittenOnlyWhenTheFileLacksIt) {
  ScopedTempDir dir;
  // The file already holds the first append and lacks the second, so one call covers both
  // outcomes: Hand #2 is dropped from the queue unwritten, Hand #3 is added.
  ASSERT_TRUE(WriteTestFile("HH1 Ann.txt", "Hand #1\nbody\n\n\nHand #2\nbody\n\n\n"));
  std::vector<PendingAppend> appends = {Append("HH1 Ann.txt", "Hand #2", "Hand #2\nbody\n\n\n"),
                                        Append("HH1 Ann.txt", "Hand #3", "Hand #3\nbody\n\n\n")};
  for (PendingAppend& append : appends) append.fromDisk = true;
  ASSERT_TRUE(WritePending(appends));
  EXPECT_TRUE(appends.empty());
  EXPECT_EQ(ReadTestFile("HH1 Ann.txt"), "Hand #1\nbody\n\n\nHand #2\nbody\n\n\nHand #3\nbody\n\n\n");
}

TEST(PendingRecordTest, ATextCutShortAtTheEndOfTheFileIsWrittenAgainWhole) {
  ScopedTempDir dir;
  const std::string whole = "Hand #2\nbody\n\n\n";
  // The text is 15 bytes long, so the cuts run from 1 to 14, and its mark "Hand #2" is the first
  // 7. At cut 4 the file ends in "Hand", which is closed with a line break before the whole text.
  // At cut 9 the mark is there, so the fragment is replaced.
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    ASSERT_TRUE(WriteTestFile("HH1 Ann.txt", "Hand #1\nbody\n\n\n" + whole.substr(0, cut)));
    std::vector<PendingAppend> appends = {Append("HH1 Ann.txt", "Hand #2", whole)};
    appends[0].fromDisk = true;
    ASSERT_TRUE(WritePending(appends));
    // Cut inside the mark, the start is a line of no text's: it is ended and the text follows.
    const std::string expected = cut < 7 ? "Hand #1\nbody\n\n\n" + whole.substr(0, cut) + "\n" + whole
                                         : "Hand #1\nbody\n\n\n" + whole;
    EXPECT_EQ(ReadTestFile("HH1 Ann.txt"), expected) << "cut after " << cut;
  }
}

TEST(PendingRecordTest, AFailedWriteKeepsItAndEveryTextAfterIt) {
  ScopedTempDir dir;
  std::vector<PendingAppend> appends = {Append("HH1 Ann.txt", "Hand #1", "Hand #1\n\n\n"),
                                        Append("Ann.games", "game", "game\n")};
  // Fails just the hand file. A write to Ann.games would succeed if it were tried, so its absence
  // below shows that writing stops at the first failure.
  SetWriteFaultForTesting([](const std::string& path) { return path.find("HH1") != std::string::npos; });
  EXPECT_FALSE(WritePending(appends));
  // Cleared before the ASSERT, which leaves the test when it fails and would otherwise carry the
  // fault into later tests.
  SetWriteFaultForTesting(nullptr);
  ASSERT_EQ(appends.size(), 2u) << "the game's line never comes before its last hand";
  EXPECT_FALSE(FileExists("Ann.games"));
  ASSERT_TRUE(WritePending(appends));
  EXPECT_EQ(ReadTestFile("HH1 Ann.txt"), "Hand #1\n\n\n");
  EXPECT_EQ(ReadTestFile("Ann.games").substr(0, 2), "# ") << "a new record begins with its fields";
}

}  // namespace
