#include "app/CommandLine.h"

#include <cctype>
#include <filesystem>

#include "base/Utf8Path.h"

namespace {

#if defined(_WIN32)
const char SettingsFolderHelp[] = "The settings and profiles are kept in %APPDATA%\\" POKER_PROGRAM_NAME ".\n";
#else
const char SettingsFolderHelp[] =
    "The settings and profiles are kept beside the program when it runs from its build\n"
    "folder, and in $XDG_DATA_HOME/" POKER_PROGRAM_NAME " (~/.local/share/" POKER_PROGRAM_NAME
    ") when it is installed.\n";
#endif

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The folder whose "Data" is to be read, or "" when `dir` is neither a Data tree nor holds one.
std::string DataRootOf(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path = fs::weakly_canonical(fs::absolute(PathOf(dir), error), error);
  if (error || !fs::is_directory(path, error)) return {};
  if (fs::is_directory(path / "Data", error)) return Utf8Of(path);
  if (path.filename() == "Data" && path.has_parent_path()) return Utf8Of(path.parent_path());
  return {};
}

CommandLine Fail(CommandLine line, const std::string& message) {
  line.action = CommandLine::Action::Error;
  line.error = message;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i], value;
    bool hasValue = false;
    size_t equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasValue = true;
    }
    const bool takesValue = name == "--language" || name == "--data";
    if (hasValue && !takesValue) return Fail(line, "option '" + name + "' takes no value");
    if (takesValue && !hasValue) {
      if (i + 1 >= arguments.size()) return Fail(line, "option '" + name + "' needs a value");
      value = arguments[++i];
    }
    if (takesValue && value.empty()) return Fail(line, "option '" + name + "' needs a value");
    if (name == "--help" || name == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (name == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    if (name == "--language") {
      std::string language = Lower(value);
      if (language == "rus")
        line.textLanguage = 0;
      else if (language == "eng")
        line.textLanguage = 1;
      else
        return Fail(line, "bad language '" + value + "' (use rus or eng)");
      line.relaunchArguments.push_back("--language=" + language);
    } else if (name == "--windowed" || name == "--fullscreen") {
      int wanted = name == "--fullscreen" ? 1 : 0;
      if (line.fullScreen != -1 && line.fullScreen != wanted)
        return Fail(line, "--windowed and --fullscreen cannot be used together");
      line.fullScreen = wanted;
    } else if (name == "--data") {
      line.dataRoot = DataRootOf(value);
      if (line.dataRoot.empty()) return Fail(line, "no Data folder at '" + value + "'");
      line.relaunchArguments.push_back("--data=" + line.dataRoot);
    } else if (name.rfind("-", 0) == 0) {
      return Fail(line, "unknown option '" + name + "'");
    } else {
      return Fail(line, "unexpected argument '" + name + "'");
    }
  }
  return line;
}

std::string UsageText(const std::string& programName) {
  return "Usage: " + programName +
         " [OPTION]...\n"
         "Poker Table: Texas Hold'em, Omaha and Seven Card Stud against computer players.\n"
         "\n"
         "  --language rus|eng  the language of the game's texts for this run\n"
         "  --windowed          play in a window this time (the saved choice is kept)\n"
         "  --fullscreen        play full screen this time (the saved choice is kept)\n"
         "  --data DIR          read the game's data from DIR, a Data folder or the folder\n"
         "                      holding one\n"
         "  --help              show this help and exit\n"
         "  --version           show the version and exit\n"
         "\n" +
         SettingsFolderHelp;
}

std::string VersionText() { return POKER_PROGRAM_NAME " " POKER_VERSION "\n"; }

int CommandLineExit(const CommandLine& line, const std::string& programName, std::string& out, std::string& err) {
  switch (line.action) {
    case CommandLine::Action::Run: return -1;
    case CommandLine::Action::Help: out = UsageText(programName); return 0;
    case CommandLine::Action::Version: out = VersionText(); return 0;
    case CommandLine::Action::Error: err = programName + ": " + line.error + "\n" + UsageText(programName); return 2;
  }
  return 2;
}
