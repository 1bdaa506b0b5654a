#include "profile/PendingRecord.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/Files.h"
#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "base/Notices.h"
#include "profile/GamesRecord.h"

namespace {

constexpr size_t MaxAppends = 10000;

std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescaped(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
  }
  return true;
}

std::string Key(size_t i, const char* part) { return "append" + std::to_string(i) + "-" + part; }

// Only the two kinds of file the game appends to: a day of the hand history or a games record.
bool AppendableFile(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  auto endsWith = [&](std::string_view end) { return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0; };
  return (name.rfind("HH", 0) == 0 && endsWith(".txt")) || endsWith(".games");
}

// Where the text's mark stands at the start of a line of the file; npos when nowhere.
size_t LineAt(const std::string& file, const std::string& mark) {
  for (size_t at = file.find(mark); at != std::string::npos; at = file.find(mark, at + 1))
    if (at == 0 || file[at - 1] == '\n') return at;
  return std::string::npos;
}

// Whether the file holds the text already. A text that a stop cut short at the file's end is
// taken back (the file cut where it began), so it is then written whole. A file that is not a
// plain file, or too large to look into, is set aside first (then it does not hold it).
bool AlreadyWritten(const PendingAppend& append) {
  std::vector<uint8_t> bytes;
  switch (ReadOwnFile(append.file, bytes, MaxRecordFileBytes)) {
    case OwnFile::Read: break;
    case OwnFile::NotAFile:
    case OwnFile::TooLarge: {
      const std::string copy = SetAside(append.file);
      if (!copy.empty()) AddNotice("FileSetAside", append.file, copy);
      return false;
    }
    case OwnFile::Missing:
    case OwnFile::Failed: return false;
  }
  const std::string file(bytes.begin(), bytes.end());
  const size_t at = LineAt(file, append.mark);
  if (at == std::string::npos) return false;
  const size_t rest = file.size() - at;
  const bool torn = rest < append.text.size() && append.text.compare(0, rest, file, at, rest) == 0;
  if (!torn) return true;
  Log::Warningf("%s ends in a text cut short; it is written again whole", append.file.c_str());
  return !TruncateOwnFile(append.file, at);
}

bool IsGamesRecord(const std::string& path) { return path.size() > 6 && path.compare(path.size() - 6, 6, ".games") == 0; }

// A new games record begins with the line that names its fields.
std::string TextFor(const PendingAppend& append) {
  if (!IsGamesRecord(append.file) || FileExists(append.file)) return append.text;
  return GamesRecordHeader() + append.text;
}

bool WriteOne(const PendingAppend& append) {
  if (append.fromDisk && AlreadyWritten(append)) return true;
  std::error_code error;
  std::filesystem::create_directories(FolderOf(append.file), error);
  bool created = false;
  OwnFile result = AppendToOwnFile(append.file, TextFor(append), created);
  if (result == OwnFile::NotAFile) {
    Log::Warningf("%s is not a plain file; it is not followed", append.file.c_str());
    const std::string copy = SetAside(append.file);
    if (!copy.empty()) {
      AddNotice("FileSetAside", append.file, copy);
      result = AppendToOwnFile(append.file, TextFor(append), created);
    }
  }
  if (result != OwnFile::Read) {
    if (IsGamesRecord(append.file))
      Log::Warningf("Games record %s could not be written; the game is kept and tried again", append.file.c_str());
    else
      Log::Warningf("Cannot append the hand to the hand history %s; it is kept and tried again", append.file.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string PendingText(const std::string& hand, const std::vector<PendingAppend>& appends) {
  std::string text =
      "# What this profile's hand history and record of games are still to get: the hand in progress\n"
      "# and the texts not known to be written yet.\n";
  text += "hand = " + Escaped(hand) + "\n";
  for (size_t i = 0; i < appends.size(); ++i) {
    text += Key(i + 1, "file") + " = " + Escaped(appends[i].file) + "\n";
    text += Key(i + 1, "mark") + " = " + Escaped(appends[i].mark) + "\n";
    text += Key(i + 1, "text") + " = " + Escaped(appends[i].text) + "\n";
  }
  return text;
}

bool ReadPendingText(const std::string& text, std::string& hand, std::vector<PendingAppend>& appends) {
  hand.clear();
  appends.clear();
  const KeyValueFile file = KeyValueFile::Parse(text);
  if (!Unescaped(file.Get("hand").value_or(""), hand)) {
    hand.clear();
    return false;
  }
  for (size_t i = 1; i <= MaxAppends; ++i) {
    const auto path = file.Get(Key(i, "file"));
    if (!path) break;
    PendingAppend append;
    append.fromDisk = true;
    if (!Unescaped(*path, append.file) || !Unescaped(file.Get(Key(i, "mark")).value_or(""), append.mark) ||
        !Unescaped(file.Get(Key(i, "text")).value_or(""), append.text) || append.mark.empty() ||
        append.text.find(append.mark) == std::string::npos || !AppendableFile(append.file)) {
      hand.clear();
      appends.clear();
      return false;
    }
    appends.push_back(std::move(append));
  }
  return true;
}

bool WritePending(std::vector<PendingAppend>& appends) {
  size_t done = 0;
  while (done < appends.size() && WriteOne(appends[done])) ++done;
  appends.erase(appends.begin(), appends.begin() + std::ptrdiff_t(done));
  return appends.empty();
}
