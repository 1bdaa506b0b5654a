// The record of finished games: what is appended reads back, a line that does not read is left
// out alone, and a write cut short at any byte (or by a kill) never makes a line read wrongly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "base/Files.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"

namespace {

FinishedGame Game(GameKind kind, int32_t betType, int32_t seats, int32_t start, bool won, int32_t hands, int32_t money,
                  int64_t endTime = 1798191012) {
  FinishedGame game;
  game.endTime = endTime;
  game.kind = kind;
  game.betType = betType;
  game.seats = seats;
  game.startMoney = start;
  game.won = won;
  game.hands = hands;
  game.moneyAfter = money;
  return game;
}

const std::vector<FinishedGame> Games = {
    Game(HoldemKind, 0, 8, 1000, false, 57, 4000),
    Game(OmahaKind, 1, 2, 10000, true, 3, 25000, 0),
    Game(StudKind, 0, 5, 100000, true, 1234, INT32_MAX, 4102444799),  // the last second of 2099
    Game(HoldemKind, 1, 3, 1000, false, 0, -250),
    Game(OmahaKind, PotLimitBetting, 6, 1000, false, 40, 3000),
};

TEST(GamesRecordTest, AppendedGamesReadBackInOrder) {
  ScopedTempDir dir;
  const std::string path = "record.games";
  EXPECT_TRUE(ReadGamesRecord(path).games.empty()) << "a missing record is an empty one";
  for (const FinishedGame& game : Games) ASSERT_TRUE(AppendFinishedGame(path, game));

  const GamesRecord record = ReadGamesRecord(path);
  EXPECT_EQ(record.games, Games);
  EXPECT_EQ(record.skippedLines, 0);
  const std::string text = ReadTestFile(path);
  EXPECT_EQ(text.rfind("# ", 0), 0u) << "a new record names its fields first";
  EXPECT_NE(text.find("2026-12-25T09:30:12Z holdem limit 8 1000 lost 57 4000 "), std::string::npos) << text;
  EXPECT_NE(text.find(" omaha potlimit 6 1000 lost 40 3000 "), std::string::npos) << text;
}

// A line of `body` with the check the record's format gives it (32-bit FNV-1a), so that a case
// fails on its damage and not on its check.
std::string WithCheck(const std::string& body) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : body) {
    hash ^= c;
    hash *= 16777619u;
  }
  char check[16];
  std::snprintf(check, sizeof check, " %08x", hash);
  return body + check;
}

TEST(GamesRecordTest, ALineThatDoesNotReadIsLeftOutAndTheOthersKept) {
  const std::string good = GameLine(Games[0]);
  std::string flipped = good;
  flipped[good.find("57")] = '6';  // the hands changed, the check left as it was
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"a changed field", flipped.substr(0, flipped.size() - 1)},
      {"no check", "2026-12-25T09:30:12Z holdem limit 8 1000 lost 57 4000"},
      {"a field missing", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost 57")},
      {"a field too many", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost 57 4000 1")},
      {"nine seats", WithCheck("2026-12-25T09:30:12Z holdem limit 9 1000 lost 57 4000")},
      {"an unknown variant", WithCheck("2026-12-25T09:30:12Z razz limit 8 1000 lost 57 4000")},
      {"an unknown result", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 drew 57 4000")},
      {"negative hands", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost -1 4000")},
      {"no start money", WithCheck("2026-12-25T09:30:12Z holdem limit 8 0 lost 57 4000")},
      {"money past 32 bits", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost 57 2147483648")},
      {"a month 13", WithCheck("2026-13-25T09:30:12Z holdem limit 8 1000 lost 57 4000")},
      {"a number with a sign inside", WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost 5-7 4000")},
      {"binary noise", std::string("\x01\xff\x00garbage", 10)},
  };
  for (const auto& c : cases) {
    const GamesRecord record = ParseGamesRecord(GameLine(Games[1]) + c.line + "\n" + good);
    EXPECT_EQ(record.games, (std::vector<FinishedGame>{Games[1], Games[0]})) << c.what;
    EXPECT_EQ(record.skippedLines, 1) << c.what;
  }
  // The same body with its right check reads: the cases fail on their damage, not on the check.
  EXPECT_TRUE(ParseGameLine(WithCheck("2026-12-25T09:30:12Z holdem limit 8 1000 lost 57 4000")));
  EXPECT_EQ(ParseGamesRecord("# a comment\n\n" + good).games.size(), 1u) << "comments and blank lines";
}

// Each betting keeps its word: a pot-limit game reads back as one, not as a limit game.
TEST(GamesRecordTest, EveryBettingReadsBackAsItself) {
  const struct {
    int32_t betType;
    const char* word;
  } cases[] = {{0, " limit "}, {1, " nolimit "}, {2, " potlimit "}};
  for (const auto& c : cases) {
    const FinishedGame game = Game(OmahaKind, c.betType, 6, 1000, true, 20, 9000);
    const std::string line = GameLine(game);
    EXPECT_NE(line.find(c.word), std::string::npos) << line;
    const std::optional<FinishedGame> read = ParseGameLine(line.substr(0, line.size() - 1));
    ASSERT_TRUE(read) << line;
    EXPECT_EQ(read->betType, c.betType);
  }
}

// A bankrupt profile's fresh start is a line of its own between the games: it reads back in its
// place (after the games before it), and a damaged restart line is left out like a game's.
TEST(GamesRecordTest, RestartsReadBackBetweenTheGames) {
  ScopedTempDir dir;
  const std::string path = "record.games";
  ASSERT_TRUE(AppendFinishedGame(path, Games[0]));
  ASSERT_TRUE(AppendFinishedGame(path, Games[3]));
  ASSERT_TRUE(AppendRestart(path, RecordRestart{1798200000, 5000, 0}));
  ASSERT_TRUE(AppendFinishedGame(path, Games[1]));
  ASSERT_TRUE(AppendRestart(path, RecordRestart{1798300000, 5000, 0}));
  const GamesRecord record = ReadGamesRecord(path);
  EXPECT_EQ(record.games, (std::vector<FinishedGame>{Games[0], Games[3], Games[1]}));
  EXPECT_EQ(record.restarts,
            (std::vector<RecordRestart>{{1798200000, 5000, 2}, {1798300000, 5000, 3}}));
  EXPECT_EQ(record.skippedLines, 0);
  EXPECT_NE(ReadTestFile(path).find("\n2026-12-25T12:00:00Z restart 5000 "), std::string::npos) << ReadTestFile(path);

  const struct {
    const char* what;
    std::string line;
  } damaged[] = {
      {"no money", WithCheck("2026-12-25T11:20:00Z restart")},
      {"no money at all", WithCheck("2026-12-25T11:20:00Z restart 0")},
      {"a wrong word", WithCheck("2026-12-25T11:20:00Z restarts 5000")},
      {"a wrong check", "2026-12-25T11:20:00Z restart 5000 00000000"},
      {"a bad time", WithCheck("2026-12-25T11:20Z restart 5000")},
  };
  for (const auto& c : damaged) {
    const GamesRecord read = ParseGamesRecord(GameLine(Games[0]) + c.line + "\n" + GameLine(Games[1]));
    EXPECT_TRUE(read.restarts.empty()) << c.what;
    EXPECT_EQ(read.games.size(), 2u) << c.what;
    EXPECT_EQ(read.skippedLines, 1) << c.what;
  }
}

TEST(GamesRecordTest, AWriteCutShortAtAnyByteIsDroppedAndTheNextAppendReads) {
  ScopedTempDir dir;
  const std::string path = "record.games";
  ASSERT_TRUE(AppendFinishedGame(path, Games[0]));
  ASSERT_TRUE(AppendFinishedGame(path, Games[1]));
  const std::string before = ReadTestFile(path);
  const std::string torn = GameLine(Games[2]);
  for (size_t cut = 1; cut < torn.size(); ++cut) {
    ASSERT_TRUE(WriteTestFile(path, before + torn.substr(0, cut)));
    GamesRecord record = ReadGamesRecord(path);
    EXPECT_EQ(record.games, (std::vector<FinishedGame>{Games[0], Games[1]})) << "cut after " << cut;
    EXPECT_EQ(record.skippedLines, 1) << "cut after " << cut;

    ASSERT_TRUE(AppendFinishedGame(path, Games[3]));
    record = ReadGamesRecord(path);
    // Only the line feed missing: the line is whole, and once ended it is the game it was.
    const bool whole = cut == torn.size() - 1;
    const std::vector<FinishedGame> expected =
        whole ? std::vector<FinishedGame>{Games[0], Games[1], Games[2], Games[3]}
              : std::vector<FinishedGame>{Games[0], Games[1], Games[3]};
    EXPECT_EQ(record.games, expected) << "cut after " << cut;
    EXPECT_EQ(record.skippedLines, whole ? 0 : 1) << "cut after " << cut << ": the torn line stays a line of its own";
  }
}

TEST(GamesRecordTest, KilledAppendsLeaveOnlyWholeGames) {
  ScopedTempDir dir(MemoryTempParent());
  const std::string path = "record.games";
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> delayMicros(50, 3000);
  int written = 0;  // games known to be in the file; game i has i hands
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int32_t i = written;; ++i) AppendFinishedGame(path, Game(StudKind, 1, 4, 1000, i % 2 == 0, i, 100 * i));
    }
    usleep(useconds_t(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const GamesRecord record = ReadGamesRecord(path);
    ASSERT_GE(int(record.games.size()), written) << "round " << round;
    for (size_t i = 0; i < record.games.size(); ++i)
      ASSERT_EQ(record.games[i], Game(StudKind, 1, 4, 1000, i % 2 == 0, int32_t(i), 100 * int32_t(i)))
          << "round " << round << ", game " << i;
    written = int(record.games.size());
  }
  EXPECT_GT(written, 0);
}

TEST(GamesRecordTest, ADeletedProfileLeavesItsRecordAside) {
  ScopedTempDir dir;
  ProfileStore store;
  ASSERT_TRUE(CreateProfile("Ann", store));
  ASSERT_TRUE(CreateProfile("Bob", store));
  ASSERT_TRUE(AppendFinishedGame(GamesRecordPathOf("Ann"), Games[0]));
  DeleteProfile(0, store);
  EXPECT_FALSE(FileExists(GamesRecordPathOf("Ann")));
  EXPECT_EQ(ReadGamesRecord(GamesRecordPathOf("Ann") + ".bak").games, std::vector<FinishedGame>{Games[0]});
}

}  // namespace

namespace {

TEST(GamesRecordTest, AGameIsOneLineHoweverOftenItWasWritten) {
  ScopedTempDir dir;
  FinishedGame won = Game(HoldemKind, 1, 2, 1000, true, 4, 7000);
  won.tournament = 1783166400123;
  won.chipsLeft = 2000;
  FinishedGame abandoned = Game(StudKind, 0, 3, 1000, false, 9, 5000);
  abandoned.abandoned = true;
  abandoned.tournament = 1783166400999;
  abandoned.chipsLeft = 640;
  const std::string old = WithCheck("2026-12-25T09:30:12Z omaha limit 4 1000 lost 12 3000") + "\n";
  FinishedGame later = won;
  later.endTime += 60;  // the same game again, ended a minute later
  ASSERT_TRUE(WriteTestFile("Ann.games", GameLine(won) + old + GameLine(abandoned) + GameLine(later) + old));
  const GamesRecord record = ReadGamesRecord("Ann.games");
  ASSERT_EQ(record.games.size(), 3u);
  EXPECT_EQ(record.games[0], won);
  EXPECT_EQ(record.games[1].tournament, 0) << "a line of an earlier version still reads";
  EXPECT_EQ(record.games[2], abandoned);
  EXPECT_EQ(record.repeatedLines, 2) << "the later game of one tournament and the older line word for word";
  EXPECT_EQ(record.skippedLines, 0);
}

TEST(GamesRecordTest, ATournamentNumberTheGameNeverGivesDoesNotRead) {
  EXPECT_TRUE(ParseGameLine(WithCheck("2026-12-25T09:30:12Z holdem limit 2 1000 won 3 9000 1783166400123 2000")));
  for (const char* number : {"5", "999999999999", "1000000000000000000", "99999999999999999999999", "-1783166400123"}) {
    const std::string line = WithCheck(std::string("2026-12-25T09:30:12Z holdem limit 2 1000 won 3 9000 ") + number + " 2000");
    EXPECT_FALSE(ParseGameLine(line)) << number;
  }
}

}  // namespace
