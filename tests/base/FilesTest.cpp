/*
 * Checks the file layer against real files: atomic replacement, whole-file reads, temporary names,
 * finishing a broken-off commit, and guarded reads and appends. Paths are relative, so a test
 * makes its ScopedTempDir before its first write. The temporary name links several tests: a name
 * made by TemporaryNameFor must be recognised by IsTemporaryName, and a commit marker pairs such
 * names with their targets.
 */
#include "base/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Notices.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> Bytes(size_t size, uint8_t value) { return std::vector<uint8_t>(size, value); }

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::string s = ReadTestFile(path);
  return std::vector<uint8_t>(s.begin(), s.end());
}

// Two processes that replace one file at the same time (as two copies of the game once did) each
// write a temporary of their own, so the file is always one whole version.
TEST(FilesTest, ConcurrentAtomicWritersNeverMixTheirBytes) {
  ScopedTempDir dir;
  const std::vector<uint8_t> a = Bytes(40000, 'a'), b = Bytes(70000, 'b');
  // Put in place before the fork so that even the first read finds a whole version. The two
  // versions differ in both length and byte value, so a mixture equals neither.
  ASSERT_TRUE(WriteFileAtomic("shared.dat", a));
  for (int round = 0; round < 20; ++round) {
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = fork();
      ASSERT_GE(children[i], 0);
      if (children[i] == 0) {
        // The child never leaves this loop, so it can't run on into the parent's checks; only the
        // kill ends it.
        for (;;) WriteFileAtomic("shared.dat", i == 0 ? a : b);
      }
    }
    // Read while they write, and once more after both were killed in the middle of a write.
    auto stop = [&children] {
      // Both are killed before either is waited for. Once both waits return, no writer is left to
      // disturb the last read or the next round.
      for (pid_t child : children) kill(child, SIGKILL);
      for (pid_t child : children) waitpid(child, nullptr, 0);
    };
    for (int read = 0; read <= 50; ++read) {
      if (read < 50) usleep(400);
      else stop();
      std::vector<uint8_t> now = FileBytes("shared.dat");
      if (now != a && now != b) {
        // FAIL returns from the test, so writers still running must be stopped first. At read 50
        // they are already reaped, and their process ids must not be signalled again.
        if (read < 50) stop();
        FAIL() << "round " << round << " read " << read << ": " << now.size() << " bytes";
      }
    }
  }
}

// Sizes around the first buffer and its doublings, and files of no stated size.
TEST(FilesTest, WholeFileIsReadWhateverItsSize) {
  ScopedTempDir dir;
  for (size_t size : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(4097), size_t(3 << 20) + 5}) {
    std::string bytes(size, '\0');
    // The i / 251 term keeps blocks from repeating: byte 0 is 0 but byte 4096 is 16, so a block
    // read twice or put in the wrong place shows.
    for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 131 + i / 251);
    ASSERT_TRUE(WriteTestFile("file.bin", bytes));
    // Starts non-empty so that old contents left in the vector would show, above all for the file
    // of size 0.
    std::vector<uint8_t> read{1, 2, 3};
    ASSERT_TRUE(ReadWholeFile("file.bin", read)) << size;
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes) << size;
  }
  // The system gives the size of this file as 0 although it has text, so the reader must go on to
  // the end of the data and not rely on the stated size.
  std::vector<uint8_t> status;
  ASSERT_TRUE(ReadWholeFile("/proc/self/status", status));
  EXPECT_NE(std::string(status.begin(), status.end()).find("Name:"), std::string::npos);

  // A failed read must also empty the vector, both for a missing file and for a folder.
  for (const char* unreadable : {"missing.bin", "."}) {
    std::vector<uint8_t> read{1, 2, 3};
    EXPECT_FALSE(ReadWholeFile(unreadable, read)) << unreadable;
    EXPECT_TRUE(read.empty()) << unreadable;
  }
}

TEST(FilesTest, TemporaryNamesAreNewEveryTimeAndRecognised) {
  std::string first = TemporaryNameFor("Data/Profiles/list.dat");
  std::string second = TemporaryNameFor("Data/Profiles/list.dat");
  EXPECT_NE(first, second);
  EXPECT_TRUE(IsTemporaryName(std::filesystem::path(first).filename().string()));
  // A temporary name is a non-empty name, then ".tmp." and two numbers with a dot between, with
  // nothing after them. The false cases each break one part of that.
  struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {"list.dat.tmp.12.3", true}, {"Ann.sav.tmp.1.1", true},  {"list.dat", false},
      {"x.tmp.1.2.sav", false},    {".tmp.1.2", false},        {"list.dat.tmp", false},
      {"list.dat.tmp.1.", false},  {"list.dat.tmp..2", false}, {"list.dat.bak.1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST(FilesTest, InterruptedCommitIsFinishedAndStrayTemporariesRemoved) {
  ScopedTempDir dir;
  std::filesystem::create_directory("f");
  ASSERT_TRUE(WriteFileAtomic("f/one", Bytes(3, 1)));
  ASSERT_TRUE(WriteFileAtomic("f/two", Bytes(3, 2)));
  // A commit that stopped after its marker and its first rename.
  std::string temp1 = TemporaryNameFor("f/one"), temp2 = TemporaryNameFor("f/two");
  // Only the second temporary exists: the first counts as already renamed, which is why f/one
  // holds the new text. The marker still lists both, so finishing must accept a temporary that is
  // gone.
  ASSERT_TRUE(WriteTestFile(temp2, "new2"));
  ASSERT_TRUE(WriteTestFile("f/one", "new1"));
  ASSERT_TRUE(WriteTestFile("f/marker", temp1 + "\tf/one\n" + temp2 + "\tf/two\n"));
  // A third name, absent from the marker, so it must be deleted and not renamed over f/one.
  ASSERT_TRUE(WriteTestFile(TemporaryNameFor("f/one"), "stray"));
  EXPECT_TRUE(FinishInterruptedCommit("f/marker"));
  EXPECT_EQ(ReadTestFile("f/one"), "new1");
  EXPECT_EQ(ReadTestFile("f/two"), "new2");
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator("f")) left.push_back(e.path().filename().string());
  // Directory order is unspecified, hence the sort. The exact list also proves that the marker is
  // gone.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"one", "two"}));

  // A marker that names files outside its folder is thrown away without renaming anything.
  ASSERT_TRUE(WriteTestFile("elsewhere", "keep"));
  std::string outside = TemporaryNameFor("elsewhere");
  ASSERT_TRUE(WriteTestFile(outside, "evil"));
  ASSERT_TRUE(WriteTestFile("f/marker", outside + "\telsewhere\n"));
  EXPECT_FALSE(FinishInterruptedCommit("f/marker"));
  EXPECT_EQ(ReadTestFile("elsewhere"), "keep");
  EXPECT_FALSE(FileExists("f/marker"));
}

}  // namespace

namespace {

// What cannot be read as one of the game's own files is set aside, never followed or read, and the
// player is told; a plain file within its bound reads.
TEST(FilesTest, OwnFilesThatAreNotPlainOrTooLargeAreSetAsideUnread) {
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
    bool reads;
  } cases[] = {
      {"a plain file", [](const std::string& path) { WriteTestFile(path, "12345"); }, true},
      {"a link", [](const std::string& path) { WriteTestFile("target", "12345"); std::filesystem::create_symlink("target", path); }, false},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, false},
      {"a file over the bound", [](const std::string& path) { WriteTestFile(path, std::string(64, 'x')); }, false},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so a .bak from the case before can't be counted.
    ScopedTempDir dir;
    ClearNotices();
    c.make("own.ini");
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadGameFile("own.ini", bytes, 32), c.reads) << c.what;
    // symlink_status looks at the .bak entry itself and not at what a link points to.
    EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status("own.ini.bak")), !c.reads) << c.what;
    EXPECT_EQ(PendingNotices().size(), c.reads ? 0u : 1u) << c.what;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.reads ? "12345" : "") << c.what;
  }
  ClearNotices();
}

TEST(FilesTest, AnAppendNeverGoesThroughALink) {
  ScopedTempDir dir;
  ASSERT_TRUE(WriteTestFile("target", "mine\n"));
  std::filesystem::create_symlink("target", "record.games");
  bool created = false;
  EXPECT_EQ(AppendToOwnFile("record.games", "line\n", created), OwnFile::NotAFile);
  EXPECT_EQ(ReadTestFile("target"), "mine\n");
  // Removes the link, not its target, so the next append has to create the file.
  std::filesystem::remove("record.games");
  EXPECT_EQ(AppendToOwnFile("record.games", "line\n", created), OwnFile::Read);
  EXPECT_TRUE(created);
  ASSERT_TRUE(WriteTestFile("torn", "half a li"));
  EXPECT_EQ(AppendToOwnFile("torn", "line\n", created), OwnFile::Read);
  EXPECT_EQ(ReadTestFile("torn"), "half a li\nline\n") << "a torn last line is ended first";
}

}  // namespace
