#include "base/GameFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/AppWindow.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "settings/GameOptions.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A build folder with its Data, and an install prefix with bin/ and share/poker-table/Data, both
// in one temporary directory.
struct FolderTrees {
  ScopedTempDir dir;
  std::string build = dir.Path() + "/build";
  std::string bin = dir.Path() + "/prefix/bin";
  std::string share = dir.Path() + "/prefix/share/poker-table";
  std::string bare = dir.Path() + "/bare";  // an executable folder with no data anywhere
  std::string other = dir.Path() + "/other";
  FolderTrees() {
    for (const std::string& folder : {build + "/Data", bin, share + "/Data", bare, other + "/Data"})
      fs::create_directories(folder);
  }
};

TEST(GameFoldersTest, DataAndWritableFoldersForEachWayTheGameIsRun) {
  FolderTrees t;
  const std::string xdg = t.dir.Path() + "/xdg";
  struct Case {
    const char* what;
    std::string executable;
    const char* xdgDataHome;
    const char* home;
    std::string dataOverride;
    std::string dataRoot, writable;
    bool installed;
  } cases[] = {
      {"build folder", t.build, xdg.c_str(), "/home/p", "", t.build, "", false},
      {"installed, XDG set", t.bin, xdg.c_str(), "/home/p", "", t.share, xdg + "/poker-table", true},
      {"installed, XDG unset", t.bin, nullptr, "/home/p", "", t.share, "/home/p/.local/share/poker-table", true},
      {"installed, XDG relative", t.bin, "rel/xdg", "/home/p", "", t.share, "/home/p/.local/share/poker-table", true},
      {"installed, no home", t.bin, nullptr, nullptr, "", t.share, "", true},
      {"build folder, other data", t.build, xdg.c_str(), "/home/p", t.other, t.other, t.build, false},
      {"installed, other data", t.bin, xdg.c_str(), "/home/p", t.other, t.other, xdg + "/poker-table", true},
      {"no data anywhere", t.bare, xdg.c_str(), "/home/p", "", t.bare, "", false},
  };
  for (const Case& c : cases) {
    FolderInputs in;
    in.executableFolder = c.executable;
    in.installedDataFromBin = "../share/poker-table";
    in.programName = "poker-table";
    in.xdgDataHome = c.xdgDataHome;
    in.home = c.home;
    in.dataOverride = c.dataOverride;
    GameFolders folders = ChooseGameFolders(in);
    EXPECT_EQ(folders.dataRoot, c.dataRoot) << c.what;
    EXPECT_EQ(folders.writableFolder, c.writable) << c.what;
    EXPECT_EQ(folders.installed, c.installed) << c.what;
    // Only an installed game without any folder of the user's has nowhere to write.
    EXPECT_EQ(folders.missingFolder.empty(), std::string(c.what) != "installed, no home") << c.what;
  }
}

// A writable folder that cannot be made (a home folder that is gone, one of another user's) is
// a problem start-up reports, as is the decision's missing folder; a usable one is none.
TEST(GameFoldersTest, AWritableFolderThatCannotBeMadeIsAProblem) {
  ScopedTempDir dir;
  struct Case {
    const char* what;
    std::string writable, missing;
    bool problem;
  } cases[] = {
      {"a new folder", dir.Path() + "/user/poker-table", "", false},
      {"under a file", "/proc/version/poker-table", "", true},
      {"none for an installed game", "", "HOME is not set", true},
      {"beside the program", "", "", false},
  };
  for (const Case& c : cases) {
    GameFolders folders{dir.Path(), c.writable, true, c.missing};
    ASSERT_TRUE(EnterGameFolders(folders)) << c.what;
    EXPECT_EQ(!WritableFolderProblem().empty(), c.problem) << c.what << ": " << WritableFolderProblem();
  }
  SetWritableFolder("");
  SetWritableFolderProblem("");
}

TEST(GameFoldersTest, DataBesideTheProgramWinsOverAnInstall) {
  FolderTrees t;
  fs::create_directories(t.bin + "/Data");
  FolderInputs in;
  in.executableFolder = t.bin;
  in.installedDataFromBin = "../share/poker-table";
  in.programName = "poker-table";
  in.home = "/home/p";
  GameFolders folders = ChooseGameFolders(in);
  EXPECT_FALSE(folders.installed);
  EXPECT_EQ(folders.dataRoot, t.bin);
  EXPECT_EQ(folders.writableFolder, "");
}

// Every file the game writes lands in the writable folder and nothing in the working directory.
TEST(GameFoldersTest, SettingsProfilesAndLogFollowTheWritableFolder) {
  ScopedTempDir dir;
  const std::string folder = dir.Path() + "/user/poker-table";
  GameFolders folders{dir.Path(), folder, true, ""};
  ASSERT_TRUE(EnterGameFolders(folders));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(WritableFolder(), folder);
  EXPECT_EQ(ProfileDirectory(), folder + "/Data/Profiles");
  EXPECT_EQ(ProfileListPath(), folder + "/Data/Profiles/list.dat");
  EXPECT_EQ(HandHistoryDirectory(), folder + "/Data/HandHistory");

  SetAppWindow(AppWindow{});
  LoadOptions();
  SaveOptions();
  ResetProfileStore();
  CreateProfile("Ann");
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  Log::Write("a line");
  Log::SetEnabledForTesting(false);
  SetWritableFolder("");

  EXPECT_EQ(ReadTestFile(folder + "/options.ini"), std::string("\x01\x01\x00", 3));
  EXPECT_TRUE(FileExists(folder + "/Data/Profiles/list.dat"));
  EXPECT_TRUE(FileExists(folder + "/Data/Profiles/Ann.sav"));
  EXPECT_TRUE(FileExists(folder + "/file.log"));
  for (const char* stray : {"options.ini", "file.log", "Data"}) EXPECT_FALSE(FileExists(stray)) << stray;
  ResetProfileStore();
}

// The 254-byte limit counts the profile's path inside the writable folder, so a name that fits in
// a build folder fits in any folder.
TEST(GameFoldersTest, ProfileNameLimitDoesNotDependOnTheFolder) {
  const std::string name(254 - std::string("Data/Profiles/.sav").size(), 'a');
  ASSERT_EQ(ProfileFilePath(name), "Data/Profiles/" + name + ".sav");
  ASSERT_EQ(ProfileFilePath(name + "a"), "");
  SetWritableFolder("/some/long/user/folder/poker-table");
  EXPECT_EQ(ProfileFilePath(name), "/some/long/user/folder/poker-table/Data/Profiles/" + name + ".sav");
  EXPECT_EQ(ProfileFilePath(name + "a"), "");
  SetWritableFolder("");
}

}  // namespace
