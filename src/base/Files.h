#pragma once
// Whole-file reading and crash-safe replacement of files.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Reads the whole file; false (and an empty buffer) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);

// Replaces `path` with `bytes` atomically: writes a temporary file of a name no other writer uses
// (see TemporaryNameFor) in the same folder, flushes it to disk, renames it over the old file and
// flushes the folder, so the new name survives a power cut. On any failure the old file is left as
// it was, the temporary file is removed and false is returned.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

bool FileExists(const std::string& path);

// A name beside `path` for a temporary file: path + ".tmp." + process id + "." + a counter, new
// on every call. IsTemporaryName recognises such names (of any process).
std::string TemporaryNameFor(const std::string& path);
bool IsTemporaryName(const std::string& fileName);

// Flushes a folder's entries (renames, new and removed files) to disk. False when it cannot.
bool SyncFolder(const std::string& folder);

// The folder part of a path ("." for a bare file name).
std::string FolderOf(const std::string& path);

struct FileReplacement {
  std::string path;
  std::vector<uint8_t> bytes;
};

// Replaces several files of one folder so that a reader after a crash finds either all old or all
// new contents, once FinishInterruptedCommit has run. The order: every temporary written and
// flushed, then the commit marker `markerPath` (in the same folder) naming them, then the renames,
// a flush of the folder, and the marker removed. Before the marker exists a failure removes the
// temporaries and leaves every file old (false). A failed rename leaves the marker for the next
// start to finish (false).
bool CommitFilesTogether(const std::vector<FileReplacement>& files, const std::string& markerPath);

// Completes the commit that `markerPath` records, when a run ended between the marker and its
// removal: every temporary it names that still exists is renamed over its file. A marker that
// cannot be read or names files outside its folder is discarded. Then removes every temporary
// file (IsTemporaryName) left in the marker's folder. Returns true when a commit was finished.
// Call only while no other process writes that folder.
bool FinishInterruptedCommit(const std::string& markerPath);

// The system's own calls behind the functions above (Files_posix.cpp, Files_win32.cpp). Paths are
// UTF-8 (base/Utf8Path.h).

// Creates `path`, which must not exist yet (a name that exists belongs to another writer), writes
// `bytes` and flushes them to disk. On failure what was made is removed and false returned.
bool WriteNewFileDurably(const std::string& path, const std::vector<uint8_t>& bytes);

// Renames `from` to `to` in one step, replacing a file `to` that exists (written through to disk
// where the system offers it). False, with both left as they were, when it cannot.
bool MoveFileOver(const std::string& from, const std::string& to);

// Removes a file; false when there was none or it cannot be removed.
bool RemoveFile(const std::string& path);

// std::fopen of a UTF-8 path, always in binary mode: the bytes written are the bytes stored, with
// LF line ends on every system. `mode` as fopen's, without "b".
std::FILE* OpenFile(const std::string& path, const char* mode);

// This process's id (in temporary names).
unsigned long CurrentProcessId();

// Appends to the end of `path` (created when missing) and flushes it to disk. `bytesFor` is given
// the file's size and its last byte (0 for an empty file) and returns what to append.
// CannotOpen when the file cannot be opened, CannotWrite when not all of it was written and
// flushed.
enum class AppendResult { Written, CannotOpen, CannotWrite };
AppendResult AppendFileDurably(const std::string& path,
                               const std::function<std::string(uint64_t size, char lastByte)>& bytesFor);
