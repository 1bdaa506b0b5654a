#pragma once
// Whole-file reading and atomic replacement of files.
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file; false (and an empty buffer) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);

// Replaces `path` with `bytes` atomically: writes a temporary file in the same folder, flushes it
// to disk, then renames it over the old file. On any failure the old file is left as it was, the
// temporary file is removed and false is returned.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

bool FileExists(const std::string& path);
