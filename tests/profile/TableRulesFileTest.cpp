#include "profile/TableRulesFile.h"

#include <gtest/gtest.h>

#include "base/ByteStream.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "profile/StoredGameParams.h"
#include "SampleTable.h"
#include "support/TempDir.h"

namespace {

GameParams CardRoomPotLimit() {
  GameParams params;
  params.rules = TableRules::CardRoom;
  params.betType = PotLimitBetting;
  return params;
}

// The sample table's seats are 2 to 4.
struct DamageCase {
  const char* name;
  const char* text;
};

class DamagedRules : public ::testing::TestWithParam<DamageCase> {};

// Whatever does not read leaves the house rules, the betting the profile file holds and a round
// with nobody marked.
TEST_P(DamagedRules, MeanTheHouseRules) {
  ManualClock clock;
  ScopedClock scope(clock);
  TableState table = MakeSampleTable();
  table.round.MarkActed(3, 20);
  GameParams params;
  params.betType = NoLimitBetting;
  EXPECT_FALSE(ReadTableRules(GetParam().text, params, &table));
  EXPECT_EQ(params.rules, TableRules::House);
  EXPECT_EQ(params.betType, NoLimitBetting);
  EXPECT_EQ(table.round, RoundRecord());
}

INSTANTIATE_TEST_SUITE_P(
    Profile, DamagedRules,
    ::testing::Values(DamageCase{"Empty", ""}, DamageCase{"UnknownRules", "rules = casino\nbetting = no-limit\n"},
                      DamageCase{"BettingThatIsNotTheProfiles", "rules = card-room\nbetting = limit\n"},
                      DamageCase{"AMisspeltBetting", "rules = card-room\nbetting = potlimit\n"},
                      DamageCase{"ASeatNotAtTheTable", "rules = card-room\nbetting = no-limit\nacted = 8:20\n"},
                      DamageCase{"ANegativeBet", "rules = card-room\nbetting = no-limit\nacted = 3:-20\n"},
                      DamageCase{"AFullRaiseInWords", "rules = card-room\nbetting = no-limit\nfull-raise = ten\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableRulesFile, PotLimitIsNoLimitInTheProfileFileAndPotLimitBesideIt) {
  ByteWriter out;
  WriteGameParams(out, CardRoomPotLimit());
  GameParams noLimit;
  noLimit.betType = NoLimitBetting;
  ByteWriter expected;
  WriteGameParams(expected, noLimit);
  EXPECT_EQ(out.Data(), expected.Data()) << "the profile file holds a betting every version of the game can play";
  GameParams read;
  ByteReader in(out.Data());
  ReadGameParams(in, read);
  ASSERT_TRUE(ReadTableRules(TableRulesText(CardRoomPotLimit(), nullptr), read, nullptr));
  EXPECT_EQ(read, CardRoomPotLimit());
}

// The rules and the betting round go with the saved game through its files; a saved game without
// the file beside it goes on by the house rules.
TEST(TableRulesFile, AreSavedBesideTheProfileAndLoadedWithItsGame) {
  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock scope(clock);
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Ann"));
  TheProfileStore().params = CardRoomPotLimit();
  TableState table = MakeSampleTable();
  table.round.fullRaise = 40;
  table.round.MarkActed(3, 60);
  table.round.MarkActed(4, 20);
  SaveGameInProgress(table);
  EXPECT_EQ(ReadTestFile(TableRulesPath("Ann")), TableRulesText(CardRoomPotLimit(), &table));

  ProfileStore loaded;
  LoadProfile(loaded);
  ASSERT_TRUE(loaded.savedGame);
  EXPECT_EQ(loaded.params, CardRoomPotLimit());
  EXPECT_EQ(loaded.savedTable.round, table.round);

  ASSERT_TRUE(std::remove(TableRulesPath("Ann").c_str()) == 0);
  LoadProfile(loaded);
  EXPECT_TRUE(loaded.savedGame);
  EXPECT_EQ(loaded.params.rules, TableRules::House);
  EXPECT_EQ(loaded.params.betType, NoLimitBetting);
  EXPECT_EQ(loaded.savedTable.round, RoundRecord());
  ResetProfileStore();
}

// A profile that only ever played by the house rules gets no file.
TEST(TableRulesFile, HouseGamesWriteNone) {
  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock scope(clock);
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Bob"));
  SaveGameInProgress(MakeSampleTable());
  EXPECT_FALSE(FileExists(TableRulesPath("Bob")));
  ResetProfileStore();
}

}  // namespace
