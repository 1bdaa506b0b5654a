#pragma once
// What a profile's record is still to get, kept with its saved game so that nothing the player
// played is lost or written twice, whatever stops the program:
// - the hand in progress, in the stored form the hand history gives it (an opaque text here), so a
//   hand continued after any number of restarts is written whole when it ends;
// - texts to append to the hand history or the games record (a finished hand, a finished game's
//   line) that are not known to be written yet. Each is appended once the commit that holds it
//   has succeeded; one that cannot be written stays and is tried again after the next save.
//
// It lives in "<name>.pending" beside the profile file (ProfilePaths.h), committed together with
// the profile file and the list (ProfileStore.h), a KeyValueFile:
//   hand = <the hand in progress>                  (empty between hands)
//   append<i>-file = <the file to append to>
//   append<i>-mark = <a line only this text holds>  (found in the file: the text is written)
//   append<i>-text = <the text>
// with "\\", "\n", "\r" and "\t" escaped as two characters. A missing file means nothing pending.
#include <cstddef>
#include <string>
#include <vector>

struct PendingAppend {
  std::string file;    // the hand history's day file or a games record
  std::string mark;    // a whole line of `text` that no other text of that file has
  std::string text;    // appended as it is
  bool fromDisk = false;  // read back from "<name>.pending": it may have been written already

  bool operator==(const PendingAppend& other) const {
    return file == other.file && mark == other.mark && text == other.text;
  }
};

// Files larger than this are not read to look for a mark (nor appended to); they are set aside.
constexpr size_t MaxRecordFileBytes = size_t(64) << 20;

std::string PendingText(const std::string& hand, const std::vector<PendingAppend>& appends);
// False (with the outputs empty) when the text does not read: a value that is not escaped right,
// an append without its file, mark or text, a file that is not one the game appends to.
bool ReadPendingText(const std::string& text, std::string& hand, std::vector<PendingAppend>& appends);

// Appends each text in order, the first one that cannot be written and every one after it kept
// (so a finished game's line never comes before its last hand). A text read back from disk is
// first looked for by its mark and not appended again when found. Returns false when any is left.
bool WritePending(std::vector<PendingAppend>& appends);
