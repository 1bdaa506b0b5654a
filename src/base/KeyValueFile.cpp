#include "base/KeyValueFile.h"

#include "base/Files.h"

namespace {
std::string Trimmed(const std::string& s) {
  size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return Trimmed(s);
}
}  // namespace

KeyValueFile KeyValueFile::Parse(const std::string& text) {
  KeyValueFile file;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    Line line;
    // A line is kept byte for byte, a carriage return at its end included (Trimmed drops it from
    // the key and value).
    line.text = text.substr(start, end - start);
    std::string trimmed = Trimmed(line.text);
    size_t equals = trimmed.find('=');
    if (!trimmed.empty() && trimmed[0] != '#' && equals != std::string::npos) {
      line.key = Trimmed(trimmed.substr(0, equals));
      line.value = Trimmed(trimmed.substr(equals + 1));
    }
    file.lines_.push_back(std::move(line));
    start = end + 1;
  }
  return file;
}

std::string KeyValueFile::Text() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.changed ? line.key + " = " + line.value : line.text;
    text += '\n';
  }
  return text;
}

std::optional<std::string> KeyValueFile::Get(const std::string& key) const {
  for (const Line& line : lines_)
    if (!line.key.empty() && line.key == key) return line.value;
  return std::nullopt;
}

void KeyValueFile::Set(const std::string& key, const std::string& value) {
  std::string clean = OneLine(value);
  for (Line& line : lines_) {
    if (line.key.empty() || line.key != key) continue;
    if (line.value != clean) {
      line.value = clean;
      line.changed = true;
    }
    return;
  }
  Line line;
  line.key = OneLine(key);
  line.value = clean;
  line.changed = true;
  lines_.push_back(std::move(line));
}

bool KeyValueFile::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadGameFile(path, bytes, MaxBytes)) {
    *this = KeyValueFile{};
    return false;
  }
  *this = Parse(std::string(bytes.begin(), bytes.end()));
  return true;
}

bool KeyValueFile::Save(const std::string& path) const {
  std::string text = Text();
  return WriteFileAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}
