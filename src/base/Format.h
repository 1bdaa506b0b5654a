#pragma once
// printf-style formatting into a string (texts on screen such as "$%i" or "%s   $%i").
#include <string>

// At most 1023 bytes of result.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
