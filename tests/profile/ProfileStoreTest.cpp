#include "profile/ProfileStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "SampleTable.h"
#include "base/ByteStream.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Notices.h"
#include "profile/ProfilePaths.h"
#include "profile/SavedTable.h"
#include "profile/StoredGameParams.h"
#include "support/FileIdentity.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::string s = ReadTestFile(path);
  return std::vector<uint8_t>(s.begin(), s.end());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(WriteTestFile(path, std::string(bytes.begin(), bytes.end())));
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t v;
  std::memcpy(&v, bytes.data() + offset, 4);  // the test host is little-endian
  return v;
}

std::vector<uint8_t> StoredTable(const TableState& table) {
  ByteWriter out;
  WriteSavedTable(out, table);
  return out.Data();
}

uint64_t Inode(const std::string& path) { return FileIdentity(path); }

std::vector<std::string> NamesOf(const ProfileList& list);

// An Omaha table: its seats are laid out for four cards.
TableState OmahaSampleTable() {
  TableState table = MakeSampleTable();
  for (Player& seat : table.players) seat.maxCards = 4;
  return table;
}

class ProfileStoreTest : public ::testing::Test {
 protected:
  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock scoped{clock};
  ProfileStore store;

  void CreateThree() {
    ASSERT_TRUE(CreateProfile("Ann", store));
    ASSERT_TRUE(CreateProfile("Bob", store));
    ASSERT_TRUE(CreateProfile("Cid", store));
  }
};

TEST_F(ProfileStoreTest, FirstStartWithoutTheFolderHasNoProfiles) {
  LoadProfile(store);
  EXPECT_TRUE(store.profiles.empty());
  EXPECT_EQ(store.currentIndex, 0);
  EXPECT_FALSE(store.savedGame);
  EXPECT_EQ(store.params, GameParams());
  EXPECT_EQ(store.currentProfile, Profile());

  SaveProfile(store);
  EXPECT_TRUE(std::filesystem::is_directory("Data/Profiles"));
  EXPECT_EQ(ReadBytes(ProfileListPath()), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Data/Profiles"), {}), 1);
}

TEST_F(ProfileStoreTest, CreateProfileBesideTwoOthers) {
  CreateThree();
  ASSERT_EQ(store.profiles.size(), 3u);
  EXPECT_EQ(store.currentIndex, 2);
  EXPECT_EQ(store.currentProfile.name, "Cid");
  EXPECT_EQ(store.currentProfile.money, 5000);
  EXPECT_EQ(store.currentProfile.gamesWon, 0);
  EXPECT_EQ(store.currentProfile.gamesPlayed, 0);

  std::vector<uint8_t> file = ReadBytes("Data/Profiles/Cid.sav");
  ASSERT_EQ(file.size(), 1309u);
  EXPECT_EQ(I32At(file, 0), 1);
  ByteWriter params;
  WriteGameParams(params, GameParams());
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 4, file.begin() + 1308), params.Data());
  EXPECT_EQ(file[1308], 0);

  std::vector<uint8_t> list = ReadBytes(ProfileListPath());
  ASSERT_EQ(list.size(), 8u + 3 * 44);
  EXPECT_EQ(I32At(list, 0), 2);
  EXPECT_EQ(I32At(list, 4), 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(&list[8 + 44]), "Bob");
  EXPECT_EQ(I32At(list, 8 + 2 * 44 + 32), 5000);

  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_EQ(loaded.profiles, store.profiles);
  EXPECT_EQ(loaded.currentProfile, store.profiles[2]);
}

TEST_F(ProfileStoreTest, StoredRecordsHaveTheirFixedOffsets) {
  Profile p;
  p.name = "Zoe";
  p.padding = {0xAB, 0xCD};
  p.money = -3;
  p.gamesWon = 2;
  p.gamesPlayed = 9;
  ByteWriter out;
  p.Write(out);
  ASSERT_EQ(out.Size(), Profile::StoredSize);
  EXPECT_EQ(out.Data()[30], 0xAB);
  EXPECT_EQ(I32At(out.Data(), 32), -3);
  EXPECT_EQ(I32At(out.Data(), 40), 9);
  ByteReader in(out.Data());
  Profile back;
  back.Read(in);
  EXPECT_EQ(back, p) << "padding is kept as read";

  GameParams g;
  g.kind = StudKind;
  g.playersIndex = 3;
  g.cardSetIndex = 4;
  ByteWriter params;
  WriteGameParams(params, g);
  const auto& d = params.Data();
  ASSERT_EQ(d.size(), StoredGameParamsSize);
  EXPECT_EQ(I32At(d, 0), 2);
  EXPECT_EQ(I32At(d, 16), 3);
  EXPECT_EQ(I32At(d, 20), 8);
  EXPECT_EQ(I32At(d, 24), 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(&d[28]), "Data/Graphics/Cards/anime.bmp");
  EXPECT_STREQ(reinterpret_cast<const char*>(&d[28 + 4 * 255]), "Data/Graphics/Cards/classic.bmp");
}

TEST_F(ProfileStoreTest, DeletingAnEarlierEntryLeavesTheIndexToTheCaller) {
  CreateThree();
  std::vector<uint8_t> listBefore = ReadBytes(ProfileListPath());
  DeleteProfile(0, store);
  ASSERT_EQ(store.profiles.size(), 2u);
  EXPECT_EQ(store.profiles[0].name, "Bob");
  EXPECT_EQ(store.profiles[1].name, "Cid");
  EXPECT_EQ(store.currentIndex, 2);
  EXPECT_FALSE(FileExists("Data/Profiles/Ann.sav"));
  EXPECT_TRUE(FileExists("Data/Profiles/Bob.sav"));
  EXPECT_EQ(ReadBytes(ProfileListPath()), listBefore);

  store.currentIndex = 1;
  WriteProfileList(store);
  LoadProfile(store);
  EXPECT_EQ(store.currentProfile.name, "Cid");
  DeleteProfile(5, store);
  EXPECT_EQ(store.profiles.size(), 2u);
}

TEST_F(ProfileStoreTest, SavedGameComesBackFromDisk) {
  CreateThree();
  store.params.kind = OmahaKind;
  store.params.betType = 1;
  store.params.maxRaises = 6;
  store.params.cardSetIndex = 3;
  TableState table = OmahaSampleTable();
  SaveGameInProgress(table, store);

  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_TRUE(loaded.savedGame);
  EXPECT_EQ(loaded.params, store.params);
  EXPECT_EQ(StoredTable(loaded.savedTable), StoredTable(table));
}

TEST_F(ProfileStoreTest, StartMoneyIndexOutsideItsRangeCountsAsTheFirst) {
  CreateThree();
  store.params.startMoneyIndex = 7;
  SaveProfile(store);
  LoadProfile(store);
  EXPECT_EQ(StartMoney(store.params), 1000);
}

TEST_F(ProfileStoreTest, CorruptSavedTableIsDroppedAndTheProfileStillLoads) {
  CreateThree();
  store.params.playersIndex = 2;
  SaveGameInProgress(MakeSampleTable(), store);
  std::vector<uint8_t> file = ReadBytes("Data/Profiles/Cid.sav");
  file[1309 + 33] = 99;  // the deck's count
  WriteBytes("Data/Profiles/Cid.sav", file);

  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_EQ(loaded.profiles.size(), 3u);
  EXPECT_EQ(loaded.currentProfile.name, "Cid");
  EXPECT_EQ(loaded.params.playersIndex, 2);
  EXPECT_FALSE(loaded.savedGame);
  EXPECT_TRUE(loaded.savedTable.players.empty());
  EXPECT_TRUE(loaded.savedTable.deck.Empty());
}

TEST_F(ProfileStoreTest, UnusableProfileFilesGiveTheDefaults) {
  CreateThree();
  store.params.playersIndex = 1;
  SaveGameInProgress(MakeSampleTable(), store);
  const std::vector<uint8_t> good = ReadBytes("Data/Profiles/Cid.sav");
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool paramsKept;
  } cases[] = {
      {"version 2", [](std::vector<uint8_t>& f) { f[0] = 2; }, false},
      {"cut inside the parameters", [](std::vector<uint8_t>& f) { f.resize(700); }, false},
      {"a path without terminator", [](std::vector<uint8_t>& f) { std::fill(f.begin() + 32, f.begin() + 32 + 255, 'a'); }, false},
      {"flag 2", [](std::vector<uint8_t>& f) { f[1308] = 2; }, true},
      {"cut inside the table", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }, true},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    c.damage(file);
    WriteBytes("Data/Profiles/Cid.sav", file);
    ProfileStore loaded;
    LoadProfile(loaded);
    EXPECT_EQ(loaded.currentProfile.name, "Cid") << c.what;
    EXPECT_FALSE(loaded.savedGame) << c.what;
    EXPECT_EQ(loaded.params.playersIndex, c.paramsKept ? 1 : 6) << c.what;
  }
}

// One setting out of its range costs neither the game nor the other settings: it is clamped. Only
// a kind clamped to another variant than the saved table's costs the game, which that variant
// cannot play.
TEST_F(ProfileStoreTest, ASettingOutOfRangeIsClampedAndTheGameKept) {
  CreateThree();
  store.params.kind = OmahaKind;
  store.params.betType = 1;
  store.params.playersIndex = 1;
  store.params.maxRaises = 6;
  SaveGameInProgress(OmahaSampleTable(), store);
  const std::vector<uint8_t> good = ReadBytes("Data/Profiles/Cid.sav");
  struct Case {
    const char* what;
    size_t offset;  // in the profile file: the parameters start at 4
    int32_t stored;
    int32_t GameParams::*field;
    int32_t clamped;
    bool gameKept = true;
  } cases[] = {
      {"kind 3", 4, 3, &GameParams::kind, StudKind, false},
      {"kind -1", 4, -1, &GameParams::kind, OmahaKind},
      {"kind -7", 4, -7, &GameParams::kind, OmahaKind},
      {"bet type 2", 8, 2, &GameParams::betType, 1},
      {"players index 7", 20, 7, &GameParams::playersIndex, 6},
      {"players index -3", 20, -3, &GameParams::playersIndex, 0},
      {"maxRaises 11", 24, 11, &GameParams::maxRaises, 10},
      {"maxRaises 4", 24, 4, &GameParams::maxRaises, 5},
  };
  for (const Case& c : cases) {
    GameParams expected = store.params;  // every other field as saved
    expected.*c.field = c.clamped;
    std::vector<uint8_t> file = good;
    for (int b = 0; b < 4; ++b) file[c.offset + size_t(b)] = uint8_t(uint32_t(c.stored) >> (8 * b));
    WriteBytes("Data/Profiles/Cid.sav", file);
    ProfileStore loaded;
    LoadProfile(loaded);
    EXPECT_EQ(loaded.params, expected) << c.what;
    EXPECT_EQ(loaded.savedGame, c.gameKept) << c.what;
    if (c.gameKept) {
      EXPECT_EQ(StoredTable(loaded.savedTable), StoredTable(OmahaSampleTable())) << c.what;
    }
  }
}

// The damaged kind: a Hold'em game whose kind reads as -7 (clamped to Omaha) is dropped
// rather than played as a two-card hand on the Omaha table.
TEST_F(ProfileStoreTest, ASavedHoldemGameWhoseKindReadsAsOmahaIsDropped) {
  CreateThree();
  store.params.kind = HoldemKind;
  SaveGameInProgress(MakeSampleTable(), store);
  std::vector<uint8_t> file = ReadBytes("Data/Profiles/Cid.sav");
  for (int b = 0; b < 4; ++b) file[4 + size_t(b)] = uint8_t(uint32_t(-7) >> (8 * b));
  WriteBytes("Data/Profiles/Cid.sav", file);
  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_EQ(loaded.params.kind, OmahaKind);
  EXPECT_FALSE(loaded.savedGame);
  EXPECT_EQ(loaded.currentProfile.name, "Cid");
}

// Two records of one name would share one profile file: the first is kept. Negative money is
// read as 0. Both are warnings, and the list is backed up before it is next written.
TEST_F(ProfileStoreTest, RepeatedNamesKeepTheFirstRecordAndNegativeMoneyReadsAsZero) {
  ProfileStore written;
  Profile ann{"Ann", {}, 700, 1, 2}, again{"Ann", {}, 9000, 5, 5}, bob{"Bob", {}, -40, 0, 3};
  written.profiles = {ann, again, bob};
  struct Case {
    int32_t index;
    const char* current;
  } cases[] = {{0, "Ann"}, {1, "Ann"}, {2, "Bob"}};
  for (const Case& c : cases) {
    written.currentIndex = c.index;
    ByteWriter out;
    WriteProfileListData(out, written);
    EXPECT_FALSE(ProfileListDataIsSound(out.Data()));
    ByteReader in(out.Data());
    ProfileStore read;
    EXPECT_FALSE(ReadProfileListData(in, read)) << c.index;
    ASSERT_EQ(NamesOf(read.profiles), (std::vector<std::string>{"Ann", "Bob"})) << c.index;
    EXPECT_EQ(read.profiles[0].money, 700) << "the first Ann";
    EXPECT_EQ(read.profiles[1].money, 0) << "Bob's negative money";
    EXPECT_EQ(read.currentProfile.name, c.current) << c.index;
  }
}

TEST_F(ProfileStoreTest, CardSetPathsOutsideTheCardFolderAreReplaced) {
  CreateThree();
  store.params.cardSetPaths[1] = "/etc/passwd";
  store.params.cardSetPaths[2] = "Data/Graphics/Cards/../../../x.bmp";
  store.params.cardSetPaths[3] = "Data/Graphics/Cards/mine.bmp";
  SaveProfile(store);
  LoadProfile(store);
  const GameParams defaults;
  EXPECT_EQ(store.params.cardSetPaths[1], defaults.cardSetPaths[1]);
  EXPECT_EQ(store.params.cardSetPaths[2], defaults.cardSetPaths[2]);
  EXPECT_EQ(store.params.cardSetPaths[3], "Data/Graphics/Cards/mine.bmp");
}

TEST_F(ProfileStoreTest, RefusedNamesLeaveTheStoreAlone) {
  ASSERT_TRUE(CreateProfile("Ann", store));
  ASSERT_TRUE(CreateProfile("", store));
  store.params.kind = StudKind;
  const std::string refused[] = {"Ann", "", std::string(30, 'x'), std::string("A\0B", 3)};
  for (const std::string& name : refused) {
    EXPECT_FALSE(CreateProfile(name, store)) << name;
    EXPECT_EQ(store.profiles.size(), 2u);
    EXPECT_EQ(store.currentIndex, 1);
    EXPECT_EQ(store.params.kind, StudKind);
  }
  EXPECT_TRUE(CreateProfile(std::string(29, 'x'), store));
}

TEST_F(ProfileStoreTest, NamesNeverLeaveTheProfileFolder) {
  const std::string names[] = {"../evil", "a/b", "..", ".", "", ".hidden", "%2E", "a%2Fb", "x\x01y", "\xC0\xED\xFF"};
  std::set<std::string> paths;
  for (const std::string& name : names) {
    std::string path = ProfileFilePath(name);
    std::filesystem::path p(path);
    EXPECT_EQ(p.parent_path(), "Data/Profiles") << name;
    std::string file = p.filename().string();
    EXPECT_NE(file[0], '.') << name;
    EXPECT_EQ(file.find('/'), std::string::npos);
    paths.insert(path);
    ASSERT_TRUE(CreateProfile(name, store)) << name;
  }
  EXPECT_EQ(paths.size(), std::size(names)) << "every name has a file of its own";
  EXPECT_EQ(ProfileFilePath("\xC0\xED\xFF"), "Data/Profiles/\xD0\x90\xD0\xBD\xD1\x8F.sav");

  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
    if (entry.is_regular_file()) {
      ++files;
      EXPECT_EQ(entry.path().parent_path(), "./Data/Profiles") << entry.path();
    }
  EXPECT_EQ(files, std::size(names) + 1);

  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_EQ(loaded.profiles.size(), std::size(names));
}

TEST_F(ProfileStoreTest, ListIndexThatNamesNoEntryIsReadAsZero) {
  ProfileStore two;
  CreateProfile("Ann", two);
  CreateProfile("Bob", two);
  two.currentIndex = 5;
  WriteProfileList(two);
  ReadProfileList(store);
  EXPECT_EQ(store.currentIndex, 0);
  EXPECT_EQ(store.currentProfile.name, "Ann");

  two.currentIndex = -1;
  WriteProfileList(two);
  ReadProfileList(store);
  EXPECT_EQ(store.currentIndex, 0);

  WriteBytes(ProfileListPath(), {3, 0, 0, 0, 0, 0, 0, 0});
  ReadProfileList(store);
  EXPECT_TRUE(store.profiles.empty());
  EXPECT_EQ(store.currentIndex, 0);
  EXPECT_EQ(store.currentProfile, Profile());
}

std::vector<std::string> NamesOf(const ProfileList& list) {
  std::vector<std::string> names;
  for (const Profile& p : list) names.push_back(p.name);
  return names;
}

TEST_F(ProfileStoreTest, DamagedListSkipsOnlyTheDamagedRecordsAndIsBackedUpBeforeItIsRewritten) {
  ProfileStore three;
  CreateProfile("Ann", three);
  CreateProfile("Bob", three);
  CreateProfile("Cid", three);  // current, index 2
  const std::vector<uint8_t> good = ReadBytes(ProfileListPath());
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    Names kept;
    const char* current;
  } cases[] = {
      {"cut in the third record", [](std::vector<uint8_t>& f) { f.resize(8 + 2 * 44 + 10); }, {"Ann", "Bob"}, "Ann"},
      {"entry 2 a name without terminator",
       [](std::vector<uint8_t>& f) { std::fill(f.begin() + 52, f.begin() + 82, 'z'); }, {"Ann", "Cid"}, "Cid"},
      {"the current entry a name without terminator",
       [](std::vector<uint8_t>& f) { std::fill(f.begin() + 96, f.begin() + 126, 'z'); }, {"Ann", "Bob"}, "Ann"},
      {"a count beyond the records", [](std::vector<uint8_t>& f) { f[4] = 200; }, {"Ann", "Bob", "Cid"}, "Cid"},
      {"a count short of the records", [](std::vector<uint8_t>& f) { f[4] = 2; }, {"Ann", "Bob"}, "Ann"},
      {"a negative count", [](std::vector<uint8_t>& f) { f[7] = 0x80; }, {}, ""},
      {"cut in the header", [](std::vector<uint8_t>& f) { f.resize(6); }, {}, ""},
      {"an empty file", [](std::vector<uint8_t>& f) { f.clear(); }, {}, ""},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    c.damage(file);
    WriteBytes(ProfileListPath(), file);
    ReadProfileList(store);
    EXPECT_EQ(NamesOf(store.profiles), c.kept) << c.what;
    EXPECT_EQ(store.currentProfile.name, c.current) << c.what;

    // Creating a profile rewrites the list, but only after the damaged bytes are kept.
    ASSERT_TRUE(CreateProfile("Dan", store)) << c.what;
    EXPECT_EQ(ReadBytes(ProfileListBackupPath(0)), file) << c.what;
    EXPECT_FALSE(FileExists(ProfileListBackupPath(1))) << c.what;
    ProfileStore reread;
    ReadProfileList(reread);
    Names expected = c.kept;
    expected.push_back("Dan");
    EXPECT_EQ(NamesOf(reread.profiles), expected) << c.what;
    std::filesystem::remove(ProfileListBackupPath(0));
  }
}

TEST_F(ProfileStoreTest, SoundListsAreNotBackedUpAndNoBackupIsReplaced) {
  CreateThree();
  SaveProfile(store);
  store.currentIndex = 0;
  WriteProfileList(store);
  EXPECT_FALSE(FileExists(ProfileListBackupPath(0)));

  const std::vector<uint8_t> first = {1, 2, 3}, second = {0, 0, 0, 0, 9, 0, 0, 0};
  WriteBytes(ProfileListPath(), first);
  WriteProfileList(store);
  WriteBytes(ProfileListPath(), second);
  WriteProfileList(store);
  EXPECT_EQ(ReadBytes(ProfileListBackupPath(0)), first);
  EXPECT_EQ(ReadBytes(ProfileListBackupPath(1)), second);
  ProfileStore reread;
  ReadProfileList(reread);
  EXPECT_EQ(reread.profiles, store.profiles);
}

TEST_F(ProfileStoreTest, StoreCurrentProfileWritesBothCopiesButNotTheDisk) {
  CreateThree();
  std::vector<uint8_t> list = ReadBytes(ProfileListPath());
  Profile p = store.currentProfile;
  p.money = 120;
  p.gamesPlayed = 1;
  StoreCurrentProfile(p, store);
  EXPECT_EQ(store.currentProfile, p);
  EXPECT_EQ(store.profiles[2], p);
  EXPECT_EQ(ReadBytes(ProfileListPath()), list);
}

TEST_F(ProfileStoreTest, UnchangedSavesLeaveTheFilesAlone) {
  CreateThree();
  SaveGameInProgress(MakeSampleTable(), store);
  uint64_t list = Inode(ProfileListPath()), profile = Inode("Data/Profiles/Cid.sav");
  for (int frame = 0; frame < 5; ++frame) SaveProfile(store);
  EXPECT_EQ(Inode(ProfileListPath()), list);
  EXPECT_EQ(Inode("Data/Profiles/Cid.sav"), profile);

  store.savedTable.pot.total += 10;
  SaveProfile(store);
  EXPECT_EQ(Inode(ProfileListPath()), list);
  EXPECT_NE(Inode("Data/Profiles/Cid.sav"), profile);
}

TEST_F(ProfileStoreTest, FailedWriteKeepsTheOldFile) {
  CreateThree();
  std::vector<uint8_t> old = ReadBytes(ProfileListPath());
  // A directory where the temporary file must go makes the write fail.
  BlockNextTemporary(ProfileListPath());
  store.currentIndex = 0;
  WriteProfileList(store);
  EXPECT_EQ(ReadBytes(ProfileListPath()), old);
}

}  // namespace

namespace {

// A profile file that could not be read whole (damaged, or written by a newer version) keeps its
// bytes as "<name>.sav.bak" before the game first replaces it; a sound one is replaced without a
// copy, and an earlier copy is never overwritten.
TEST_F(ProfileStoreTest, AnUnreadProfileFileIsKeptBeforeItIsReplaced) {
  CreateThree();
  SaveGameInProgress(MakeSampleTable(), store);
  const std::vector<uint8_t> good = ReadBytes("Data/Profiles/Cid.sav");
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> change;
    bool kept;
  } cases[] = {
      {"a newer version", [](std::vector<uint8_t>& f) { f[0] = 2; }, true},
      {"cut inside the table", [](std::vector<uint8_t>& f) { f.resize(f.size() - 7); }, true},
      {"bytes after the table", [](std::vector<uint8_t>& f) { f.push_back(0); }, true},
      {"a damaged flag", [](std::vector<uint8_t>& f) { f[1308] = 9; }, true},
      {"sound", [](std::vector<uint8_t>&) {}, false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("Data/Profiles/Cid.sav.bak");
    std::vector<uint8_t> file = good;
    c.change(file);
    WriteBytes("Data/Profiles/Cid.sav", file);
    LoadProfile(store);
    store.params.maxRaises = 9;  // something to write
    SaveProfile(store);
    EXPECT_EQ(FileExists("Data/Profiles/Cid.sav.bak"), c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(ReadBytes("Data/Profiles/Cid.sav.bak"), file) << c.what;
    }
    EXPECT_NE(ReadBytes("Data/Profiles/Cid.sav"), file) << c.what << ": the file was replaced";
    // Saved again: no second copy, the first one untouched.
    store.params.maxRaises = 7;
    SaveProfile(store);
    EXPECT_FALSE(FileExists("Data/Profiles/Cid.sav.bak.1")) << c.what;
  }
}

// A save that cannot be written is known until one succeeds: the table and the menus show it.
TEST_F(ProfileStoreTest, AFailedSaveIsReportedUntilASaveSucceeds) {
  CreateThree();
  EXPECT_FALSE(LastSaveFailed());
  BlockNextTemporary(ProfileFilePath("Cid"));
  SaveGameInProgress(MakeSampleTable(), store);
  EXPECT_TRUE(LastSaveFailed());
  SaveProfile(store);  // the same bytes again: tried once more, and now written
  EXPECT_FALSE(LastSaveFailed());
  ProfileStore loaded;
  LoadProfile(loaded);
  EXPECT_TRUE(loaded.savedGame);
}

}  // namespace

namespace {

// A folder in the place of a file the save replaces (here "<name>.round") is moved aside once; no
// save leaves a temporary file behind.
TEST_F(ProfileStoreTest, AFolderInAFilesPlaceLeavesNoTemporaryFilesBehind) {
  ASSERT_TRUE(CreateProfile("Ann", store));
  std::filesystem::create_directory(RoundChipsPath("Ann"));
  for (int save = 0; save < 5; ++save) {
    TableState table = MakeSampleTable();
    table.pot.total += save;
    SaveGameInProgress(table, store);
  }
  EXPECT_FALSE(LastSaveFailed());
  for (const auto& entry : std::filesystem::directory_iterator(ProfileDirectory()))
    EXPECT_FALSE(IsTemporaryName(entry.path().filename().string())) << entry.path();
  EXPECT_TRUE(std::filesystem::is_regular_file(RoundChipsPath("Ann")));
  EXPECT_TRUE(std::filesystem::is_directory(RoundChipsPath("Ann") + ".bak"));
}

// A damaged list is copied aside as it is read, and the player is told where, before the first-start
// dialog can make a new profile.
TEST_F(ProfileStoreTest, ADamagedListIsCopiedAsideAndToldAtOnce) {
  ClearNotices();
  CreateThree();
  std::vector<uint8_t> damaged = ReadBytes(ProfileListPath());
  damaged.resize(6);
  WriteBytes(ProfileListPath(), damaged);
  LoadProfile(store);
  EXPECT_TRUE(store.profiles.empty());
  EXPECT_EQ(ReadBytes(ProfileListBackupPath(0)), damaged);
  ASSERT_EQ(PendingNotices().size(), 1u);
  EXPECT_EQ(PendingNotices()[0].file, ProfileListPath());
  EXPECT_EQ(PendingNotices()[0].copy, ProfileListBackupPath(0));
  ClearNotices();
}

}  // namespace
