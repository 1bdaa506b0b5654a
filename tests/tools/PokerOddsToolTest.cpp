// poker_odds from the command line: one line with the figure, or a message on standard error and
// exit code 2 for a spot it cannot count.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/TempDir.h"

#ifdef POKER_ODDS_TOOL
namespace {

struct ToolRun {
  int code = -1;
  std::string out, err;
};

ToolRun RunTool(const std::string& arguments) {
  ScopedTempDir dir;
  const std::string command = std::string(POKER_ODDS_TOOL) + " " + arguments + " 2>err.txt";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
  const int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadTestFile("err.txt");
  return run;
}

TEST(PokerOddsToolTest, PrintsOneLineWithTheFigure) {
  const ToolRun run = RunTool("--kind holdem --hand 'Ac Ad' --board 'Ah Kh 7c 4d 2s' --opponents 1");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "win chance 98.4%\n");  // 974 of the 990 holdings lose: only 3-5 makes the wheel
  EXPECT_EQ(run.err, "");
  const ToolRun help = RunTool("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--up"), std::string::npos);
}

TEST(PokerOddsToolTest, ABadSpotIsRefusedWithExitCodeTwo) {
  struct Case {
    const char* arguments;
    const char* words;  // in the message
  };
  const Case cases[] = {
      {"--kind holdem --hand 'Ah Kx' --opponents 1", "\"Kx\" is not a card"},
      {"--kind holdem --hand 'Ah 1d' --opponents 1", "\"1d\" is not a card"},
      {"--kind holdem --hand 'Ah Kd' --board 'Ah 2c 3c' --opponents 1", "Ah is given twice"},
      {"--kind stud --hand 'Ah Kd Qs' --up '3: Qs' --opponents 1", "Qs is given twice"},
      {"--kind holdem --hand 'Ah Kd Qs' --opponents 1", "2 own cards, not 3"},
      {"--kind omaha --hand 'Ah Kd Qs' --opponents 1", "4 own cards, not 3"},
      {"--kind holdem --hand 'Ah Kd' --board '2c 3c' --opponents 1", "0, 3, 4 or 5 cards, not 2"},
      {"--kind stud --hand 'Ah Kd' --up '2c' --opponents 1", "3 to 7 own cards"},
      {"--kind stud --hand 'Ah Kd Qs 2c' --up '3: 7c, 4: 8c 9c' --opponents 2", "shows 2 up cards"},
      {"--kind stud --hand 'Ah Kd Qs' --up '7c' --opponents 2", "shows 1 up card with 3"},
      {"--kind stud --hand 'Ah Kd Qs' --up '3: 7c, 3: 8c' --opponents 2", "seat 3 is given twice"},
      {"--kind stud --hand 'Ah Kd Qs' --up '12: 7c' --opponents 1", "not a computer seat"},
      {"--kind holdem --hand 'Ah Kd' --opponents 0", "1 to 7"},
      {"--kind holdem --hand 'Ah Kd' --opponents 8", "1 to 7"},
      {"--kind holdem --hand 'Ah Kd' --opponents many", "takes a number"},
      {"--kind draw --hand 'Ah Kd' --opponents 1", "holdem, omaha or stud"},
      {"--hand 'Ah Kd' --opponents 1", "--kind"},
      {"--kind holdem --opponents 1", "--hand"},
      {"--kind holdem --hand 'Ah Kd'", "--opponents"},
      {"--kind omaha --hand 'Ah Kd Qs Jc' --opponents 1 --rules casino", "house or card-room"},
      {"--kind holdem --hand 'Ah Kd' --opponents 1 --colour red", "unknown option"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.code, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    EXPECT_NE(run.err.find(c.words), std::string::npos) << c.arguments << "\n" << run.err;
  }
}

}  // namespace
#endif
