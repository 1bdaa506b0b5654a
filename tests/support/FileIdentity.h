#pragma once
// Which file a name stands for now: a replacement (a new file renamed over the old name) has
// another identity, a file left alone keeps its own. 0 when there is no such file.
#include <cstdint>
#include <string>

uint64_t FileIdentity(const std::string& path);
