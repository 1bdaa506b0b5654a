#include "support/FileIdentity.h"

#include <sys/stat.h>

uint64_t FileIdentity(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0;
}
