#pragma once
// printf-style formatting into a string (texts on screen such as "$%i" or "%s   $%i").
#include <string>

// printf's format checks. MinGW's printf family (the C99 one libstdc++ picks) is GNU's, not
// Microsoft's.
#if defined(__MINGW32__)
#define POKER_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#else
#define POKER_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#endif

// At most 1023 bytes of result.
std::string Format(const char* format, ...) POKER_PRINTF_FORMAT(1, 2);
