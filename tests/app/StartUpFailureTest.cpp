// Start-ups that must end at once: without the game's data, and as a second copy of the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Application.h"
#include "base/CodePage.h"
#include "base/GameFolders.h"
#include "base/Log.h"
#include "platform/MessageBox.h"
#include "profile/ProfileLock.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

// Every file and folder under the working directory (links not followed) with its bytes and its
// modification time, so that a write of the same bytes still shows.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  for (auto it = std::filesystem::recursive_directory_iterator("."); it != std::filesystem::recursive_directory_iterator();
       ++it) {
    const std::string path = it->path().string();
    struct stat st {};
    ::lstat(path.c_str(), &st);
    std::string state = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    if (it->is_symlink()) {
      files[path] = "link " + state;
      it.disable_recursion_pending();
    } else {
      files[path] = state + (it->is_regular_file() ? " " + ReadTestFile(path) : std::string(" folder"));
    }
  }
  return files;
}

struct CapturedBox {
  std::string title, text;
};
CapturedBox Box;
int BoxPipe = -1;  // in the second copy: where its box text goes

void RecordBox(const std::string& title, const std::string& text) {
  Box = {title, text};
  if (BoxPipe >= 0) {
    ssize_t ignored = write(BoxPipe, text.data(), text.size());
    (void)ignored;
  }
}

class StartUpFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Box = {};
    PlatformSetMessageBoxHandler(RecordBox);
  }
  void TearDown() override {
    PlatformSetMessageBoxHandler(nullptr);
    Log::SetEnabledForTesting(POKER_LOG_ENABLED);
    Log::ResetHeaderForTesting();
  }
  ScopedTempDir dir;
};

// The text files looked for are those of the player's language in settings.ini, read before them.
TEST_F(StartUpFailureTest, MissingDataEndsTheStartWithABoxNamingIt) {
  for (auto [choice, language] : {std::pair<std::string, std::string>{"rus", "Data/Text/RUS/"},
                                  std::pair<std::string, std::string>{"eng", "Data/Text/ENG/"}}) {
    ASSERT_TRUE(WriteTestFile("settings.ini", "language = " + choice + "\n"));
    struct Case {
      const char* what;
      std::vector<std::string> present;  // files to create
      std::vector<std::string> named;    // in the box and on standard error
      std::vector<std::string> notNamed;
    } cases[] = {
        {"no Data folder", {}, {"Data"}, {"text.dat"}},
        {"no text folder", {"Data/Graphics/x.bmp"}, {language + "glossary.dat", language + "names.dat"}, {}},
        {"text.dat missing",
         {language + "glossary.dat", language + "help.dat", language + "names.dat"},
         {language + "text.dat"},
         {"help.dat", "names.dat"}},
    };
    Log::SetEnabledForTesting(true);
    for (const Case& c : cases) {
      std::filesystem::remove_all("Data");
      for (const std::string& path : c.present) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(WriteTestFile(path, "KEY\t1\ttext\n"));
      }
      const auto before = Snapshot();
      Box = {};
      testing::internal::CaptureStderr();
      EXPECT_EQ(StartUp(), ExitNoData) << c.what;
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(Box.title, "Poker") << c.what;
      for (const std::string& name : c.named) {
        EXPECT_NE(Box.text.find(name), std::string::npos) << c.what << ": " << Box.text;
        EXPECT_NE(err.find(name), std::string::npos) << c.what << ": " << err;
      }
      for (const std::string& name : c.notNamed) EXPECT_EQ(Box.text.find(name), std::string::npos) << c.what;
      EXPECT_EQ(Snapshot(), before) << c.what << ": a failed start wrote files";
    }
  }
}

TEST_F(StartUpFailureTest, SecondCopyLeavesEveryFileUntouched) {
  dir.LinkBuildData();
  ProfileStore store;
  ASSERT_TRUE(CreateProfile("Ann", store));
  ASSERT_TRUE(WriteTestFile("options.ini", std::string("\x01\x00\x00", 3)));
  ASSERT_TRUE(WriteTestFile("file.log", "the first copy's log\n"));
  ASSERT_EQ(LockProfileFolder(), ProfileFolderLock::Held);  // the first copy
  const auto before = Snapshot();

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The second copy: a fresh process of the same program in the same folder, logging on.
    close(pipeEnds[0]);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Log::SetEnabledForTesting(true);
    Log::ResetHeaderForTesting();
    BoxPipe = pipeEnds[1];
    UseLanguageForThisRun(TextLanguage);  // the language the box is checked against, whatever the locale
    int code = StartUp();
    _exit(code);
  }
  close(pipeEnds[1]);
  std::string message;
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) message.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), ExitAlreadyRunning);
  // In the game's language, whichever it is, as the text file of that language says it.
  TextTable texts;
  texts.Load(std::string(TextLanguage == 1 ? "Data/Text/ENG/" : "Data/Text/RUS/") + "text.dat");
  const std::string expected = Cp1251ToUtf8(texts.GetText("AlreadyRunning"));
  ASSERT_FALSE(expected.empty());
  EXPECT_NE(message.find(expected), std::string::npos) << message;
  EXPECT_EQ(Snapshot(), before);

  // Once the first copy has gone, the folder is free for the next one.
  UnlockProfileFolder();
  pid_t next = fork();
  ASSERT_GE(next, 0);
  if (next == 0) _exit(LockProfileFolder() == ProfileFolderLock::Held ? 0 : 1);
  ASSERT_EQ(waitpid(next, &status, 0), next);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// An installed game without a folder of the user's: a box names what is missing, the start ends
// with its own code, and nothing is written (the working directory is the installation's data).
TEST_F(StartUpFailureTest, NoFolderToWriteInEndsTheStartWithABoxNamingIt) {
  dir.LinkBuildData();
  SetWritableFolderProblem("HOME is not set, XDG_DATA_HOME is not set, and the user account has no home folder");
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  const auto before = Snapshot();
  EXPECT_EQ(StartUp(), ExitNoHomeFolder);
  SetWritableFolderProblem("");
  EXPECT_NE(Box.text.find("HOME is not set"), std::string::npos) << Box.text;
  EXPECT_EQ(Snapshot(), before) << "a failed start wrote files";
}

}  // namespace
