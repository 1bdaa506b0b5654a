#include "support/TempDir.h"

#include "base/Files.h"
#include "base/GameFolders.h"
#include "base/Utf8Path.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

std::string SystemTempFolder() {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) return "/tmp";
  // Without the separator that ends Windows' form of it.
  std::string folder = Utf8Of(temp);
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] != ':') folder.pop_back();
  return folder;
}

ScopedTempDir::ScopedTempDir() : ScopedTempDir(SystemTempFolder()) {}

ScopedTempDir::ScopedTempDir(const std::string& parent) {
  // A name no other test process takes: create_directory is true only for the one that made it.
  static std::mt19937_64 random{std::random_device{}() ^ CurrentProcessId()};
  std::error_code ec;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::string candidate = parent + "/poker-test-" + std::to_string(random() % 1000000000);
    if (std::filesystem::create_directory(PathOf(candidate), ec)) path_ = candidate;
  }
  if (path_.empty()) path_ = parent;
  previous_ = Utf8Of(std::filesystem::current_path());
  std::filesystem::current_path(PathOf(path_));
}

std::string MemoryTempParent() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) && FolderWritable("/dev/shm") ? "/dev/shm" : SystemTempFolder();
}

ScopedTempDir::~ScopedTempDir() {
  std::error_code ec;
  std::filesystem::current_path(PathOf(previous_), ec);
  std::filesystem::remove_all(PathOf(path_), ec);
}

void ScopedTempDir::LinkBuildData() const {
  // Every generated folder is linked; "Profiles" and "HandHistory" are not, so what a test saves
  // stays in its own directory.
  std::error_code ec;
  std::filesystem::create_directory(path_ + "/Data", ec);
  for (const auto& entry : std::filesystem::directory_iterator(std::string(POKER_BUILD_DIR) + "/Data", ec)) {
    if (entry.path().filename() == "Profiles" || entry.path().filename() == "HandHistory") continue;
    const std::filesystem::path link = PathOf(path_ + "/Data") / entry.path().filename();
    std::filesystem::create_directory_symlink(entry.path(), link, ec);
    // Where the system makes no links for this user (Windows), a copy.
    if (ec) std::filesystem::copy(entry.path(), link, std::filesystem::copy_options::recursive, ec);
  }
}

bool WriteTestFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(PathOf(path), std::ios::binary);
  out << bytes;
  return bool(out);
}

std::string ReadTestFile(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BlockNextTemporary(const std::string& path) {
  // Temporary names end in a counter that grows by one per name.
  std::string name = TemporaryNameFor(path);
  size_t dot = name.rfind('.');
  std::string next = name.substr(0, dot + 1) + std::to_string(std::stoul(name.substr(dot + 1)) + 1);
  std::filesystem::create_directory(PathOf(next));
}
