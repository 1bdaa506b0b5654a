#include "support/TempDir.h"

#include "base/Files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

ScopedTempDir::ScopedTempDir() {
  char pattern[] = "/tmp/poker-test-XXXXXX";
  char* dir = mkdtemp(pattern);
  path_ = dir ? dir : "/tmp";
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

ScopedTempDir::~ScopedTempDir() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScopedTempDir::LinkBuildData() const {
  // Every generated folder is linked; "Profiles" and "HandHistory" are not, so what a test saves
  // stays in its own directory.
  std::error_code ec;
  std::filesystem::create_directory(path_ + "/Data", ec);
  for (const auto& entry : std::filesystem::directory_iterator(std::string(POKER_BUILD_DIR) + "/Data", ec)) {
    if (entry.path().filename() == "Profiles" || entry.path().filename() == "HandHistory") continue;
    std::filesystem::create_directory_symlink(entry.path(), path_ + "/Data/" + entry.path().filename().string(), ec);
  }
}

bool WriteTestFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return bool(out);
}

std::string ReadTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BlockNextTemporary(const std::string& path) {
  // Temporary names end in a counter that grows by one per name.
  std::string name = TemporaryNameFor(path);
  size_t dot = name.rfind('.');
  std::string next = name.substr(0, dot + 1) + std::to_string(std::stoul(name.substr(dot + 1)) + 1);
  std::filesystem::create_directory(next);
}
