#pragma once
// The program's command line: --help, --version, --language rus|eng, --windowed, --fullscreen and
// --data DIR. Every choice holds for this run only; nothing of it is saved.
#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  int textLanguage = -1;   // 0 Russian, 1 English; -1 for the player's choice
  int fullScreen = -1;     // 1 full screen, 0 a window; -1 for the player's saved choice
  std::string dataRoot;    // absolute folder holding the "Data" tree to read; "" for the usual one
  std::string error;       // what was wrong, for Action::Error
  std::vector<std::string> relaunchArguments;  // what a new copy of this run is started with
};

// Reads the arguments after the program name. "--language eng" and "--language=eng" are the same;
// the language is rus or eng in any case. --data takes a Data folder or the folder holding one,
// relative to the current directory. An unknown option, a missing or bad value, a stray argument
// or both display options give Action::Error with a message naming it. --help and --version win
// over the rest only when everything before them was sound.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text, with the program's name as invoked.
std::string UsageText(const std::string& programName);

// What a run that does not start the game prints and returns: --help (usage on `out`, 0),
// --version (name and version on `out`, 0), an error ("<program>: <message>" and the usage on
// `err`, 2). -1 for Action::Run, with nothing printed.
int CommandLineExit(const CommandLine& line, const std::string& programName, std::string& out, std::string& err);

// The version line: "poker-table <version>".
std::string VersionText();
