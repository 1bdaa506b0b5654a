#pragma once
// Paths inside the game are UTF-8 strings with "/" between folders, on every system. The standard
// library's paths take a narrow string in the system's own code page (on Windows not UTF-8), so a
// path handed to std::filesystem is made here, and a path read back from it turned to UTF-8 here.
#include <filesystem>
#include <string>

std::filesystem::path PathOf(const std::string& utf8);
// UTF-8 with "/" between folders.
std::string Utf8Of(const std::filesystem::path& path);
