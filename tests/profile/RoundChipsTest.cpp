#include <gtest/gtest.h>

#include "base/Clock.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "profile/RoundChips.h"
#include "SampleTable.h"
#include "support/TempDir.h"

namespace {

// The sample table: seat 4 has folded, and the open side pot holds 120 chips.
struct RoundChipsCase {
  const char* text;
  bool fits;
  size_t chips;
};

class RoundChipsRead : public ::testing::TestWithParam<RoundChipsCase> {};

TEST_P(RoundChipsRead, TakesOnlyChipsThatFitTheSavedTable) {
  ManualClock clock;
  ScopedClock scope(clock);
  TableState table = MakeSampleTable();
  table.pot.roundChips = {{9, 9}};
  EXPECT_EQ(ReadRoundChips(GetParam().text, table), GetParam().fits);
  EXPECT_EQ(table.pot.roundChips.size(), GetParam().chips);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, RoundChipsRead,
    ::testing::Values(RoundChipsCase{"round-chips = 4:120\n", true, 1}, RoundChipsCase{"round-chips = 4:70 4:50\n", true, 2},
                      RoundChipsCase{"", true, 0}, RoundChipsCase{"round-chips =\n", true, 0},
                      RoundChipsCase{"round-chips = 4:100\n", false, 0},     // not what the open pot holds
                      RoundChipsCase{"round-chips = 3:120\n", false, 0},     // seat 3 is still in the hand
                      RoundChipsCase{"round-chips = 7:120\n", false, 0},     // no such seat at the table
                      RoundChipsCase{"round-chips = 4:120 4:0\n", false, 0}, // no chips is no contribution
                      RoundChipsCase{"round-chips = 4:-120\n", false, 0},
                      RoundChipsCase{"round-chips = 4:99999999999999999999\n", false, 0},
                      RoundChipsCase{"round-chips = four\n", false, 0}));

// The chips travel with the saved game through its files, and a table of another round reads none.
TEST(RoundChips, AreSavedBesideTheProfileAndLoadedWithItsGame) {
  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock scope(clock);
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  TableState table = MakeSampleTable();
  table.pot.roundChips = {{4, 70}, {4, 50}};
  SaveGameInProgress(table);
  EXPECT_EQ(ReadTestFile(RoundChipsPath("Ann")), RoundChipsText(table));
  ProfileStore loaded;
  LoadProfile(loaded);
  ASSERT_TRUE(loaded.savedGame);
  ASSERT_EQ(loaded.savedTable.pot.roundChips.size(), 2u);
  EXPECT_EQ(loaded.savedTable.pot.roundChips[1].amount, 50);

  // A line the player (or a later version) added to the file is kept when it is rewritten.
  ASSERT_TRUE(WriteTestFile(RoundChipsPath("Ann"), ReadTestFile(RoundChipsPath("Ann")) + "later-choice = 7\n"));
  table.pot.roundChips.clear();
  SaveGameInProgress(table);
  LoadProfile(loaded);
  EXPECT_TRUE(loaded.savedTable.pot.roundChips.empty());
  EXPECT_NE(ReadTestFile(RoundChipsPath("Ann")).find("later-choice = 7\n"), std::string::npos);
  ResetProfileStore();
}

}  // namespace
