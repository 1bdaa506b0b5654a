#pragma once
// A fresh temporary directory that becomes the working directory for the life of the object.
// The game reads and writes every file relative to the working directory, so tests run in one.
#include <string>

class ScopedTempDir {
 public:
  ScopedTempDir();
  // The directory is made under `parent` instead of the system's folder for temporary files.
  explicit ScopedTempDir(const std::string& parent);
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Makes "Data" in this directory show the Data tree that the build generated (its folders are
  // linked), with "Profiles" and "HandHistory" folders of its own.
  void LinkBuildData() const;

 private:
  std::string path_;
  std::string previous_;
};

// The system's folder for temporary files (/tmp, $TMPDIR; on Windows the user's Temp folder).
std::string SystemTempFolder();

// A parent for a ScopedTempDir in memory (/dev/shm) where there is one, else SystemTempFolder(): every profile
// write is flushed to the disk, which makes long runs that save often wait on the disk.
std::string MemoryTempParent();

// Writes bytes to a file (relative to the working directory); true on success.
bool WriteTestFile(const std::string& path, const std::string& bytes);
std::string ReadTestFile(const std::string& path);

// Makes the next atomic write of `path` (WriteFileAtomic) fail: a directory now stands where its
// next temporary file would go.
void BlockNextTemporary(const std::string& path);
