#pragma once
// The diagnostic log "file.log" in the writable folder (base/GameFolders.h): one time-stamped line per event.
// Logging is a build-time choice (POKER_LOG, off by default); while it is off nothing is written
// and the file is never created or touched.
#include <string>

#include "base/Format.h"

namespace Log {

// Appends "hh:mm:ss.mmm text" and a line feed. The first write of a run empties the file and
// writes the three header lines first. Never fails loudly: a file that cannot be opened loses
// that line.
void Write(const std::string& text);

// printf-style convenience over Write (at most 1023 bytes of formatted text).
void Writef(const char* format, ...) POKER_PRINTF_FORMAT(1, 2);

// The name that starts the standard error lines: the program's name as it was started (main sets
// it from argv[0]); "poker" until set.
void SetProgramName(const std::string& name);

// A warning or an error: always written to standard error as "<program>: text" and a line feed,
// whether logging is on or not, and to the log file as Write does.
void Warning(const std::string& text);
void Warningf(const char* format, ...) POKER_PRINTF_FORMAT(1, 2);

// Only the standard error line of Warning, never the log file (for a copy of the program that must
// leave every file alone).
void ToStandardError(const std::string& text);

bool IsEnabled();

// Test hooks: switch logging on or off for this process and make the next write start a fresh
// file again. Not used by the game.
void SetEnabledForTesting(bool enabled);
// Fuzz targets feed damaged input by the million: their warnings would only bury the findings.
void SetStandardErrorForTesting(bool enabled);
void ResetHeaderForTesting();

}  // namespace Log
