#pragma once
// Whole-file reading and crash-safe replacement of files.
#include <cstdint>
#include <cstdio>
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

// The game's own files (its records and side files) are read and appended to only as what they
// are named: a symbolic link, a folder or any other thing that is not a plain file in their place
// is never followed or opened, and a file larger than the reader's bound is not read.
enum class OwnFile {
  Read,       // read whole (or appended to)
  Missing,    // no such file
  NotAFile,   // a link, a folder or something else stands there
  TooLarge,   // larger than the bound given
  Failed,     // it could not be read or written
};
// Reads `path` without following a link; at most `maxBytes`. Anything but Read leaves `out` empty.
OwnFile ReadOwnFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);
// Appends `bytes` with one write, flushed to disk, creating the file (mode 0644) when missing, never
// through a link. `created` tells whether the file was new (then the folder is flushed too). A
// last byte of the file that is not `lineEnd` is ended with it first when `lineEnd` is not 0 (a
// write cut short never runs into the next one).
OwnFile AppendToOwnFile(const std::string& path, const std::string& bytes, bool& created, char lineEnd = '\n');
// Reads one of the game's own files as ReadOwnFile does. Whatever stands there and cannot be read
// as such a file (a link, a folder, a file over `maxBytes`, one that cannot be read) is set aside
// (SetAside) with a warning and a notice for the player (base/Notices.h), so it is kept and never
// replaced unread. True when read; false for a missing file too.
bool ReadGameFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);

// Moves whatever stands at `path` (a damaged file, a link, a folder) aside to the first free name
// of "<path>.bak", "<path>.bak.1", ... without following a link. The new path; "" when nothing
// stands there or it could not be moved.
std::string SetAside(const std::string& path);
// Whether something other than a plain file stands at `path` (a link is not followed).
bool IsNotAPlainFile(const std::string& path);
// Cuts the file at `path` to `size` bytes (a link is not followed). False when it cannot.
bool TruncateOwnFile(const std::string& path, uint64_t size);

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

// For tests: while set, every write of a file (a temporary of an atomic replacement, an append, a
// commit marker) whose path the predicate accepts fails as on a full disk, nothing written. Null
// (the default) writes everything.
using WriteFault = bool (*)(const std::string& path);
void SetWriteFaultForTesting(WriteFault fault);
// Whether the fault set for tests takes this path (each system's writes ask first); sets errno to
// ENOSPC when it does.
bool WriteFaultFor(const std::string& path);
