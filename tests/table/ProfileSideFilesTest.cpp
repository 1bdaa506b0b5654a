// Deleting a profile after it played: nothing named after it is left in the profile folder or
// beside the hand histories but the copies set aside (".bak"); the other profile's files stay.
#include <filesystem>
#include <set>
#include <string>

#include "TableFixture.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "table/TableProfile.h"

namespace {

using ProfileSideFilesTest = TableTest;

// The names of the files in the profile folder and the hand-history folder that belong to `name`,
// but for its hand histories of each day, which stay.
std::set<std::string> FilesOf(const std::string& name) {
  std::set<std::string> files;
  for (const std::string& folder : {ProfileDirectory(), HandHistoryDirectory()}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string file = entry.path().filename().string();
      if (file.rfind("HH", 0) == 0) continue;
      if (file.rfind(name + ".", 0) == 0 || file.find(" " + name + ".") != std::string::npos) files.insert(file);
    }
  }
  return files;
}

TEST_F(ProfileSideFilesTest, ADeletedProfileLeavesOnlyWhatIsSetAside) {
  ASSERT_TRUE(CreateProfile("Bob"));
  ASSERT_TRUE(CreateProfile("Ann"));
  // Ann plays: a table with its computer players and its tournament, a hand, a saved game and its
  // files, a finished game in the record and a fresh start.
  MakeTable(HoldemKind, 3);
  DealHand();
  SaveTableInProgress(game->table);
  RecordGameEnd(false, 0, TableParams(), 1);
  Profile ann = TheProfileStore().currentProfile;
  ann.money = 0;
  StoreCurrentProfile(ann);
  ASSERT_TRUE(StartAgainAfterBankruptcy());
  const std::set<std::string> before = FilesOf("Ann");
  for (const char* file : {"Ann.sav", "Ann.opponents", "Ann.hands", "Ann.games"})
    EXPECT_TRUE(before.count(file)) << file << " is written by the game";
  const std::set<std::string> bob = FilesOf("Bob");

  DeleteProfile(1);
  std::set<std::string> left;
  for (const std::string& file : FilesOf("Ann"))
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".bak") != 0) left.insert(file);
  EXPECT_EQ(left, std::set<std::string>{}) << "all of Ann's files are gone or set aside";
  EXPECT_TRUE(FilesOf("Ann").count("Ann.games.bak"));
  EXPECT_TRUE(FilesOf("Ann").count("Ann.hands.bak"));
  EXPECT_EQ(FilesOf("Bob"), bob);
}

}  // namespace
