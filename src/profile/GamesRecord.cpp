#include "profile/GamesRecord.h"

#include <cstdio>
#include <ctime>
#include <set>
#include <sstream>

#include "base/CalendarTime.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Notices.h"
#include "profile/PendingRecord.h"
#include "profile/ProfilePaths.h"

namespace {

const char Header[] = "# date variant betting seats start-money result hands money-after tournament chips check\n";
const char* const KindNames[3] = {"omaha", "holdem", "stud"};
const char* const BetNames[3] = {"limit", "nolimit", "potlimit"};

// The largest start money a record may hold: far above the game's own, far below overflow.
constexpr int64_t MaxStartMoney = 1000000000;
constexpr int32_t MaxHands = 100000000;

uint32_t Fnv1a(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

std::string TimeText(int64_t seconds) {
  std::time_t t = std::time_t(seconds);
  std::tm utc{};
  if (!UtcTimeOf(t, utc)) return "1970-01-01T00:00:00Z";
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::optional<int64_t> ParseTime(const std::string& text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  std::tm utc{};
  utc.tm_year = std::stoi(text.substr(0, 4)) - 1900;
  utc.tm_mon = std::stoi(text.substr(5, 2)) - 1;
  utc.tm_mday = std::stoi(text.substr(8, 2));
  utc.tm_hour = std::stoi(text.substr(11, 2));
  utc.tm_min = std::stoi(text.substr(14, 2));
  utc.tm_sec = std::stoi(text.substr(17, 2));
  if (utc.tm_mon > 11 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 || utc.tm_min > 59 ||
      utc.tm_sec > 60)
    return std::nullopt;
  return int64_t(TimeOfUtc(utc));
}

int IndexOf(const std::string& word, const char* const* names, int count) {
  for (int i = 0; i < count; ++i)
    if (word == names[i]) return i;
  return -1;
}

// A whole decimal number in [low, high]: an optional '-', then digits only.
std::optional<int64_t> ParseNumber(const std::string& word, int64_t low, int64_t high) {
  size_t start = !word.empty() && word[0] == '-' ? 1 : 0;
  if (word.size() == start || word.size() - start > 12) return std::nullopt;
  for (size_t i = start; i < word.size(); ++i)
    if (word[i] < '0' || word[i] > '9') return std::nullopt;
  int64_t value = std::stoll(word);
  if (value < low || value > high) return std::nullopt;
  return value;
}

constexpr int64_t LowestTournament = 1000000000000LL;       // 13 digits
constexpr int64_t HighestTournament = 999999999999999999LL;  // 18 digits

std::string LineBody(const FinishedGame& game) {
  int kind = game.kind >= 0 && game.kind < 3 ? int(game.kind) : 1;
  const char* result = game.abandoned ? "abandoned" : game.won ? "won" : "lost";
  return Format("%s %s %s %d %d %s %d %d %lld %d", TimeText(game.endTime).c_str(), KindNames[kind],
                BetNames[game.betType >= 0 && game.betType < 3 ? game.betType : 0], int(game.seats), int(game.startMoney), result, int(game.hands),
                int(game.moneyAfter), (long long)game.tournament, int(game.chipsLeft));
}

// A tournament number of the hand history, or 0.
std::optional<int64_t> ParseTournament(const std::string& word) {
  if (word == "0") return 0;
  if (word.size() < 13 || word.size() > 18) return std::nullopt;
  for (char c : word)
    if (c < '0' || c > '9') return std::nullopt;
  const int64_t value = std::stoll(word);
  if (value < LowestTournament || value > HighestTournament) return std::nullopt;
  return value;
}

bool AppendRecordLine(const std::string& path, const std::string& line);

}  // namespace

std::string GameLine(const FinishedGame& game) {
  const std::string body = LineBody(game);
  return body + Format(" %08x\n", Fnv1a(body));
}

std::optional<FinishedGame> ParseGameLine(const std::string& line) {
  const size_t lastSpace = line.rfind(' ');
  if (lastSpace == std::string::npos) return std::nullopt;
  const std::string body = line.substr(0, lastSpace);
  const std::string check = line.substr(lastSpace + 1);
  if (check != Format("%08x", Fnv1a(body))) return std::nullopt;

  std::vector<std::string> words;
  std::istringstream in(body);
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() != 8 && words.size() != 10) return std::nullopt;
  FinishedGame game;
  const std::optional<int64_t> time = ParseTime(words[0]);
  const int kind = IndexOf(words[1], KindNames, 3);
  const int bet = IndexOf(words[2], BetNames, 3);
  const std::optional<int64_t> seats = ParseNumber(words[3], 2, 8);
  const std::optional<int64_t> start = ParseNumber(words[4], 1, MaxStartMoney);
  const bool won = words[5] == "won";
  const bool abandoned = words[5] == "abandoned";
  const std::optional<int64_t> hands = ParseNumber(words[6], 0, MaxHands);
  const std::optional<int64_t> money = ParseNumber(words[7], INT32_MIN, INT32_MAX);
  const std::optional<int64_t> tournament = words.size() == 10 ? ParseTournament(words[8]) : std::optional<int64_t>(0);
  const std::optional<int64_t> chips =
      words.size() == 10 ? ParseNumber(words[9], 0, INT32_MAX) : std::optional<int64_t>(0);
  if (!time || kind < 0 || bet < 0 || !seats || !start || (!won && !abandoned && words[5] != "lost") || !hands ||
      !money || !tournament || !chips)
    return std::nullopt;
  game.abandoned = abandoned;
  game.tournament = *tournament;
  game.chipsLeft = int32_t(*chips);
  game.endTime = *time;
  game.kind = kind;
  game.betType = bet;
  game.seats = int32_t(*seats);
  game.startMoney = int32_t(*start);
  game.won = won;
  game.hands = int32_t(*hands);
  game.moneyAfter = int32_t(*money);
  return game;
}

std::string RestartLine(const RecordRestart& restart) {
  const std::string body = Format("%s restart %d", TimeText(restart.time).c_str(), int(restart.money));
  return body + Format(" %08x\n", Fnv1a(body));
}

std::optional<RecordRestart> ParseRestartLine(const std::string& line) {
  const size_t lastSpace = line.rfind(' ');
  if (lastSpace == std::string::npos) return std::nullopt;
  const std::string body = line.substr(0, lastSpace);
  if (line.substr(lastSpace + 1) != Format("%08x", Fnv1a(body))) return std::nullopt;
  std::vector<std::string> words;
  std::istringstream in(body);
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() != 3 || words[1] != "restart") return std::nullopt;
  const std::optional<int64_t> time = ParseTime(words[0]);
  const std::optional<int64_t> money = ParseNumber(words[2], 1, INT32_MAX);
  if (!time || !money) return std::nullopt;
  RecordRestart restart;
  restart.time = *time;
  restart.money = int32_t(*money);
  return restart;
}

GamesRecord ParseGamesRecord(const std::string& text) {
  GamesRecord record;
  std::set<int64_t> tournaments;
  std::set<std::string> oldLines;
  size_t lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    ++lineNumber;
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      Log::Warningf("Games record: line %zu was cut short and is left out", lineNumber);
      ++record.skippedLines;
      break;
    }
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    if (std::optional<FinishedGame> game = ParseGameLine(line)) {
      // An older line has no number: the same line word for word is the same game again.
      const bool repeated = game->tournament != 0 ? !tournaments.insert(game->tournament).second
                                                   : !oldLines.insert(line).second;
      if (repeated) {
        Log::Warningf("Games record: line %zu repeats a game read already and is left out", lineNumber);
        ++record.repeatedLines;
        continue;
      }
      record.games.push_back(*game);
    } else if (std::optional<RecordRestart> restart = ParseRestartLine(line)) {
      restart->afterGames = int32_t(record.games.size());
      record.restarts.push_back(*restart);
    } else {
      Log::Warningf("Games record: line %zu does not read and is left out", lineNumber);
      ++record.skippedLines;
    }
  }
  return record;
}

const char* GamesRecordHeader() { return Header; }

GamesRecord ReadGamesRecord(const std::string& path) {
  if (path.empty()) return {};
  std::vector<uint8_t> bytes;
  switch (ReadOwnFile(path, bytes, MaxRecordFileBytes)) {
    case OwnFile::Read: break;
    case OwnFile::NotAFile:
    case OwnFile::TooLarge: {
      Log::Warningf("Games record %s is not a plain file of a sane size; it is not read", path.c_str());
      const std::string copy = SetAside(path);
      AddNotice("FileSetAside", path, copy);
      return {};
    }
    case OwnFile::Missing: return {};
    case OwnFile::Failed:
      Log::Warningf("Games record %s cannot be read", path.c_str());
      AddNotice("FileUnreadable", path);
      return {};
  }
  GamesRecord record = ParseGamesRecord(std::string(bytes.begin(), bytes.end()));
  if (record.skippedLines > 0) AddNotice("RecordLinesSkipped", path);
  return record;
}

bool AppendFinishedGame(const std::string& path, const FinishedGame& game) { return AppendRecordLine(path, GameLine(game)); }

bool AppendRestart(const std::string& path, const RecordRestart& restart) {
  return AppendRecordLine(path, RestartLine(restart));
}

namespace {

bool AppendRecordLine(const std::string& path, const std::string& line) {
  if (path.empty()) return false;
  bool created = false;
  const std::string text = FileExists(path) ? line : Header + line;
  const OwnFile result = AppendToOwnFile(path, text, created);
  if (result == OwnFile::NotAFile) Log::Warningf("Games record %s is not a plain file; it is not followed", path.c_str());
  if (result != OwnFile::Read) {
    Log::Warningf("Games record %s could not be written", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string GamesRecordPathOf(const std::string& profileName) {
  return ProfileDirectory() + "/" + GamesRecordFileName(profileName);
}

void SetAsideGamesRecord(const std::string& profileName) {
  const std::string path = GamesRecordPathOf(profileName);
  if (!FileExists(path)) return;
  if (!MoveFileOver(path, path + ".bak"))
    Log::Warningf("Games record %s could not be set aside", path.c_str());
}
