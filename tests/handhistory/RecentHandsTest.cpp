// The player's recent hands read from his hand-history folder: simulated games of three variants
// on three days, written by the game's own hand history, then listed newest first, cut at the
// limit, without the hands of other profiles and without damaged hands, which cost one warning
// line per file; and the local date and time each row shows.
#include "handhistory/RecentHands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/Utf8Path.h"
#include "handhistory/HandHistory.h"
#include "handhistory/HandHistoryFiles.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "simulation/TableSimulator.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"

namespace {

int64_t SimulatedNow = 0;
int64_t SimulatedClock() { return SimulatedNow; }

// Noon (UTC) of three days two days apart, so that every time zone puts them on three days.
constexpr int64_t Day1 = 1797768000;  // 2026-12-20 12:00 UTC
constexpr int64_t Day2 = Day1 + 2 * 86400;
constexpr int64_t Day3 = Day1 + 4 * 86400;

struct DayOfPlay {
  int64_t when;
  int32_t kind;
  int32_t betType;
};
// The oldest first: Hold'em limit, then Stud no limit, then Omaha limit.
constexpr int64_t MinHandsADay = 8;
constexpr DayOfPlay Days[] = {{Day1, HoldemKind, 0}, {Day2, StudKind, 1}, {Day3, OmahaKind, 0}};

class RecentHandsTest : public ::testing::Test {
 protected:
  // A day of play for each game, played once for the whole suite into a folder that each test
  // copies.
  static void SetUpTestSuite() {
    played = std::make_unique<ScopedTempDir>(MemoryTempParent());
    const std::string folder = played->Path() + "/history";
    SetSimulationHistoryFolder(folder);
    TheHandHistory().SetWallClock(SimulatedClock);
    for (const DayOfPlay& day : Days) {
      SimulatedNow = day.when;
      SimulationSetup setup;
      setup.kind = day.kind;
      setup.betType = day.betType;
      setup.players = 3;
      SetSimulationSetup(setup);
      // Games until the day has hands enough for the tests, however short a game's luck makes it.
      for (uint32_t seed = 11; handsByKind[day.kind] < MinHandsADay; ++seed) {
        const SimulationReport report = SimulateGames(1, seed);
        for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
        handsByKind[day.kind] += report.hands;
      }
    }
    SetSimulationSetup(SimulationSetup());
    TheHandHistory().SetWallClock(nullptr);
    SetSimulationHistoryFolder("");
    ResetProfileStore();
  }
  static void TearDownTestSuite() { played.reset(); }

  RecentHandsTest() { std::filesystem::copy(played->Path() + "/history", "history"); }

  static int64_t AllHands() {
    int64_t all = 0;
    for (const auto& [kind, hands] : handsByKind) all += hands;
    return all;
  }
  // The day file of the profile "Hero" for a day of play.
  static std::string DayFile(int64_t when) {
    TheHandHistory().SetFolder("history");
    const std::string path = TheHandHistory().DayFilePath("Hero", when);
    TheHandHistory().SetFolder("");
    return path;
  }
  // Puts a line the reader does not know into the hand with this number.
  static void Damage(const std::string& path, int64_t number) {
    std::string text = ReadTestFile(path);
    const size_t hand = text.find("Hand #" + std::to_string(number) + ":");
    ASSERT_NE(hand, std::string::npos) << "hand #" << number << " in " << path;
    const size_t line = text.find('\n', hand);
    text.insert(line + 1, "Hero: dances on the table\n");
    ASSERT_TRUE(WriteTestFile(path, text));
  }

  static std::unique_ptr<ScopedTempDir> played;
  static std::map<int32_t, int64_t> handsByKind;
  ScopedTempDir dir;
};

std::unique_ptr<ScopedTempDir> RecentHandsTest::played;
std::map<int32_t, int64_t> RecentHandsTest::handsByKind;

TEST_F(RecentHandsTest, EveryHandNewestFirstWithWhatTheListShows) {
  ASSERT_EQ(ProfileDayFiles("history", "Hero").size(), 3u);
  const std::vector<RecentHand> list = RecentHands("history", "Hero", 100000);
  ASSERT_EQ(int64_t(list.size()), AllHands());
  // The last day's Omaha first, then Stud, then Hold'em; the numbers only fall (each hand was
  // numbered after the one before it).
  const int32_t kinds[] = {OmahaKind, StudKind, HoldemKind};
  size_t i = 0;
  for (int32_t kind : kinds) {
    for (int64_t n = 0; n < handsByKind[kind]; ++n, ++i) {
      const RecentHand& entry = list[i];
      EXPECT_EQ(entry.hand.kind, kind) << "entry " << i;
      if (i > 0) {
        EXPECT_LT(entry.hand.number, list[i - 1].hand.number) << "entry " << i;
      }
      const ReadSeat& hero = entry.hand.seats[size_t(entry.hand.heroIndex)];
      EXPECT_EQ(hero.name, "Hero");
      EXPECT_EQ(entry.result, hero.endChips - hero.startChips) << "entry " << i;
      EXPECT_EQ(entry.when, LocalDateAndTime(entry.hand.startedAt));
      EXPECT_EQ(entry.hand.betType, kind == StudKind ? 1 : 0);
      // His own cards, all of them known: two in Hold'em, four in Omaha, three to seven in Stud.
      const size_t fewest = kind == HoldemKind ? 2 : kind == OmahaKind ? 4 : 3;
      const size_t most = kind == StudKind ? 7 : fewest;
      EXPECT_GE(entry.cards.size(), fewest) << "entry " << i;
      EXPECT_LE(entry.cards.size(), most) << "entry " << i;
      for (const Card& card : entry.cards) EXPECT_TRUE(IsRealCard(card)) << "entry " << i;
    }
  }
  // A day's hands carry that day's time: the first of the list started at the last day's noon.
  EXPECT_EQ(list.front().hand.startedAt, Day3);
  EXPECT_EQ(list.back().hand.startedAt, Day1);
}

TEST_F(RecentHandsTest, TheLimitCutsTheListAndLeavesOlderFilesUnread) {
  const std::vector<RecentHand> all = RecentHands("history", "Hero", 100000);
  const std::vector<RecentHand> first = RecentHands("history", "Hero", 5);
  ASSERT_EQ(first.size(), 5u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].hand.number, all[i].hand.number);
  EXPECT_EQ(RecentHands("history", "Hero").size(), std::min<size_t>(RecentHandsShown, all.size()));

  // Exactly the last day's hands: the damage on the days before is never met, and says nothing.
  Damage(DayFile(Day2), all[size_t(handsByKind[OmahaKind])].hand.number);
  testing::internal::CaptureStderr();
  const std::vector<RecentHand> lastDay = RecentHands("history", "Hero", size_t(handsByKind[OmahaKind]));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(int64_t(lastDay.size()), handsByKind[OmahaKind]);
  EXPECT_EQ(lastDay.back().hand.kind, OmahaKind);
}

TEST_F(RecentHandsTest, DamagedHandsAreLeftOutWithOneWarningLineForTheirFile) {
  const std::vector<RecentHand> all = RecentHands("history", "Hero", 100000);
  // Two hands of the Stud day (the newest of that day and one after it in the list), one of the
  // Hold'em day.
  const size_t studStart = size_t(handsByKind[OmahaKind]);
  const size_t holdemStart = studStart + size_t(handsByKind[StudKind]);
  ASSERT_GE(handsByKind[StudKind], 3);
  const int64_t studNewest = all[studStart].hand.number, studOther = all[studStart + 2].hand.number;
  const int64_t holdem = all[holdemStart].hand.number;
  Damage(DayFile(Day2), studNewest);
  Damage(DayFile(Day2), studOther);
  Damage(DayFile(Day1), holdem);

  testing::internal::CaptureStderr();
  const std::vector<RecentHand> list = RecentHands("history", "Hero", 100000);
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(list.size(), all.size() - 3);
  for (const RecentHand& entry : list) {
    EXPECT_NE(entry.hand.number, studNewest);
    EXPECT_NE(entry.hand.number, studOther);
    EXPECT_NE(entry.hand.number, holdem);
  }
  // One line for each damaged file, naming it, its newest damaged hand and how many more.
  const std::string studFile = std::filesystem::path(DayFile(Day2)).filename().string();
  const std::string holdemFile = std::filesystem::path(DayFile(Day1)).filename().string();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2) << warnings;
  EXPECT_NE(warnings.find(studFile + ": hand #" + std::to_string(studNewest) + " does not read"), std::string::npos)
      << warnings;
  EXPECT_NE(warnings.find("with 1 more"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find(holdemFile + ": hand #" + std::to_string(holdem) + " does not read"), std::string::npos)
      << warnings;

  // A list that ends among the damaged hands reads on past them, as far as it needs: the last
  // day's hands and three good ones of the Stud day.
  ASSERT_GE(handsByKind[StudKind], 5);
  testing::internal::CaptureStderr();
  const std::vector<RecentHand> cut = RecentHands("history", "Hero", studStart + 3);
  const std::string cutWarnings = testing::internal::GetCapturedStderr();
  ASSERT_EQ(cut.size(), studStart + 3);
  EXPECT_EQ(cut[studStart].hand.number, all[studStart + 1].hand.number);
  EXPECT_EQ(cut[studStart + 1].hand.number, all[studStart + 3].hand.number);
  EXPECT_EQ(cut[studStart + 2].hand.number, all[studStart + 4].hand.number);
  EXPECT_EQ(std::count(cutWarnings.begin(), cutWarnings.end(), '\n'), 1) << cutWarnings;
  EXPECT_NE(cutWarnings.find("with 1 more"), std::string::npos) << cutWarnings;
}

TEST_F(RecentHandsTest, OtherProfilesFilesAndLookAlikesAreIgnored) {
  const std::string day = DayFile(Day3);
  const std::string name = std::filesystem::path(day).filename().string();
  const std::string date = name.substr(2, 8);
  // The same hands under other names: a profile whose name starts like his, one whose name ends
  // like his, a file without a date, and his own name with a date that is no number.
  const std::string copies[] = {"history/HH" + date + " Heroine.txt", "history/HH" + date + " SuperHero.txt",
                                "history/HH Hero.txt", "history/HH2026x221 Hero.txt", "history/Hero.txt"};
  for (const std::string& copy : copies)
    std::filesystem::copy_file(day, copy);
  // A Cyrillic name (the game's code page) finds its files under the name's UTF-8 form.
  const std::string vera = "\xC2\xE5\xF0\xE0";
  std::filesystem::copy_file(day, PathOf("history/" + HandHistoryFileName(vera, 2026, 12, 24)));
  const std::vector<RecentHand> own = RecentHands("history", "Hero", 100000);
  EXPECT_EQ(int64_t(own.size()), AllHands());
  EXPECT_EQ(RecentHands("history", vera, 100000).size(), size_t(handsByKind[OmahaKind]));
  EXPECT_EQ(RecentHands("history", "Heroine", 100000).size(), size_t(handsByKind[OmahaKind]));
  EXPECT_TRUE(RecentHands("history", "Her", 100000).empty());
  EXPECT_TRUE(RecentHands("missing", "Hero", 100000).empty());
}

// The list's date and time are those of the player's clock: the time zone moves the hour and, across
// midnight, the day.
TEST(LocalDateAndTimeTest, TheHandsTimeInTheLocalZone) {
  const char* before = std::getenv("TZ");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  const struct {
    const char* zone;
    int64_t when;
    const char* shown;
  } cases[] = {
      {"UTC0", 1783182605, "2026-07-04 16:30"},
      {"XYZ-3", 1783182605, "2026-07-04 19:30"},
      {"XYZ-3", 1783207800, "2026-07-05 02:30"},  // 23:30 UTC
      {"XYZ5", 1783207800, "2026-07-04 18:30"},
      {"UTC0", 0, "1970-01-01 00:00"},
  };
  for (const auto& c : cases) {
    SetTimeZoneForTesting(c.zone);
    EXPECT_EQ(LocalDateAndTime(c.when), c.shown) << c.zone << " " << c.when;
  }
  SetTimeZoneForTesting(saved ? saved->c_str() : nullptr);
}

}  // namespace
