// gen_texts SOURCE_DIR
// Turns the UTF-8 text sources SOURCE_DIR/{RUS,ENG}/{glossary,help,text,names}.txt into the
// Windows-1251 files Data/Text/{RUS,ENG}/*.dat under the working directory (the build directory),
// and copies the sources and SOURCE_DIR/keys.txt to test-data/ for the text tests. Every source is
// checked first; a character the code page lacks, a malformed line or a blank line stops the build
// with the file and line named, and nothing is written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/CodePage.h"
#include "base/Files.h"

namespace {

const char* const Languages[] = {"RUS", "ENG"};
const char* const FileNames[] = {"glossary", "help", "text", "names"};

// The text table cuts longer lines into pieces.
constexpr size_t MaxLineBytes = 9998;

// A finished file held in memory; main collects these and writes them only after the last source
// has passed.
struct Output {
  std::string path;
  std::string bytes;
};

// The result is constantly false, so a check can report and fail in one return statement.
bool Fail(const std::string& where, size_t line, const std::string& message) {
  std::fprintf(stderr, "%s:%zu: error: %s\n", where.c_str(), line, message.c_str());
  return false;
}

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 for a malformed one.
size_t DecodeUtf8(const std::string& s, size_t pos, uint32_t& cp) {
  unsigned char c = s[pos];
  // The high bits of the lead byte give the length; a continuation byte or 0xF8 and above gives 0.
  size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || pos + length > s.size()) return 0;
  // The mask drops the length bits of the lead byte. For D0 96 it leaves 0x10, and the loop then
  // makes (0x10 << 6) | 0x16 = 0x416.
  cp = length == 1 ? c : c & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    unsigned char d = s[pos + k];
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  return length;
}

// Stops at the first bad character, so a line gets at most one message from here.
bool CheckCharacters(const std::string& where, size_t lineNo, const std::string& line) {
  for (size_t pos = 0; pos < line.size();) {
    uint32_t cp = 0;
    size_t length = DecodeUtf8(line, pos, cp);
    if (length == 0) return Fail(where, lineNo, "malformed UTF-8 at byte " + std::to_string(pos + 1));
    std::string one = line.substr(pos, length);
    // A character counts as present in the code page when converting it there and back returns the
    // same bytes.
    if (Cp1251ToUtf8(Utf8ToCp1251(one)) != one) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
      return Fail(where, lineNo, std::string("character ") + code + " '" + one + "' is not in Windows-1251");
    }
    if (cp < 0x20 && cp != '\t') return Fail(where, lineNo, "control character in the line");
    pos += length;
  }
  return true;
}

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// A line is a comment (starts with a tab) or key TAB number TAB text.
bool CheckColumns(const std::string& where, size_t lineNo, const std::string& line) {
  if (line.empty()) return Fail(where, lineNo, "blank line (write a line holding one tab instead)");
  if (line[0] == '\t') return true;
  size_t first = line.find('\t');
  // A missing first tab is carried on as npos, so the test below covers both tabs. Further tabs
  // belong to the text.
  size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
  if (second == std::string::npos) return Fail(where, lineNo, "expected key, tab, size, tab, text");
  // The key has at least one character here, since a line starting with a tab has already
  // returned.
  std::string key = line.substr(0, first);
  for (char c : key)
    if (!IsKeyChar(c)) return Fail(where, lineNo, "key '" + key + "' holds a character other than A-Z, 0-9, _ and .");
  std::string number = line.substr(first + 1, second - first - 1);
  char* end = nullptr;
  std::strtod(number.c_str(), &end);
  // strtod leaves `end` at the first character it did not use, so "12px" stops at 'p' and fails.
  // An empty string would pass that test and needs its own.
  if (number.empty() || *end != '\0') return Fail(where, lineNo, "size '" + number + "' is not a number");
  if (line.size() - second - 1 == 0) return Fail(where, lineNo, "empty text for key '" + key + "'");
  return true;
}

// Goes on after a bad line so that one run reports them all; `ok` never returns to true. After a
// failure `converted` lacks the rejected lines, and main discards it.
bool ConvertSource(const std::string& where, const std::string& source, std::string& converted) {
  // The loop relies on this: without a final line feed, find would give npos, `end + 1` would wrap
  // to 0 and the scan would start over forever.
  if (source.empty() || source.back() != '\n') return Fail(where, 1, "the file must end with a line feed");
  bool ok = true;
  size_t lineNo = 0;
  for (size_t pos = 0; pos < source.size();) {
    size_t end = source.find('\n', pos);
    std::string line = source.substr(pos, end - pos);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') {
      ok = Fail(where, lineNo, "carriage return at the line end (save with line feeds only)");
      // Dropped so that the checks below do not report the same character again as a control
      // character.
      line.pop_back();
    }
    if (CheckCharacters(where, lineNo, line) && CheckColumns(where, lineNo, line)) {
      std::string bytes = Utf8ToCp1251(line);
      // The limit applies to converted bytes. A Cyrillic letter takes two bytes in the source but
      // one here, so 9998 of them still fit.
      if (bytes.size() > MaxLineBytes) ok = Fail(where, lineNo, "line longer than the game reads");
      converted += bytes;
      converted += '\n';
    } else {
      ok = false;
    }
    pos = end + 1;
  }
  return ok;
}

bool ReadSource(const std::string& path, std::string& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", path.c_str());
    return false;
  }
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteOutput(const Output& output) {
  std::error_code ec;
  // An error here is not reported by itself; the write below then fails and names the path.
  std::filesystem::create_directories(std::filesystem::path(output.path).parent_path(), ec);
  if (!WriteFileAtomic(output.path, std::vector<uint8_t>(output.bytes.begin(), output.bytes.end()))) {
    std::fprintf(stderr, "%s: error: cannot write the file\n", output.path.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Exits with 2 for wrong usage and 1 for a failed read, check or write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_texts SOURCE_DIR\n");
    return 2;
  }
  const std::string sourceDir = argv[1];
  std::vector<Output> outputs;
  bool ok = true;
  for (const char* language : Languages) {
    for (const char* name : FileNames) {
      std::string relative = std::string(language) + "/" + name;
      std::string sourcePath = sourceDir + "/" + relative + ".txt";
      std::string source, converted;
      // An unreadable source is not converted, and the loop moves on so that the remaining files
      // are still checked.
      if (!ReadSource(sourcePath, source) || !ConvertSource(sourcePath, source, converted)) {
        ok = false;
        continue;
      }
      outputs.push_back({"Data/Text/" + relative + ".dat", converted});
      // The test copy keeps the UTF-8 source bytes, not the converted ones.
      outputs.push_back({"test-data/texts/" + relative + ".txt", source});
    }
  }
  std::string keys;
  if (ReadSource(sourceDir + "/keys.txt", keys))
    outputs.push_back({"test-data/keys.txt", keys});
  else
    ok = false;
  // Nothing has touched the disk up to this point.
  if (!ok) return 1;
  // Stops at the first failed write; files already written stay in place.
  for (const Output& output : outputs)
    if (!WriteOutput(output)) return 1;
  return 0;
}
