#include "text/TextTable.h"

#include <cstdlib>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"

namespace {

// Lines longer than this are read as several lines, as a fixed line buffer would.
constexpr size_t MaxLineBytes = 9999;

std::string UpperAscii(std::string key) {
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return key;
}

float ParseNumber(const std::string& column) {
  // strtod stops at the first byte that does not fit; a column it cannot read gives 0.
  return float(std::strtod(column.c_str(), nullptr));
}

std::string CleanText(std::string text) {
  if (!text.empty() && text.back() == '\t') text.pop_back();
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  // Every run of two or more double quotes becomes one.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '"' && !out.empty() && out.back() == '"') continue;
    out += c;
  }
  return out;
}

void ParseLine(TextTable& table, std::string line) {
  if (!line.empty() && line[0] == '\t') return;
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t first = line.find('\t');
  if (first == std::string::npos) {
    table.Insert(line, 0, line);
    return;
  }
  std::string key = line.substr(0, first);
  size_t second = line.find('\t', first + 1);
  if (second == std::string::npos) {
    table.Insert(key, ParseNumber(line.substr(first + 1)), line);
    return;
  }
  float number = ParseNumber(line.substr(first + 1, second - first - 1));
  table.Insert(key, number, CleanText(line.substr(second + 1)));
}

}  // namespace

void TextTable::LoadFromMemory(const std::string& contents) {
  size_t pos = 0;
  while (pos < contents.size()) {
    size_t end = contents.find('\n', pos);
    size_t lineEnd = end == std::string::npos ? contents.size() : end + 1;
    if (lineEnd - pos > MaxLineBytes) lineEnd = pos + MaxLineBytes;
    ParseLine(*this, contents.substr(pos, lineEnd - pos));
    pos = lineEnd;
  }
}

void TextTable::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    Log::Warningf("Can't find text resource file %s", path.c_str());
    return;
  }
  LoadFromMemory(std::string(bytes.begin(), bytes.end()));
  Log::Writef("Text resource loaded %s", path.c_str());
}

void TextTable::Insert(const std::string& rawKey, float number, const std::string& text) {
  std::string key = UpperAscii(rawKey);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_[key] = TextEntry{text, number};
    return;
  }
  unsigned& last = lastNumbered_[key];
  for (unsigned n = last + 1;; ++n) {
    std::string numbered = key + std::to_string(n);
    if (entries_.count(numbered)) continue;
    if (n == 1) {
      entries_[numbered] = found->second;
      continue;
    }
    entries_[numbered] = TextEntry{text, number};
    last = n;
    return;
  }
}

std::string TextTable::GetText(const std::string& key) { return entries_[UpperAscii(key)].text; }

float TextTable::GetNumber(const std::string& key) { return entries_[UpperAscii(key)].number; }

TextTable& TheTextTable() {
  static TextTable table;
  return table;
}
