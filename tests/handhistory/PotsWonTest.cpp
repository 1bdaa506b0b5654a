// The biggest pot a player won, read loosely from hand-history text: his collected amounts summed
// per hand, in dollars or plain chips, and nobody else's.
#include "handhistory/PotsWon.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "profile/ProfilePaths.h"
#include "support/TempDir.h"

namespace {

TEST(PotsWonTest, TheMostAPlayerCollectedInOneHand) {
  const struct {
    const char* what;
    const char* text;
    int64_t biggest;
  } cases[] = {
      {"dollars", "Hero collected $1250 from pot\n*** SUMMARY ***\n", 1250},
      {"plain chips", "Hero collected 1250 from pot\n*** SUMMARY ***\n", 1250},
      {"thousands and cents", "Hero collected $1,250.00 from pot\n*** SUMMARY ***\n", 1250},
      {"main and side pots of one hand add up",
       "Hero collected $300 from side pot-1\nHero collected $900 from main pot\n*** SUMMARY ***\n", 1200},
      {"the bigger of two hands",
       "Hero collected $300 from pot\n*** SUMMARY ***\nHero collected $200 from pot\n*** SUMMARY ***\n", 300},
      {"the last hand without a summary", "Hero collected $10 from pot\n*** SUMMARY ***\nHero collected $70 from pot", 70},
      {"another player's pot", "Villain collected $5000 from pot\n*** SUMMARY ***\n", 0},
      {"a longer name that starts with his", "Hero2 collected $5000 from pot\n*** SUMMARY ***\n", 0},
      {"the summary's seat lines", "*** SUMMARY ***\nSeat 1: Hero (button) collected ($400)\n", 0},
      {"no amount", "Hero collected nothing from pot\n*** SUMMARY ***\n", 0},
      {"line ends of another system", "Hero collected $45 from pot\r\n*** SUMMARY ***\r\n", 45},
  };
  for (const auto& c : cases) EXPECT_EQ(BiggestPotWon(c.text, "Hero"), c.biggest) << c.what;
}

TEST(PotsWonTest, EveryDayFileOfTheProfileCountsAndNoOtherFile) {
  ScopedTempDir dir;
  std::filesystem::create_directories("hh");
  auto day = [](const std::string& name, int d) { return "hh/" + HandHistoryFileName(name, 2026, 12, d); };
  ASSERT_TRUE(WriteTestFile(day("Hero", 20), "Hero collected $300 from pot\n*** SUMMARY ***\n"));
  ASSERT_TRUE(WriteTestFile(day("Hero", 21), "Hero collected $800 from pot\n*** SUMMARY ***\n"));
  ASSERT_TRUE(WriteTestFile(day("Her", 21), "Hero collected $9000 from pot\n*** SUMMARY ***\n"));
  ASSERT_TRUE(WriteTestFile("hh/Hero.txt", "Hero collected $9000 from pot\n*** SUMMARY ***\n"));
  EXPECT_EQ(BiggestPotWonInFolder("hh", "Hero"), 800);
  EXPECT_EQ(BiggestPotWonInFolder("missing", "Hero"), 0);
}

}  // namespace
