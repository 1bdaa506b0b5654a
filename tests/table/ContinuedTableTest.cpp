// A game killed while it waits for the player's action and started again continues the same
// table: while the player does nothing, the continued game keeps every byte of the profile's files
// as the killed one left them, and so does its save on the way out.
#include <filesystem>
#include <map>
#include <string>

#include "TableFixture.h"
#include "profile/ProfileStore.h"

namespace {

std::map<std::string, std::string> ProfileFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("Data/Profiles"))
    if (entry.path().filename() != "game.lock")
      files[entry.path().filename().string()] = ReadTestFile(entry.path().string());
  return files;
}

struct WaitCase {
  const char* name;
  GameKind kind;
  int players;
};

class ContinuedTableTest : public TableTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ContinuedTableTest, AGameKilledWhileItWaitsContinuesWithTheSameFiles) {
  ASSERT_TRUE(CreateProfile("Ann"));
  MakeTable(GetParam().kind, GetParam().players);
  DealHand();
  humanButton = "None";  // the player does not answer
  ASSERT_TRUE(RunUntil([&] { return game->Buttons.IsEnabled("Call"); }));
  for (int i = 0; i < 20; ++i) {
    clock.Advance(0.3);
    game->Update();
  }
  const auto killed = ProfileFiles();
  ASSERT_TRUE(killed.count("Ann.sav"));

  // The kill: the running copy's memory is gone, and nothing it would write on the way out is.
  screen.reset();
  game = nullptr;
  for (const auto& [name, bytes] : killed) ASSERT_TRUE(WriteTestFile("Data/Profiles/" + name, bytes));
  ResetProfileStore();
  LoadProfile();
  ASSERT_TRUE(TheProfileStore().savedGame);
  screen = MakeTableScreen(GetParam().kind);
  game = static_cast<TheGame*>(screen.get());
  for (int i = 0; i < 20; ++i) {
    clock.Advance(0.3);
    game->Update();
  }
  EXPECT_EQ(ProfileFiles(), killed);
  game->SaveBeforeExit();
  EXPECT_EQ(ProfileFiles(), killed) << "saved on the way out";
}

INSTANTIATE_TEST_SUITE_P(Table, ContinuedTableTest,
                         ::testing::Values(WaitCase{"Holdem", HoldemKind, 8}, WaitCase{"Omaha", OmahaKind, 3},
                                           WaitCase{"Stud", StudKind, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
