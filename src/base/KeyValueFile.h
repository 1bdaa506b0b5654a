#pragma once
// A small text file of choices: UTF-8, one "key = value" a line, '#' starting a comment line.
// The game keeps its own choices in such files beside the files whose bytes never change
// (settings.ini beside options.ini, files named after a profile beside its saved game).
//
// A file is kept as its lines, so rewriting it after a change keeps every comment, every blank
// line, every key this version does not know and every line it cannot read, in their places.
// Keys are compared exactly; spaces around keys and values are not part of them. A key that
// appears twice counts by its first line, as the player most likely edited that one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class KeyValueFile {
 public:
  // Reads the text of a file; never fails (a line without '=' is kept as it is and ignored).
  static KeyValueFile Parse(const std::string& text);

  // The file's text: the lines as read, changed values in place, new keys at the end, each line
  // ending in a line feed.
  std::string Text() const;

  // The value of `key`; std::nullopt when the file has no such key.
  std::optional<std::string> Get(const std::string& key) const;

  // Sets `key` to `value` (the first line of the key is rewritten, or a line is added). A value
  // is one line: line breaks in it are replaced by spaces.
  void Set(const std::string& key, const std::string& value);

  // Reads `path` (never through a link); false (and an empty file) when it does not exist or cannot
  // be read. A file over MaxBytes, a link or anything else that is not a plain file is set aside
  // unread (ReadGameFile, base/Files.h), so that the next Save does not replace it.
  static constexpr size_t MaxBytes = size_t(1) << 20;
  bool Load(const std::string& path);

  // Replaces `path` atomically (base/Files.h); false when it cannot, the old file untouched.
  bool Save(const std::string& path) const;

 private:
  struct Line {
    std::string text;  // the line as read, without its line feed (kept while not rewritten)
    std::string key;   // "" for a comment, a blank line or a line without '='
    std::string value;
    bool changed = false;
  };
  std::vector<Line> lines_;
};
