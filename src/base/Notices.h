#pragma once
// What the player must learn of a file the game could not use as it was: a damaged file set aside
// (its copy kept), a link refused, a file too large to read, a picture that does not read. Each
// notice names a text key of the game's texts, the file and where its copy is; the screens show
// the newest one in a line of their own until the player has seen it (DismissNotice). The log
// and standard error have their lines from the code that found the fault; this is only for the
// screen. Only the main thread uses it.
#include <cstddef>
#include <string>
#include <vector>

struct Notice {
  std::string key;   // the text with "%FILE%" and "%COPY%" in it
  std::string file;  // UTF-8
  std::string copy;  // UTF-8; "" when no copy was kept
};

void AddNotice(const std::string& key, const std::string& file, const std::string& copy = "");
// The notices not yet dismissed, the oldest first.
const std::vector<Notice>& PendingNotices();
// The oldest notice has been shown long enough.
void DismissNotice();
void ClearNotices();
