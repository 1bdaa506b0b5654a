#pragma once
// Every text the player sees, by key, with a number that text drawing uses as the text's size.
// Keys are stored upper-cased (ASCII letters only); lookups upper-case the same way. A key that
// occurs several times is kept as KEY and KEY1 (first), KEY2, KEY3 ... (later occurrences), so
// lists are read as KEY1, KEY2, ... up to the first empty text.
#include <map>
#include <string>
#include <unordered_map>

struct TextEntry {
  std::string text;   // bytes as in the file (Windows-1251)
  float number = 0;
};

class TextTable {
 public:
  // Reads one tab-separated text file and adds its entries. A missing file is logged and skipped.
  void Load(const std::string& path);
  // Adds one entry under the numbered-duplicate rule. Constant work per repeat of a key (apart
  // from the map's own logarithm), so a file with many repeats of one key loads in linear time.
  void Insert(const std::string& key, float number, const std::string& text);
  // The text of a key; an unknown key gives "" (and is added as an empty entry).
  std::string GetText(const std::string& key);
  // The number of a key; an unknown key gives 0 (and is added as an empty entry).
  float GetNumber(const std::string& key);

  // Parses file contents as Load does (for tests and the fuzzer).
  void LoadFromMemory(const std::string& contents);
  size_t Size() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    lastNumbered_.clear();
  }

 private:
  std::map<std::string, TextEntry> entries_;
  // For each key inserted more than once: the number its last repeat was stored under. Entries
  // are never removed, so every numbered key up to it is still taken and the search for the next
  // free number can start after it.
  std::unordered_map<std::string, unsigned> lastNumbered_;
};

// The one text table of the game, filled at start-up.
TextTable& TheTextTable();
