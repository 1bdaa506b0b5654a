// Where the Windows program reads its data and writes its files.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/GameFolders.h"
#include "base/Utf8Path.h"
#include "support/TempDir.h"

namespace {

FolderInputs InputsOf(const std::string& executableFolder, const std::string& userFolder) {
  FolderInputs in;
  in.executableFolder = executableFolder;
  in.installedDataFromBin = "../share/poker-table";
  in.programName = "poker-table";
  in.userFolder = userFolder;
  in.dataBesideIsInstalled = true;
  return in;
}

}  // namespace

// The package puts Data beside poker.exe; the folder under Program Files is never written, also
// where this user could write there, and HOME or XDG (set by some shells) count for nothing.
TEST(WindowsFoldersTest, DataBesideTheProgramIsReadAndTheUserFolderWritten) {
  ScopedTempDir dir;
  const std::string program = dir.Path() + "/Program Files/Poker Table";
  std::filesystem::create_directories(PathOf(program + "/Data/Text"));
  FolderInputs in = InputsOf(program, "C:/Users/p/AppData/Roaming");
  in.xdgDataHome = "/home/p/.local/share";
  in.home = "/home/p";
  const GameFolders folders = ChooseGameFolders(in);
  EXPECT_TRUE(folders.installed);
  EXPECT_EQ(folders.dataRoot, program);
  EXPECT_EQ(folders.writableFolder, "C:/Users/p/AppData/Roaming/poker-table");
  EXPECT_EQ(folders.missingFolder, "");

  in.userFolder = "";
  EXPECT_NE(ChooseGameFolders(in).missingFolder, "");
}

// The folder the system gives this user: absolute, in the forward-slash form the game uses inside.
TEST(WindowsFoldersTest, TheSystemNamesTheProgramAndTheRoamingFolder) {
  const FolderInputs in = SystemFolderInputs();
  EXPECT_TRUE(in.dataBesideIsInstalled);
  EXPECT_TRUE(PathOf(in.executableFolder).is_absolute()) << in.executableFolder;
  EXPECT_TRUE(std::filesystem::exists(PathOf(in.executableFolder + "/poker_windows_tests.exe")));
  EXPECT_NE(in.userFolder.find("AppData/Roaming"), std::string::npos) << in.userFolder;
  EXPECT_EQ(in.userFolder.find('\\'), std::string::npos) << in.userFolder;
}
