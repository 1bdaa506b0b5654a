#include "support/TempDir.h"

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
  std::error_code ec;
  std::filesystem::create_directory_symlink(std::string(POKER_BUILD_DIR) + "/Data", path_ + "/Data", ec);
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
